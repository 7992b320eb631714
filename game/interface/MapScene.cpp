// The scene "MapScene": under the root "Canvas" the controller's object "MapController" with the four
// city maps, the unlock dialog, the world map, the skill-tree unlock dialog, the loading panel, the
// top bar and the cop and coming-soon panels; the roots "ScenesOverviewButton" (its "Button") and
// "Background Bottom" (the bar "Bottom" with the skill-tree and world-map buttons); "Scripts" with
// the game state, the scene navigation, the save system and the parts later subsystems add (MapScene.h).
// Laid out in the 1080 x 1920 design.
#include "game/interface/MapScene.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/CoinChanger.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IUserControllerScenes.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/TextPlate.h"
#include "game/interface/MapController.h"
#include "game/interface/MapShowNotShow.h"
#include "game/interface/MapTopBar.h"
#include "game/interface/SceneOrderList.h"
#include "game/progression/UnlockSkillTreePanelController.h"
#include "game/widgets/TapShield.h"
#include "game/widgets/TextOnPanel.h"

#include <map>
#include <vector>

namespace
{
using engine::spriteFromPath;
using engine::UiFactory;
using engine::Vec2;

// Also the size of the cop lock, which has to cover its business button completely.
constexpr Vec2 kBusinessSize{300.f, 260.f};
// Groups 0 to 5, each needing a sprite "Map/Stars0" to "Map/Stars5". The widths grow by 40 to 240,
// which still fits the 260 wide prestige panel; a seventh group would not.
constexpr int kPrestigeStarGroups = 6;

// Display names of the businesses, read by the map from its buttons.
const std::map<std::string, std::string> kBusinessNames{
    {"A1", "Corner Store"},   {"B1", "Laundromat"},   {"D1", "Pizzeria"},    {"E1", "Night Club"},
    {"F1", "Harbour Casino"}, {"A2", "Speakeasy"},    {"B2", "Distillery"},  {"D2", "Racetrack"},
    {"E2", "Jazz Club"},      {"F2", "Rail Depot"},   {"A3", "Film Studio"}, {"D3", "Talent Agency"},
    {"B3", "Cinema"},         {"E3", "Villa"},        {"F3", "Movie Ranch"}, {"A4", "Motel"},
    {"B4", "Wedding Chapel"}, {"D4", "Show Theatre"}, {"E4", "Golf Resort"}, {"F4", "Grand Casino"},
    {"C1", "Coming soon"}};

// Places of the buttons on each city map, in letter order A, B, C (New York only: the business to
// come, which opens the coming-soon panel), D, E, F.
const std::map<char, Vec2> kButtonPlaces{{'A', {-300.f, 420.f}}, {'B', {300.f, 420.f}}, {'C', {300.f, -420.f}},
                                         {'D', {-300.f, -60.f}}, {'E', {300.f, -60.f}}, {'F', {-300.f, -420.f}}};

// Common base of the top bar and the dialogs: a dark image without a sprite. Texts put on it need
// a light colour, which buildMapScene sees to at its end.
engine::GameObject& panel(engine::GameObject& parent, const std::string& name, Vec2 position, Vec2 size, bool active)
{
    engine::GameObject& object =
        UiFactory::createImage(parent, name, position, size, nullptr, engine::Color::rgba8(30, 25, 25)).gameObject();
    object.setActive(active);
    return object;
}

/// A panel opened over the map: while it shows, it takes every tap on the map below it.
engine::GameObject& dialogPanel(engine::GameObject& parent, const std::string& name, Vec2 position, Vec2 size)
{
    // Starts hidden, since several of these panels fill the whole 1080 x 1920 canvas and would
    // otherwise block the map from the first frame.
    engine::GameObject& object = panel(parent, name, position, size, false);
    TapShield::cover(object);
    return object;
}

// The letter of the id picks the place, the whole id the name: "B3" sits at {300, 420} and reads
// "Cinema". Both tables are read with at(), which throws for a missing key, so a new business
// needs its entry in kBusinessNames, and a new letter one in kButtonPlaces as well.
void buildBusinessButton(engine::GameObject& map, const std::string& id)
{
    engine::GameObject& button =
        UiFactory::createButton(map, id, "", kButtonPlaces.at(id[0]), kBusinessSize).gameObject();
    // The decorations take no raycasts, so a tap on the picture, the lock or the price plate still
    // reaches the button beneath.
    UiFactory::createImage(button, "Image", {0.f, 30.f}, {160.f, 120.f}).setRaycastTarget(false);
    TextPlate::put(UiFactory::createText(button, "Name", kBusinessNames.at(id), {0.f, -55.f}, {290.f, 50.f}, 34));
    UiFactory::createImage(button, "Locked", {0.f, 30.f}, {90.f, 90.f}, spriteFromPath("Map/LockSymbol"))
        .setRaycastTarget(false);
    UiFactory::createImage(button, "unlock_panel", {0.f, -110.f}, {260.f, 50.f}).setRaycastTarget(false);
    UiFactory::createText(button, "unlock_number", "", {0.f, -110.f}, {250.f, 46.f}, 36);
    engine::GameObject& stars = UiFactory::createUiObject(button, "PrestigePanel").gameObject();
    UiFactory::place(*stars.getComponent<engine::RectTransform>(), {0.f, 110.f}, {260.f, 40.f});
    // All groups share one centre and start hidden, as does their panel. They are alternatives of
    // growing width, not a row: showing two at once would draw one over the other.
    for (int i = 0; i < kPrestigeStarGroups; ++i)
        UiFactory::createImage(stars, std::to_string(i), {0.f, 0.f}, {40.f * (i + 1), 36.f},
                               spriteFromPath("Map/Stars" + std::to_string(i)))
            .gameObject()
            .setActive(false);
    stars.setActive(false);
}

// A button as large as the city map, created after the map's own buttons so that it lies over
// them. The price and the text about the city before share the place {0, 100}; whoever shows one
// has to hide the other.
void buildCityLock(engine::GameObject& location)
{
    engine::GameObject& lock =
        UiFactory::createButton(location, "LocationLock", "", {0.f, 0.f}, {1080.f, 1300.f}).gameObject();
    engine::Text& number = UiFactory::createText(lock, "unlock_number", "", {0.f, 100.f}, {600.f, 90.f}, 60);
    // The coin hangs on the price text, so it is hidden together with it.
    engine::Image& coin = UiFactory::createImage(number.gameObject(), "CoinImage", {-340.f, 0.f}, {80.f, 80.f});
    coin.gameObject().addComponent<CoinChanger>();
    UiFactory::createButton(lock, "UnlockButton", "Unlock", {0.f, -60.f}, {400.f, 130.f});
    UiFactory::createText(lock, "unlock_previous_location", "Unlock every business of the city before", {0.f, 100.f},
                          {900.f, 120.f}, 44);
    lock.setActive(false);
}

// Makes 21 buttons, six in the first city and five in each of the others, matching the 21 entries
// of kBusinessNames. The object names "Location1" to "Location4" are looked up again in
// buildMapScene.
void buildCities(engine::GameObject& controller)
{
    for (int city = 1; city <= 4; ++city)
    {
        engine::GameObject& location =
            UiFactory::createImage(controller, "Location" + std::to_string(city), {0.f, -60.f}, {1080.f, 1300.f},
                                   spriteFromPath("Map/City" + std::to_string(city)))
                .gameObject();
        engine::GameObject& map = UiFactory::createStretched(location, "Map").gameObject();
        std::string letters = city == 1 ? "ABCDEF" : "ABDEF";
        // The braces make a string of two characters: 'A' and city 2 give "A2". With parentheses
        // the same arguments would mean a count and a character, and give 65 times '2'.
        for (char letter : letters)
            buildBusinessButton(map, std::string{letter, static_cast<char>('0' + city)});
        if (city == 1)
        {
            // The loop above has just made "E1" and "C1" for this city, so both lookups can be
            // dereferenced. Dropping either letter from the list would break this block.
            engine::GameObject& cop = UiFactory::createButton(*map.findChild("E1"), "copLock", "", {0.f, 0.f},
                                                              kBusinessSize, spriteFromPath("Map/CopLock"))
                                          .gameObject();
            cop.setActive(false);
            engine::GameObject& soon = *map.findChild("C1");
            soon.getComponent<engine::Image>()->setSprite(spriteFromPath("Map/Locked"));
            soon.findChild("PrestigePanel")->setActive(false);
        }
        else
            buildCityLock(location);
        // No city is visible after building. Until showMap() picks one, shownMap() answers 5 and
        // the top bar leaves its figures empty.
        location.setActive(false);
    }
}

// Holds alternatives at the same places: the unlock panel or the "not available yet" text, and
// within the unlock panel the question or the "Not enough cash" text. All of them are built active
// here, so the dialog has to be set up before it is shown.
void buildDialog(engine::GameObject& canvas)
{
    engine::GameObject& dialog = dialogPanel(canvas, "Dialog", {0.f, 0.f}, {900.f, 700.f});
    engine::GameObject& unlock = UiFactory::createStretched(dialog, "unlockPanel").gameObject();
    UiFactory::createText(unlock, "money_needed", "", {0.f, 150.f}, {800.f, 100.f}, 64);
    UiFactory::createText(unlock, "TEXT_enough_money", "Unlock this business?", {0.f, 30.f}, {800.f, 90.f}, 44);
    UiFactory::createText(unlock, "TEXT_not_enough_money", "Not enough cash", {0.f, 30.f}, {800.f, 90.f}, 44);
    UiFactory::createButton(unlock, "UnlockButton", "Unlock", {0.f, -150.f}, {420.f, 140.f});
    UiFactory::createText(dialog, "unlockNotAvailableYetPanel", "Unlock the business before it first", {0.f, 0.f},
                          {800.f, 200.f}, 44);
    UiFactory::createButton(dialog, "CloseButton", "X", {400.f, 300.f}, {100.f, 100.f});
}

// The two skill-tree buttons sit deep in the chain "Scroll View/Viewport/Content/WorldMapPanel",
// and renaming a link changes their path. The close button hangs on the world map itself, outside
// that chain.
void buildWorldMap(engine::GameObject& canvas)
{
    engine::GameObject& world = dialogPanel(canvas, "WORLDMAP", {0.f, 0.f}, {1080.f, 1920.f});
    engine::GameObject& scroll = UiFactory::createStretched(world, "Scroll View").gameObject();
    engine::GameObject& viewport = UiFactory::createStretched(scroll, "Viewport").gameObject();
    engine::GameObject& content = UiFactory::createStretched(viewport, "Content").gameObject();
    engine::GameObject& worldPanel = UiFactory::createStretched(content, "WorldMapPanel").gameObject();
    UiFactory::createButton(worldPanel, "SkilltreeButton", "Skill tree", {0.f, 300.f}, {500.f, 160.f});
    engine::Button& unlock =
        UiFactory::createButton(worldPanel, "UnlockSkilltreePanel", "", {0.f, 0.f}, {600.f, 200.f});
    UiFactory::createText(unlock.gameObject(), "unlock_number", "", {0.f, 0.f}, {580.f, 90.f}, 56);
    unlock.gameObject().setActive(false);
    UiFactory::createButton(world, "CloseButton", "X", {440.f, 860.f}, {120.f, 120.f});
}

// The skill tree's unlock dialog, as the business scenes have it.
void buildSkilltreeDialog(engine::GameObject& canvas)
{
    // If the template cannot be instantiated, the scene is built without this dialog, so a lookup
    // by its name may find nothing.
    if (engine::GameObject* dialog =
            engine::Resources::instantiate(UnlockSkillTreePanelController::kTemplatePath, &canvas))
    {
        dialog->setName(UnlockSkillTreePanelController::kObjectName);
        dialog->setActive(false);
    }
}

void buildLoadingPanel(engine::GameObject& canvas)
{
    // One full-screen picture for each id of the scene order, named by the id and hidden, so that
    // a single one can be switched on for the scene being loaded. The bar is created after them to
    // lie on top.
    engine::GameObject& loading = dialogPanel(canvas, "LoadingPanel", {0.f, 0.f}, {1080.f, 1920.f});
    for (const std::string& id : SceneOrderList::ids())
        UiFactory::createImage(loading, id, {0.f, 0.f}, {1080.f, 1920.f}, spriteFromPath("StartScene/Loading_" + id))
            .gameObject()
            .setActive(false);
    engine::GameObject& bar = UiFactory::createImage(loading, "LoadingBar", {0.f, -700.f}, {800.f, 80.f}).gameObject();
    engine::Image& fill = UiFactory::createImage(bar, "LoadingBarForeground", {0.f, 0.f}, {800.f, 80.f}, nullptr,
                                                 engine::Color::rgba8(230, 180, 40));
    // Progress is shown by the fill amount, not by resizing: 0.5 shows the left or right 400 of
    // the 800 units while the rectangle stays as it is. The fill starts empty, in step with the "0
    // %" text.
    fill.setType(engine::Image::Type::Filled);
    fill.setFillMethod(engine::Image::FillMethod::Horizontal);
    fill.setFillAmount(0.f);
    UiFactory::createText(bar, "LoadingBarText", "0 %", {0.f, 0.f}, {800.f, 80.f}, 48);
}

// MapTopBar finds its parts by the paths "IDLE CASH/Text", "Money/Text", "Money/CoinImage" and
// "BossMoney/Text". A renamed object here is not an error there: its figure just stays empty.
void buildTop(engine::GameObject& canvas, MapShowNotShow& maps)
{
    engine::GameObject& top = panel(canvas, "Top", {0.f, 840.f}, {1080.f, 240.f}, true);
    engine::GameObject& idle = UiFactory::createUiObject(top, "IDLE CASH").gameObject();
    UiFactory::place(*idle.getComponent<engine::RectTransform>(), {-300.f, 60.f}, {440.f, 70.f});
    UiFactory::createText(idle, "Text", "", {0.f, 0.f}, {440.f, 70.f}, 38);
    engine::GameObject& money = UiFactory::createUiObject(top, "Money").gameObject();
    UiFactory::place(*money.getComponent<engine::RectTransform>(), {-300.f, -20.f}, {440.f, 80.f});
    UiFactory::createText(money, "Text", "", {40.f, 0.f}, {360.f, 80.f}, 48);
    UiFactory::createImage(money, "CoinImage", {-190.f, 0.f}, {70.f, 70.f}).gameObject().addComponent<CoinChanger>();
    engine::GameObject& boss = UiFactory::createUiObject(top, "BossMoney").gameObject();
    UiFactory::place(*boss.getComponent<engine::RectTransform>(), {300.f, 20.f}, {400.f, 80.f});
    UiFactory::createText(boss, "Text", "", {0.f, 0.f}, {400.f, 80.f}, 48);
    engine::GameObject& cities = UiFactory::createUiObject(top, "Image").gameObject();
    UiFactory::place(*cities.getComponent<engine::RectTransform>(), {0.f, -90.f}, {1080.f, 70.f});
    const char* labels[4] = {"New York", "Chicago", "Hollywood", "Las Vegas"};
    // The buttons are centred at -405, -135, 135 and 405. At 250 wide they leave gaps of 20 and
    // end at 530, inside the half width of 540.
    for (int i = 0; i < 4; ++i)
    {
        const std::string key = MapController::kCityKeys[i];
        engine::GameObject& button =
            UiFactory::createButton(cities, "Button" + key, "", {-405.f + 270.f * i, 0.f}, {250.f, 64.f}).gameObject();
        UiFactory::createText(button, "Text" + key, labels[i], {0.f, 0.f}, {240.f, 60.f}, 32);
        engine::GameObject& marker =
            UiFactory::createImage(button, "Map" + std::to_string(i + 1) + "active", {0.f, -34.f}, {240.f, 6.f})
                .gameObject();
        marker.setActive(false);
        // Marker i has to belong to the city in maps[i], because showMap() switches both arrays
        // with one index: "Map2active" is markers[1] and goes with "Location2".
        maps.markers[i] = &marker;
    }
    top.addComponent<MapTopBar>().maps = &maps;
}

// What the map's place of a business to come ("C1") opens: its name and what it is.
void buildComingSoonPanel(engine::GameObject& canvas)
{
    engine::GameObject& soon = dialogPanel(canvas, "comingSoonPanel", {0.f, 0.f}, {900.f, 600.f});
    // The title comes from the names table, so the panel and the button "C1" carry the same words.
    UiFactory::createText(soon, "Title", kBusinessNames.at("C1"), {0.f, 170.f}, {700.f, 100.f}, 60)
        .setColor(engine::Color::white());
    UiFactory::createText(soon, "Text", "A new business opens here in a later update.", {0.f, -40.f}, {800.f, 200.f},
                          44)
        .setColor(engine::Color::white());
    UiFactory::createButton(soon, "CloseButton", "X", {400.f, 250.f}, {100.f, 100.f});
}

// The server identity's panel: the id and "n/a" in place of the secret.
void buildInfoPanel(engine::GameObject& scripts, engine::GameObject& canvas)
{
    // Needs the top bar: buildTop must have run on this canvas, or the lookup gives null and is
    // dereferenced.
    engine::GameObject& top = *canvas.findChild("Top");
    engine::GameObject& info =
        UiFactory::createButton(top, "InfoButton", "i", {495.f, 102.f}, {80.f, 80.f}).gameObject();
    engine::GameObject& panelObject = dialogPanel(canvas, "InfoPanel", {0.f, 0.f}, {900.f, 500.f});
    UiFactory::createText(panelObject, "UserId", "", {0.f, 80.f}, {800.f, 70.f}, 44);
    UiFactory::createText(panelObject, "Secret", "", {0.f, -20.f}, {800.f, 70.f}, 44);
    UiFactory::createButton(panelObject, "CloseButton", "X", {400.f, 200.f}, {100.f, 100.f});
    // Called last, when the button, the panel and its texts exist. The texts are left empty here
    // for the service to deal with.
    Service<IUserControllerScenes>::get().mapSceneBuilt(scripts, info, panelObject);
}

// Made before "Canvas", at its sort order: drawn and tapped below the map's own panels and dialogs
// (which take every tap over them) and below every screen a later scene opens over the map; clear of
// the city maps, which end above them.
void buildRoots(engine::Scene& scene)
{
    // The Overview button reaches up to -790 + 70 = -720, and the city maps end at -60 - 650 =
    // -710, so 10 units stay free between them. Making either taller uses up that gap.
    engine::GameObject& overview = UiFactory::createCanvas(scene, "ScenesOverviewButton").gameObject();
    UiFactory::createButton(overview, "Button", "Overview", {-380.f, -790.f}, {280.f, 140.f});
    engine::GameObject& background = UiFactory::createCanvas(scene, "Background Bottom").gameObject();
    engine::GameObject& bottom = UiFactory::createUiObject(background, "Bottom").gameObject();
    // From left to right the Overview button covers x -520 to -240, the skill-tree button 0 to 280
    // and the world button 310 to 530, so the three stay apart although their heights overlap.
    UiFactory::place(*bottom.getComponent<engine::RectTransform>(), {0.f, -880.f}, {1080.f, 160.f});
    UiFactory::createButton(bottom, "SkilltreeButton", "Skill tree", {140.f, 0.f}, {280.f, 140.f});
    UiFactory::createButton(bottom, "OpenWorldMapButton", "World", {420.f, 0.f}, {220.f, 140.f});
}

// Builds the whole scene in an order the steps depend on: cities before the map switcher that
// refers to them, the top bar before the info button placed in it, and the added parts once all of
// it stands.
void buildMapScene(engine::Scene& scene)
{
    engine::GameObject& scripts = scene.createRoot(GameManager::kScriptsObject);
    scripts.addComponent<GameManager>();
    scripts.addComponent<SceneChangeManager>();
    scripts.addComponent<SaveLoadManager>();

    buildRoots(scene);
    engine::GameObject& canvas = UiFactory::createCanvas(scene, "Canvas").gameObject();
    engine::GameObject& holder = UiFactory::createStretched(canvas, "MapController").gameObject();
    buildCities(holder);
    MapShowNotShow& maps = holder.addComponent<MapShowNotShow>();
    // Filled after buildCities, which makes these objects; earlier the lookups would leave null
    // entries, and showMap() skips those without a word. The markers follow in buildTop.
    for (int i = 0; i < 4; ++i)
        maps.maps[i] = holder.findChild("Location" + std::to_string(i + 1));
    buildTop(canvas, maps);
    buildDialog(canvas);
    buildWorldMap(canvas);
    buildSkilltreeDialog(canvas);
    dialogPanel(canvas, "copPanel", {0.f, 0.f}, {900.f, 600.f});
    UiFactory::createButton(*canvas.findChild("copPanel"), "CloseButton", "X", {400.f, 250.f}, {100.f, 100.f});
    buildComingSoonPanel(canvas);
    buildLoadingPanel(canvas);
    buildInfoPanel(scripts, canvas);

    MapController& controller = holder.addComponent<MapController>();
    controller.Locked = spriteFromPath("Map/Locked");
    controller.LockedEvents = spriteFromPath("Map/LockedEvents");
    // Covers each id of the names table, "C1" included, so a new business also needs a picture
    // "Map/" plus its id.
    for (const auto& [id, name] : kBusinessNames)
        controller.pictures[id] = spriteFromPath("Map/" + id);
    MapScene::runSceneParts(scene);
    // Runs after the parts, so that texts they put on dark panels are covered too.
    TextOnPanel::lightenOnDarkPanels(scene);
}

// The list lives inside the function because parts are added from static initialisers, whose order
// across source files is not fixed. It is constructed on the first call, whoever makes it; a plain
// global could be used before its own construction.
std::vector<std::pair<std::string, MapScene::ScenePart>>& sceneParts()
{
    static std::vector<std::pair<std::string, MapScene::ScenePart>> parts;
    return parts;
}

// Registers the builder under the scene's name during static initialisation; the scene itself is
// built later.
engine::SceneRegistration g_mapScene(MapController::kSceneName, &buildMapScene);
} // namespace

void MapScene::addScenePart(ScenePart part, std::string owner)
{
    // Parts added without an owner share the empty name, so takeSceneParts("") would take all of
    // them at once.
    sceneParts().emplace_back(std::move(owner), std::move(part));
}

// The taken parts keep their order, and so do those left behind: from owners a, b, a, taking "a"
// returns two parts and leaves b. Adding them back appends them at the end, so they then run after
// b.
std::vector<MapScene::ScenePart> MapScene::takeSceneParts(const std::string& owner)
{
    std::vector<ScenePart> taken;
    auto& parts = sceneParts();
    for (auto it = parts.begin(); it != parts.end();)
    {
        if (it->first != owner)
        {
            ++it;
            continue;
        }
        taken.push_back(std::move(it->second));
        // erase() already gives the element after the removed one; advancing as well would skip a
        // part.
        it = parts.erase(it);
    }
    return taken;
}

void MapScene::runSceneParts(engine::Scene& scene)
{
    // The list is not cleared, so the parts run again each time the scene is built. A part must
    // not add or take parts while it runs, as that would invalidate this loop's iterators.
    for (const auto& [owner, part] : sceneParts())
        part(scene);
}
