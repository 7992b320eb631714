// The scene "RevolverScene", opened over a business by the HUD's "Roulette": the window
// "RevolverPanel" with the top bar ("TopNav": boss money, tickets, the question mark, "ExitButton"),
// the row of seven targets ("Targets/Target1" ... "Target7"), the pistol "Revolver" with its cylinder
// ("Trommel/Chamber0" ... "Chamber5", each a "Bullet" and a "Boost" icon, the instant-cash label and the
// round), the spin frame and the buy buttons, the round buttons, the reward panel, the two confirm
// panels, the not-enough panel, the interrupt panel, the cash-out summary and the information panel.
// Without a spin the buy buttons and the spin frame show; the round buttons and the panels are hidden.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/TextPlate.h"
#include "game/rewards/CongratulationsPanelController.h"
#include "game/rewards/InterruptRevolverSpinController.h"
#include "game/rewards/RevolverAnimations.h"
#include "game/rewards/RevolverController.h"
#include "game/rewards/RevolverGUIController.h"
#include "game/rewards/RevolverTargetController.h"
#include "game/rewards/SpinRewardController.h"
#include "game/rewards/Target.h"
#include "game/rewards/Trommel.h"
#include "game/widgets/DefaultPanel.h"
#include "game/widgets/InformationPanelController.h"
#include "game/widgets/PanelOutro.h"

#include <cmath>
#include <utility>
#include <vector>

namespace
{
using engine::UiFactory;
using engine::Vec2;

// Positions are offsets from the parent's centre, so the window reaches 920 up and down: the top
// bar at y 840 and 150 high ends at 915, and the spin frame at y -600 and 300 high ends at -750.
constexpr Vec2 kWindowSize{1040.f, 1840.f};
constexpr int kTargets = 7;
// The slot of chamber 0 is 110 high, so at this radius it ends 165 + 55 = 220 from the centre,
// inside the 240 of the 480-wide cylinder picture.
constexpr float kChamberRadius = 165.f;
const engine::Color kPanelColor{0.96f, 0.93f, 0.85f, 1.f};

engine::SpriteRef sprite(const std::string& name)
{
    return engine::spriteFromPath("Sprites/Revolver/" + name);
}

/// The pictures of one kind for rounds 1 to 6: "<name>_1" ... "<name>_6".
RevolverGUIController::RoundSprites roundSprites(const std::string& name)
{
    // Index 0 holds round 1, so the picture for round r is at r - 1.
    RevolverGUIController::RoundSprites list;
    for (size_t round = 0; round < list.size(); ++round)
        list[round] = sprite(name + "_" + std::to_string(round + 1));
    return list;
}

// The number follows the name directly, without the underscore of the round pictures: "Coin" gives
// "Coin1" to "Coin4", with city 1 at index 0.
std::array<engine::SpriteRef, 4> citySprites(const std::string& name)
{
    std::array<engine::SpriteRef, 4> list;
    for (size_t city = 0; city < list.size(); ++city)
        list[city] = sprite(name + std::to_string(city + 1));
    return list;
}

// The name is used twice, for the child object and for the clip's file, so renaming a sound here
// also changes which clip is loaded.
engine::AudioSource& sound(engine::GameObject& parent, const std::string& name)
{
    engine::GameObject& object = UiFactory::createUiObject(parent, name).gameObject();
    auto& source = object.addComponent<engine::AudioSource>();
    // With play-on-awake left on, the sounds would all start together when the scene wakes.
    source.setPlayOnAwake(false);
    source.setClip(engine::AudioClip::load("Sounds/Revolver/" + name));
    return source;
}

// Returns its argument, so an object can be hidden in the expression that builds it. Children can
// still be added to it afterwards.
engine::GameObject& hidden(engine::GameObject& object)
{
    object.setActive(false);
    return object;
}

/// A hidden panel that closes with its own outro ("ClosePanel", then DeactivatePanel).
engine::GameObject& closingPanel(engine::GameObject& window, const char* name, Vec2 size)
{
    engine::GameObject& panel =
        UiFactory::createImage(window, name, {0.f, 0.f}, size, nullptr, kPanelColor).gameObject();
    // The string names the message for the end of the outro. The main window passes "AfterOutro"
    // instead, since its outro leads to unloading the scene, not to hiding one panel.
    panel.addComponent<engine::Animator>(PanelOutro::program("DeactivatePanel"));
    panel.addComponent<DefaultPanel>();
    return hidden(panel);
}

// The two confirm panels differ only in name, so their children have the same names and must be
// looked up below their own panel. The description stays empty and the buttons get no listeners
// here.
void buildConfirmPanel(engine::GameObject& window, const char* name)
{
    engine::GameObject& panel = closingPanel(window, name, {780.f, 520.f});
    UiFactory::createText(panel, "ConfirmDescriptionText", "", {0.f, 110.f}, {700.f, 160.f}, 52);
    UiFactory::createButton(panel, "ConfirmButton", "?", {0.f, -130.f}, {360.f, 140.f});
    UiFactory::createButton(panel, "CloseButton", "X", {330.f, 200.f}, {90.f, 90.f});
}

// The names "TopNav" and "QuestionMarkButton" form the path by which buildRevolverScene finds the
// help button. If either changes there without the other, the lookup gives null and the button
// silently stays without its listener.
void buildTopNav(engine::GameObject& window)
{
    engine::GameObject& top = UiFactory::createImage(window, "TopNav", {0.f, 840.f}, {1040.f, 150.f}).gameObject();
    engine::GameObject& bossMoney =
        UiFactory::createImage(top, "BossMoney", {-330.f, 0.f}, {300.f, 100.f}, sprite("BossMoney")).gameObject();
    TextPlate::put(UiFactory::createText(bossMoney, "BossMoneyText", "0", {30.f, 0.f}, {220.f, 90.f}, 48));
    engine::GameObject& tickets =
        UiFactory::createImage(top, "Tickets", {0.f, 0.f}, {260.f, 100.f}, sprite("Ticket")).gameObject();
    TextPlate::put(UiFactory::createText(tickets, "TicketText", "0", {30.f, 0.f}, {180.f, 90.f}, 48));
    UiFactory::createButton(top, "QuestionMarkButton", "?", {300.f, 0.f}, {110.f, 110.f});
    UiFactory::createButton(top, "ExitButton", "X", {440.f, 0.f}, {110.f, 110.f});
}

// Fills two lists in step, left to right, because hitTarget uses round - 1 as the index into both:
// round 1 hits "Target1" at index 0, round 7 hits "Target7" at index 6.
RevolverTargetController& buildTargets(engine::GameObject& window)
{
    engine::RectTransform& row = UiFactory::createUiObject(window, "Targets");
    UiFactory::place(row, {0.f, 640.f}, {1000.f, 150.f});
    auto& controller = row.gameObject().addComponent<RevolverTargetController>();
    controller._hitParticleEffect = RevolverAnimations::kHitTemplate;
    for (int i = 0; i < kTargets; ++i)
    {
        // The steps of 140 centre the row: target 0 is at -420, target 3 at 0 and target 6 at 420.
        // A width of 124 leaves gaps of 16, and the outer edges at 482 stay inside the row's half
        // width of 500.
        engine::GameObject& target =
            UiFactory::createImage(row.gameObject(), "Target" + std::to_string(i + 1),
                                   {-420.f + 140.f * static_cast<float>(i), 0.f}, {124.f, 124.f}, sprite("Target"))
                .gameObject();
        engine::Image& icon = UiFactory::createImage(target, "BoostIcon", {0.f, 0.f}, {84.f, 84.f});
        icon.setRaycastTarget(false);
        auto& t = target.addComponent<Target>();
        t._animator = &target.addComponent<engine::Animator>(RevolverAnimations::target());
        t._boostSpriteRenderer = &icon;
        t._hitSound = &sound(target, "TargetHit");
        // The target is its own position object, so the hit effect is created as a child of the
        // target that was hit.
        controller._targetPositions.emplace_back(&target);
        controller._targetList.emplace_back(&t);
    }
    return controller;
}

// The screen's round pictures must be set before this runs, because the first picture of each list
// is copied into the cylinder. The order of the default icons has to match the chamber numbers in
// RevolverSpin's constructor: instant cash 0, power-up 1, chest 2, card set 3, power-ups 4 and 5.
Trommel& buildTrommel(engine::GameObject& pistol, const RevolverGUIController& screen)
{
    engine::GameObject& cylinder =
        UiFactory::createImage(pistol, "Trommel", {-40.f, 0.f}, {480.f, 480.f}, sprite("Trommel")).gameObject();
    auto& trommel = cylinder.addComponent<Trommel>();
    for (int chamber = 0; chamber < Trommel::kChambers; ++chamber)
    {
        // Chamber 0 sits at the top (90 degrees) and the rest follow clockwise in steps of 60.
        // Chamber 1 is at 30 degrees, about (143, 82.5), and chamber 3 at -90 degrees, (0, -165).
        // The divisor 6 has to match kChambers, or the chambers would no longer be spread evenly.
        const float angle = 3.14159265f / 2.f - 2.f * 3.14159265f * static_cast<float>(chamber) / 6.f;
        const Vec2 at{kChamberRadius * std::cos(angle), kChamberRadius * std::sin(angle)};
        engine::GameObject& slot =
            UiFactory::createUiObject(cylinder, "Chamber" + std::to_string(chamber)).gameObject();
        UiFactory::place(*slot.getComponent<engine::RectTransform>(), at, {110.f, 110.f});
        engine::Image& bullet = UiFactory::createImage(slot, "Bullet", {0.f, 0.f}, {104.f, 104.f});
        engine::Image& icon = UiFactory::createImage(slot, "Boost", {0.f, 0.f}, {70.f, 70.f});
        bullet.setRaycastTarget(false);
        icon.setRaycastTarget(false);
        // The array index is the chamber number, the same number a SpinReward carries, so pictures
        // and rewards meet through it.
        trommel.Bullets[static_cast<size_t>(chamber)] = &bullet;
        trommel.Boosts1[static_cast<size_t>(chamber)] = &icon;
    }
    // The round-1 icons, in chamber order (chamber 0 becomes the city's coin).
    trommel.defaultSprites = {nullptr,
                              screen.powerUpSpritesX2[0],
                              screen.chestSprites[0],
                              screen.cardSetSprites[0],
                              screen.powerUpSpritesX6[0],
                              screen.powerUpSpritesX12[0]};
    trommel.coinSprites = citySprites("Coin");
    trommel._deathBulletSprite = sprite("DeathBullet");
    trommel._defaultBullet = sprite("Bullet");
    // At y 250 the label sits just above the cylinder's edge at 240, over chamber 0, which holds
    // the instant cash in the first cylinder.
    trommel.instantCashText =
        &UiFactory::createText(cylinder, "InstantCashText", "1h", {0.f, 250.f}, {160.f, 60.f}, 40);
    // Starts at "1" because a new RevolverSpin begins in round 1.
    trommel._cylinderText = &UiFactory::createText(cylinder, "CylinderText", "1", {0.f, 0.f}, {120.f, 100.f}, 64);
    return trommel;
}

// Passes the screen on to buildTrommel, so the same condition holds: its round pictures must
// already be set. The cylinder becomes a child of the pistol and therefore moves with it.
RevolverController& buildPistol(engine::GameObject& window, RevolverGUIController& screen)
{
    engine::GameObject& pistol =
        UiFactory::createImage(window, "Revolver", {0.f, 140.f}, {900.f, 640.f}, sprite("Pistol")).gameObject();
    auto& revolver = pistol.addComponent<RevolverController>();
    revolver._animator = &pistol.addComponent<engine::Animator>(RevolverAnimations::pistol());
    revolver._trommel = &buildTrommel(pistol, screen);
    revolver.huelseRaus = RevolverAnimations::kShellTemplate;
    revolver.TodeskugelRein = RevolverAnimations::kDeathBulletTemplate;
    revolver.BoostUpgrade = RevolverAnimations::kUpgradeTemplate;
    revolver.Bang = RevolverAnimations::kBangTemplate;
    // An empty object that only marks a place, toward the upper right of the pistol picture. As a
    // child of the pistol it keeps that place when the pistol moves.
    revolver._bangPosition = &UiFactory::createUiObject(pistol, "BangPosition").gameObject();
    UiFactory::place(*revolver._bangPosition->getComponent<engine::RectTransform>(), {400.f, 120.f}, {10.f, 10.f});
    // The window has a child "Sounds" of its own for the screen's sounds; the two share a name but
    // have different parents.
    engine::GameObject& sounds = UiFactory::createUiObject(pistol, "Sounds").gameObject();
    revolver.bangSound = &sound(sounds, "Bang");
    revolver.clickSound = &sound(sounds, "Click");
    revolver.drumSpinLongSound = &sound(sounds, "DrumSpinLong");
    revolver.revolverInSound = &sound(sounds, "RevolverIn");
    revolver.revolverOutSound = &sound(sounds, "RevolverOut");
    revolver.upgradeBulletSound = &sound(sounds, "UpgradeBullet");
    return revolver;
}

// The buy buttons and the round buttons share the strip at y -600, so the two groups must not show
// together. The buy buttons start visible and the round buttons hidden, which is the state without
// a spin.
void buildBottom(engine::GameObject& window)
{
    UiFactory::createImage(window, "SpinFrame01", {0.f, -600.f}, {1000.f, 300.f}, sprite("SpinFrame"));
    // The captions are literals: "300" repeats RevolverSpin::spinCosts and "150" is half of it, so
    // a change of that constant does not reach them here.
    UiFactory::createButton(window, "BuyButton1x", "300", {-320.f, -600.f}, {280.f, 170.f}, sprite("BuyButton"));
    UiFactory::createButton(window, "BuyButtonHalfPrice", "150", {0.f, -600.f}, {280.f, 170.f},
                            sprite("BuyButtonHalfPrice"));
    UiFactory::createButton(window, "BuyButton1xTicket", "1 Ticket", {320.f, -600.f}, {280.f, 170.f},
                            sprite("BuyButtonTicket"));
    hidden(UiFactory::createButton(window, "SpinAgainButton", "Spin again", {-250.f, -600.f}, {420.f, 170.f},
                                   sprite("SpinAgainButton"))
               .gameObject());
    hidden(UiFactory::createButton(window, "CashOutButton", "Cash out", {250.f, -600.f}, {420.f, 170.f},
                                   sprite("CashOutButton"))
               .gameObject());
    // Spans -230 to 230 and so overlaps both "Spin again" (-460 to -40) and "Cash out" (40 to
    // 460). It can only take their place, not stand beside them.
    hidden(UiFactory::createButton(window, "ShootButton", "Shoot", {0.f, -600.f}, {460.f, 190.f}, sprite("ShootButton"))
               .gameObject());
}

// The picture, rarity and description are built empty because they depend on the reward won.
// RevolverTargetController asks the screen to show the reward panel once the target's hit
// animation has ended.
void buildRewardPanel(engine::GameObject& window)
{
    engine::GameObject& panel = hidden(
        UiFactory::createImage(window, "RewardPanel", {0.f, 0.f}, {840.f, 1000.f}, nullptr, kPanelColor).gameObject());
    UiFactory::createText(panel, "CongratulationsText", "Congratulations!", {0.f, 400.f}, {780.f, 110.f}, 60);
    UiFactory::createImage(panel, "RewardImage", {0.f, 170.f}, {320.f, 320.f}).setRaycastTarget(false);
    UiFactory::createText(panel, "RarityText", "", {0.f, -60.f}, {780.f, 90.f}, 52);
    UiFactory::createText(panel, "RewardDescriptionText", "", {0.f, -170.f}, {780.f, 110.f}, 48);
    // The button sits at the centre of this parent and has the same size, so moving the parent
    // moves the button.
    engine::RectTransform& next = UiFactory::createUiObject(panel, "NextButtonTransform");
    UiFactory::place(next, {0.f, -380.f}, {400.f, 150.f});
    UiFactory::createButton(next.gameObject(), "NextButton", "Next", {0.f, 0.f}, {400.f, 150.f});
}

// Closing the summary destroys every child of the grid, so the title and the close button must
// stay outside it, directly under the panel.
CongratulationsPanelController& buildSummary(engine::GameObject& window, RevolverGUIController& screen)
{
    engine::GameObject& panel = hidden(
        UiFactory::createImage(window, "SummaryPanel", {0.f, 0.f}, {900.f, 1200.f}, nullptr, kPanelColor).gameObject());
    UiFactory::createText(panel, "Title", "You won", {0.f, 520.f}, {800.f, 110.f}, 64);
    engine::RectTransform& gridRect = UiFactory::createUiObject(panel, "Grid");
    // One tile takes 110 plus a gap of 24. Six tiles need 6 * 110 + 5 * 24 = 780 and fit the
    // height of 860; a seventh would need 914.
    UiFactory::place(gridRect, {-330.f, 0.f}, {120.f, 860.f});
    auto& grid = gridRect.gameObject().addComponent<engine::GridLayoutGroup>();
    grid.cellSize = {110.f, 110.f};
    grid.spacing = {0.f, 24.f};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    engine::Button& close = UiFactory::createButton(panel, "CloseButton", "OK", {0.f, -520.f}, {360.f, 130.f});
    auto& summary = panel.addComponent<CongratulationsPanelController>();
    summary.congratulationsPanel = &panel;
    summary.congratulationsPanelGrid = &gridRect.gameObject();
    summary.tileTemplate = RevolverAnimations::kSummaryLineTemplate;
    summary.screen = &screen;
    // Capturing by reference works because the button is a child of the panel that carries the
    // summary component, so both go away together.
    close.onClick.addListener([&summary] { summary.closeCongratulationsPanel(); });
    return summary;
}

// Only the screen is handed to the panel's controller. No click listeners are added here, unlike
// in the not-enough panel.
engine::GameObject& buildInterruptPanel(engine::GameObject& window, RevolverGUIController& screen)
{
    engine::GameObject& panel =
        hidden(UiFactory::createImage(window, "InterruptPanel", {0.f, 0.f}, {820.f, 620.f}, nullptr, kPanelColor)
                   .gameObject());
    UiFactory::createText(panel, "Text", "Leave the revolver? Cash out what you won so far.", {0.f, 130.f},
                          {740.f, 240.f}, 46);
    UiFactory::createButton(panel, "KeepPlayingButton", "Keep playing", {-190.f, -170.f}, {340.f, 140.f});
    UiFactory::createButton(panel, "CashOutButton", "Cash out", {190.f, -170.f}, {340.f, 140.f});
    panel.addComponent<InterruptRevolverSpinController>().screen = &screen;
    return panel;
}

// Both buttons report to the screen, and neither hides the panel itself. The screen component sits
// on the window above this panel, so the captured reference stays valid as long as the buttons
// exist.
engine::GameObject& buildNotEnoughPanel(engine::GameObject& window, RevolverGUIController& screen)
{
    engine::GameObject& panel = hidden(
        UiFactory::createImage(window, "NotEnoughBossMoneyPanel", {0.f, 0.f}, {780.f, 520.f}, nullptr, kPanelColor)
            .gameObject());
    UiFactory::createText(panel, "Text", "Not enough boss money", {0.f, 110.f}, {700.f, 160.f}, 52);
    engine::Button& shop = UiFactory::createButton(panel, "ShopButton", "Shop", {0.f, -130.f}, {360.f, 140.f});
    engine::Button& close = UiFactory::createButton(panel, "CloseButton", "X", {330.f, 200.f}, {90.f, 90.f});
    shop.onClick.addListener([&screen] { screen.goToShop(); });
    close.onClick.addListener([&screen] { screen.handleNotEnoughBossMoney(false); });
    return panel;
}

InformationPanelController& buildInformationPanel(engine::GameObject& window)
{
    engine::GameObject& panel =
        hidden(UiFactory::createImage(window, "InformationPanel", {0.f, 0.f}, {940.f, 1300.f}, nullptr, kPanelColor)
                   .gameObject());
    // The whole speech bubble is the button, so a tap anywhere on it reads on. Its own caption is
    // empty because the text is a separate child, and its name comes from the controller's
    // constant so that the two cannot drift apart.
    engine::Button& intro = UiFactory::createButton(panel, InformationPanelController::kNextButtonChild, "",
                                                    {0.f, 100.f}, {820.f, 700.f}, sprite("SpeakingBubble"));
    UiFactory::createText(
        intro.gameObject(), "IntroText",
        "Welcome to the revolver! Buy a spin and shoot: every chamber holds a reward. Tap to read on.", {0.f, 0.f},
        {740.f, 600.f}, 48);
    // Hidden at the start so that the introduction is the first page.
    engine::GameObject& explanation = hidden(UiFactory::createUiObject(panel, "ExplanationPanel").gameObject());
    UiFactory::place(*explanation.getComponent<engine::RectTransform>(), {0.f, 0.f}, {900.f, 1260.f});
    UiFactory::createText(explanation, "ExplanationText",
                          "Each shot wins the reward of one chamber, which is then loaded with a death bullet while "
                          "the other rewards grow. Cash out to keep what you won; a death bullet loses it all.",
                          {0.f, 150.f}, {820.f, 800.f}, 44);
    // A child of the panel and not of a page, so it does not disappear when one of the pages is
    // hidden.
    engine::Button& exit = UiFactory::createButton(panel, "ExitButton", "OK", {0.f, -540.f}, {360.f, 130.f});
    auto& information = panel.addComponent<InformationPanelController>();
    information.introPanel = &intro.gameObject();
    information.explantionPanel = &explanation;
    exit.onClick.addListener([&information] { information.onExitButton(); });
    return information;
}

// The list is a local static, created on first use. Other source files can thus add parts while
// their own globals are being initialised, whatever the order of that initialisation.
std::vector<RevolverGUIController::ScenePart>& sceneParts()
{
    static std::vector<RevolverGUIController::ScenePart> parts;
    return parts;
}

// The order matters in two places: the screen's pictures come before the pistol, whose cylinder
// copies some of them, and the added scene parts come last. Each builder returns the component or
// panel the screen keeps a reference to, where it needs one.
void buildRevolverScene(engine::Scene& scene)
{
    engine::GameObject& window = DialogLayout::panel(scene, "RevolverCanvas", "RevolverPanel", kWindowSize);
    window.addComponent<engine::Animator>(PanelOutro::program("AfterOutro"));
    auto& defaultPanel = window.addComponent<DefaultPanel>();
    window.addComponent<SpinRewardController>();
    // Components wake once the whole scene exists, so the screen can find every part it binds.
    auto& screen = window.addComponent<RevolverGUIController>();
    // These lists must be filled before buildPistol below; otherwise the cylinder would copy empty
    // pictures for round 1.
    screen.powerUpSpritesX2 = roundSprites("PowerUpX2");
    screen.powerUpSpritesX6 = roundSprites("PowerUpX6");
    screen.powerUpSpritesX12 = roundSprites("PowerUpX12");
    screen.chestSprites = roundSprites("Chest");
    screen.cardSetSprites = roundSprites("CardSet");
    screen.instantCashSprites = citySprites("InstantCash");
    screen.deathBulletSprite = sprite("DeathBullet");
    // Unloading waits for the window's closing animation, so the screen does not vanish in the
    // middle of it.
    defaultPanel._onPanelAnimationFinishedEvent.addListener([&screen] { screen.unloadScene(); });

    buildTopNav(window);
    buildTargets(window);
    screen._revolverController = &buildPistol(window, screen);
    buildBottom(window);
    buildRewardPanel(window);
    buildConfirmPanel(window, "ConfirmPanel");
    buildConfirmPanel(window, "ConfirmPanelTicket");
    screen._congratulationsPanelController = &buildSummary(window, screen);
    screen.confirmCloseScene = &buildInterruptPanel(window, screen);
    screen.notEnoughBossMoneyPnale = &buildNotEnoughPanel(window, screen);
    InformationPanelController& information = buildInformationPanel(window);
    screen._informationPanelController = &information;
    if (engine::GameObject* question = window.findChild("TopNav/QuestionMarkButton"))
        question->getComponent<engine::Button>()->onClick.addListener([&information]
                                                                      { information.onQuestionMarkButtonClicked(); });
    engine::GameObject& sounds = UiFactory::createUiObject(window, "Sounds").gameObject();
    screen.rewardSound = &sound(sounds, "Reward");
    screen.deathBulletSound = &sound(sounds, "DeathBulletHit");
    screen.exitSound = &sound(sounds, "Exit");
    // Runs after everything else, so a part can find and change any object built above. Parts run
    // in the order they were added, again for each new build of the scene.
    for (const RevolverGUIController::ScenePart& part : sceneParts())
        part(window);
}

// A global object, so the scene name is tied to its builder at program start, before anything
// opens the scene.
engine::SceneRegistration g_scene(RevolverGUIController::kSceneName, &buildRevolverScene);
} // namespace

// Affects only scenes built after the call; an open one does not change. Parts are not removed
// again, so whatever a part captures must live as long as scenes can be built, and adding it twice
// runs it twice.
void RevolverGUIController::addScenePart(ScenePart part)
{
    sceneParts().push_back(std::move(part));
}
