/*
 * Registers a builder for every business scene during static initialisation and puts the scene
 * together when that builder is called. A build makes the scripts, the building and the HUD, then
 * runs the registered scene parts from the lowest order to the highest. The sequence matters,
 * because the HUD hands its idle cash text to a component on the scripts object. The parts are
 * kept in one map shared by all scenes, and a build leaves them there, so each later build runs
 * them again.
 */
#include "game/simulation/BusinessScene.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/TextPlate.h"
#include "game/simulation/BuildingFlow.h"
#include "game/simulation/BusinessBuilding.h"
#include "game/simulation/IdleManager.h"
#include "game/simulation/OfflineManager.h"

#include <map>

namespace
{
std::multimap<int, BusinessScene::ScenePart>& sceneParts()
{
    // Created at first use, so addScenePart works from static initialisers of other source files,
    // whichever of them runs first. The multimap keeps parts of equal order in the sequence in
    // which they were added.
    static std::multimap<int, BusinessScene::ScenePart> parts;
    return parts;
}

// The lambda runs for its registrations; the variable exists only to have it run at start-up. The
// list of scene ids must therefore be usable during static initialisation.
const bool g_registered = []
{
    const std::vector<std::string>& ids = IMapController::businessSceneIds();
    for (size_t i = 0; i < ids.size(); ++i)
    {
        // The copy is captured by value, since the builder is called long after this loop has
        // ended. The first id gets build index 1, the second 2 and so on.
        const std::string id = ids[i];
        engine::SceneManager::registerScene(
            GameSceneManager::kScenePrefix + id, [id](engine::Scene& scene) { BusinessScene::build(scene, id); },
            BusinessScene::kFirstBuildIndex + static_cast<int>(i));
    }
    return true;
}();
} // namespace

void BusinessScene::build(engine::Scene& scene, const std::string& sceneId)
{
    buildScripts(scene);
    BuildingFlow::attach(BusinessBuilding::build(scene, sceneId));
    buildHud(scene);
    // A part must not call takeSceneParts for its own order while it runs: that would erase the
    // entry on which this loop stands.
    for (const auto& [order, part] : sceneParts())
        part(scene, sceneId);
}

void BusinessScene::addScenePart(int order, ScenePart part)
{
    // Nothing filters duplicates: a part added twice runs twice in each build.
    sceneParts().emplace(order, std::move(part));
}

std::vector<BusinessScene::ScenePart> BusinessScene::takeSceneParts(int order)
{
    std::vector<ScenePart> taken;
    // The range covers all parts of this order in the sequence of their adding, so putting them
    // back in the returned sequence restores it. An order without parts gives an empty range and
    // an empty vector.
    auto [first, last] = sceneParts().equal_range(order);
    for (auto it = first; it != last; ++it)
        taken.push_back(std::move(it->second));
    sceneParts().erase(first, last);
    return taken;
}

void BusinessScene::buildBoostButtons(engine::GameObject& bottom)
{
    using engine::UiFactory;
    constexpr engine::Vec2 kButtonSize{200.f, 200.f};
    // The named object is only a holder, and the button is its child. At 200 high and centred at
    // 120 it spans 20 to 220, which is 10 above the bar's row of buttons and 60 beyond the bar's
    // upper edge at 160.
    engine::RectTransform& boostRect = UiFactory::createUiObject(bottom, BoostButtons::kBoostButtonObject);
    // Clear above the bar's own row of buttons, which ends 10 units above the bar's middle.
    UiFactory::place(boostRect, {-420.f, 120.f}, kButtonSize);
    engine::GameObject& boost = boostRect.gameObject();
    engine::Button& boostButton =
        UiFactory::createButton(boost, BoostButtons::kButtonChild, "", {0.f, 0.f}, kButtonSize,
                                engine::spriteFromPath("Sprites/Hud/VideoBoost"));
    TextPlate::put(UiFactory::createText(boostButton.gameObject(), BoostButtons::kBoostTextChild, "", {0.f, 0.f},
                                         {190.f, 80.f}, 36));

    engine::RectTransform& forwardRect = UiFactory::createUiObject(bottom, BoostButtons::kFastForwardButtonObject);
    UiFactory::place(forwardRect, {420.f, 120.f}, kButtonSize);
    engine::GameObject& forward = forwardRect.gameObject();
    engine::Button& forwardButton =
        UiFactory::createButton(forward, BoostButtons::kButtonChild, "", {0.f, 0.f}, kButtonSize,
                                engine::spriteFromPath("Sprites/Hud/FastForwardButton"));
    TextPlate::put(UiFactory::createText(forwardButton.gameObject(), BoostButtons::kFastForwardLabelChild, "",
                                         {0.f, -60.f}, {190.f, 70.f}, 32));
    // The icon lies over the button and lets its taps through.
    UiFactory::createImage(forward, BoostButtons::kFastForwardIconChild, {0.f, 20.f}, {100.f, 100.f},
                           engine::spriteFromPath("Sprites/Hud/FastForward"))
        .setRaycastTarget(false);
}

// The welcome pack offered after the first blockade of "A1": hidden until then.
void BusinessScene::buildWelcomePack(engine::GameObject& hud)
{
    using engine::UiFactory;
    engine::GameObject& pack =
        UiFactory::createImage(hud, kWelcomePack, {0.f, 0.f}, {900.f, 900.f}, nullptr, DialogLayout::kPanelColor)
            .gameObject();
    UiFactory::createText(pack, "Text", "Welcome Pack", {0.f, 250.f}, {800.f, 140.f}, 80);
    UiFactory::createButton(pack, "CloseButton", "X", {370.f, 370.f}, {120.f, 120.f})
        .onClick.addListener(
            []
            {
                // The manager is looked up at each tap instead of being captured, so the listener
                // keeps no pointer, and a tap without a manager does nothing.
                if (GameSceneManager* sceneState = GameSceneManager::find())
                    sceneState->closeWelcomePackage();
            });
    UiFactory::createButton(pack, "BuyButton", "Buy", {0.f, -250.f}, {420.f, 160.f})
        .onClick.addListener(
            []
            {
                SceneChangeManager* scenes = SceneChangeManager::find();
                // The null check stands first, so the suppressor is asked only when the shop could
                // really be opened.
                if (scenes && !DoubleClickSuppressor::suppress())
                    scenes->LoadShopWithPanel(kWelcomePackShopPanel);
            });
    // Hiding the panel hides its text and both buttons with it, so they need no switching of their
    // own.
    pack.setActive(false);
}

// Components wake in this order: the game state and the scene state come before the save system,
// which loads into them when it wakes.
void BusinessScene::buildScripts(engine::Scene& scene)
{
    engine::GameObject& scripts = scene.createRoot(GameManager::kScriptsObject);
    scripts.addComponent<GameManager>();
    scripts.addComponent<GameSceneManager>();
    scripts.addComponent<IdleManager>();
    scripts.addComponent<OfflineManager>();
    scripts.addComponent<SceneChangeManager>();
    scripts.addComponent<SaveLoadManager>();
}

// "Top": city cash with its (inactive) button, boss money, and the idle cash per second under the
// cash. "Bottom": the bar along the lower edge with the power-up symbol, the shop, the production
// overview and the map, and above it the x2 boost button and the fast-forward button with its label
// and icon. Both bars are bands of the 1080 x 1920 design; their children lie in band coordinates.
void BusinessScene::buildHud(engine::Scene& scene)
{
    using engine::UiFactory;
    engine::GameObject& hud = UiFactory::createCanvas(scene, kHudCanvas).gameObject();
    // Positions count from the middle of the 1920 high canvas, whose upper edge is at 960. A bar
    // 280 high centred at 820 covers 680 to 960 and so touches that edge.
    engine::RectTransform& topRect = UiFactory::createUiObject(hud, kTopBar);
    UiFactory::place(topRect, {0.f, 820.f}, {1080.f, 280.f});
    engine::GameObject& top = topRect.gameObject();
    engine::Button& cash = UiFactory::createButton(top, "CASH", "", {-250.f, 50.f}, {500.f, 120.f},
                                                   engine::spriteFromPath("Sprites/Hud/CashBar"));
    // The bars are night blue: their figures are white.
    UiFactory::createText(cash.gameObject(), "CashText", "0", {40.f, 0.f}, {400.f, 100.f}, 56)
        .setColor(TextPlate::kTextColor);
    engine::Image& superCash = UiFactory::createImage(top, "SUPERCASH BACKGROUND", {300.f, 50.f}, {380.f, 120.f},
                                                      engine::spriteFromPath("Sprites/Hud/BossMoneyBar"));
    UiFactory::createText(superCash.gameObject(), "SuperCashText", "0", {40.f, 0.f}, {280.f, 100.f}, 56)
        .setColor(TextPlate::kTextColor);
    // The cash button ends at 50 - 60 = -10, and this text, 70 high and centred at -50, begins at
    // -15, just below it.
    engine::Text& idleCash = UiFactory::createText(top, "IdleCashText", "", {-250.f, -50.f}, {500.f, 70.f}, 40);
    TextPlate::put(idleCash);

    // Centred at -800 and 320 high, the bar covers -960 to -640 and rests on the lower edge of the
    // design.
    engine::RectTransform& bottomRect = UiFactory::createUiObject(hud, kBottomBar);
    UiFactory::place(bottomRect, {0.f, -800.f}, {1080.f, 320.f});
    engine::GameObject& bottom = bottomRect.gameObject();
    // The four buttons of this row are 160 wide and stand 260 apart, at -390, -130, 130 and 390,
    // which leaves gaps of 100. A fifth would need new spacing.
    engine::Button& boost = UiFactory::createButton(bottom, kBoostSymbol, "", {-390.f, -60.f}, {160.f, 140.f},
                                                    engine::spriteFromPath("Sprites/Hud/Boosts"));
    UiFactory::createImage(boost.gameObject(), "ExclamationMark", {50.f, 50.f}, {50.f, 50.f})
        .gameObject()
        .setActive(false);
    UiFactory::createButton(bottom, kShopSymbol, "Shop", {-130.f, -60.f}, {160.f, 140.f},
                            engine::spriteFromPath("Sprites/Hud/Shop"));
    UiFactory::createButton(bottom, kIdleOverviewButton, "", {130.f, -60.f}, {160.f, 140.f},
                            engine::spriteFromPath("Sprites/Hud/ProductionOverview"));
    UiFactory::createButton(bottom, kMapSymbol, "Map", {390.f, -60.f}, {160.f, 140.f},
                            engine::spriteFromPath("Sprites/Hud/Map"));
    buildBoostButtons(bottom);
    buildWelcomePack(hud);
    // buildScripts must have run before this, because the found scripts object is used without a
    // check; only the component is tested.
    if (GameSceneManager* sceneState = scene.find(GameManager::kScriptsObject)->getComponent<GameSceneManager>())
        sceneState->idleCashText = &idleCash;
}
