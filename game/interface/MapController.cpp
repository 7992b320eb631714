/*
 * Runs the map screen: it finds its objects by child path, wires their taps and opens and closes
 * the panels around the city maps. Set-up has an order: awake finds the cities first, because
 * business buttons are looked up through them, then binds the buttons and panels; start then reads
 * the city names and draws the buttons. From there taps drive the panel methods, while update
 * polls what can change without a tap and fixedUpdate serves the back key. Lookups may come back
 * null, so show, setText and buttonOn accept null and leave it alone.
 */
#include "game/interface/MapController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/TutorialSettings.h"
#include "game/interface/MapShowNotShow.h"
#include "game/interface/SceneOrderList.h"
#include "game/progression/SkillTreeManager.h"
#include "game/progression/SkillTreePanelController.h"
#include "game/progression/UnlockSkillTreePanelController.h"

#include <cmath>

namespace
{
// The skill tree is locked until bought; with no tree to ask (no scene loaded) it counts as locked.
bool isSkillTreeLocked()
{
    SkillTreeManager* tree = SkillTreeManager::Instance();
    return !tree || tree->isLocked();
}

// Passes null through, so a lookup of a missing object can be nested straight into a binding call.
engine::Button* buttonOn(engine::GameObject* object)
{
    return object ? object->getComponent<engine::Button>() : nullptr;
}
} // namespace

// The rounding follows the floating-point rounding mode, which by default sends halves to the even
// neighbour: 0.375 becomes 37.5 and shows "38 %".
std::string MapController::progressLabel(float progress)
{
    // Half to the even neighbour: 0.125 shows 12.
    const double percent = std::nearbyint(static_cast<double>(progress) * 100.0);
    return std::to_string(static_cast<int>(percent)) + " %";
}

void MapController::show(engine::GameObject* object, bool visible)
{
    // Calls setActive only on a real change, since update comes through here every frame with the
    // same answer.
    if (object && object->activeSelf() != visible)
        object->setActive(visible);
}

// Does nothing when the object or its Text component is missing.
void MapController::setText(engine::GameObject* object, const std::string& text)
{
    if (engine::Text* t = object ? object->getComponent<engine::Text>() : nullptr)
        t->setText(text);
}

// Creation.

void MapController::awake()
{
    // The base class sets itself up before anything below uses the component.
    PanelControllerAndroidBackButtonHandler::awake();
    _purchases = MapPurchases(_gameManager);
    _isFaking = false;
    _sceneChangeManager = SceneChangeManager::find();
    // Must come before the name, button and panel steps below: businessButton searches the maps of
    // _locations and would find nothing while they are empty.
    findLocations();
    dialogIsOn = false;
    engine::Input::setMultiTouchEnabled(true);
    if (engine::GameObject* overview = engine::GameObject::find("ScenesOverviewButton"))
        _bindings.bind(buttonOn(overview->findChild("Button")), [this] { OnScenesOverviewButtonClicked(); });
    initSceneIdNames();
    // Left false although the names were just read. The first opening of the scenes overview or
    // skill tree reads them again, by when HandleButtons may have replaced some labels with event
    // titles.
    _sceneIdNamesInited = false;
    bindBusinessButtons();
    findDialogAndPanels();
    unlockButtonOrFakeButton = "";
    switchLocation();
}

// Reads the city labels from _top, which awake has found, then draws each button and binds the
// city locks.
void MapController::start()
{
    fillLocationNames();
    HandleButtons(true);
}

// The bound handlers capture this, so both sets are cleared when the component goes away.
void MapController::onDestroy()
{
    _bindings.clear();
    _worldMapBindings.clear();
}

// Index i holds city i + 1, the offset the whole class uses between arrays and Location values:
// index 2 is "Location3". A missing city or lock stays null and is checked where it is used.
void MapController::findLocations()
{
    for (int i = 0; i < 4; ++i)
    {
        _locations[i] = gameObject().findChild("Location" + std::to_string(i + 1));
        _cityLocks[i] = _locations[i] ? _locations[i]->findChild("LocationLock") : nullptr;
    }
}

// Takes the names from the button labels as they read at this moment. A second call overwrites the
// earlier entries, and an id without a button or label keeps what it had.
void MapController::initSceneIdNames()
{
    for (const std::string& id : SceneOrderList::ids())
        if (engine::GameObject* button = businessButton(id))
            if (engine::Text* name =
                    button->findChild("Name") ? button->findChild("Name")->getComponent<engine::Text>() : nullptr)
                sceneId2sceneName[id] = name->text();
}

void MapController::bindBusinessButtons()
{
    for (const std::string& id : SceneOrderList::ids())
        if (engine::GameObject* button = businessButton(id))
        {
            buttonNames.push_back(id);
            // The handler holds its own copy of the id, because it runs long after the loop
            // variable is gone.
            _bindings.bind(buttonOn(button), [this, id] { OnButtonClicked(id); });
        }
}

// The panels are siblings of this object, so paths start at its parent; without a parent each
// sibling lookup gives null. Needs findLocations to have run, for the "E1" button and the first
// city's map.
void MapController::findDialogAndPanels()
{
    engine::GameObject* canvas = gameObject().parent();
    auto sibling = [canvas](const char* path) { return canvas ? canvas->findChild(path) : nullptr; };
    _dialog.root = sibling("Dialog");
    _dialog.unlockPanel = sibling("Dialog/unlockPanel");
    _dialog.notAvailablePanel = sibling("Dialog/unlockNotAvailableYetPanel");
    _dialog.enoughText = sibling("Dialog/unlockPanel/TEXT_enough_money");
    _dialog.notEnoughText = sibling("Dialog/unlockPanel/TEXT_not_enough_money");
    _dialog.unlockButton = sibling("Dialog/unlockPanel/UnlockButton");
    engine::GameObject* needed = sibling("Dialog/unlockPanel/money_needed");
    _dialog.moneyNeeded = needed ? needed->getComponent<engine::Text>() : nullptr;
    _bindings.bind(buttonOn(_dialog.unlockButton.get()), [this] { OnUnlockButtonClicked(); });
    _bindings.bind(buttonOn(sibling("Dialog/CloseButton")), [this] { OnExitButtonClicked(); });
    _worldMap = sibling("WORLDMAP");
    engine::GameObject* panel = sibling("WORLDMAP/Scroll View/Viewport/Content/WorldMapPanel");
    _worldMapSkilltreeButton = buttonOn(panel ? panel->findChild("SkilltreeButton") : nullptr);
    _unlockSkilltreePanel = panel ? panel->findChild("UnlockSkilltreePanel") : nullptr;
    _bindings.bind(buttonOn(sibling("WORLDMAP/CloseButton")), [this] { closeWorldMap(); });
    _skilltreeDialog = sibling("SkilltreeDialog");
    _loadingPanel = sibling("LoadingPanel");
    _top = sibling("Top");
    copPanel = sibling("copPanel");
    _bindings.bind(buttonOn(sibling("copPanel/CloseButton")), [this] { closeCopPanel(); });
    comingSoonPanel = sibling("comingSoonPanel");
    infoPanel = sibling("InfoPanel");
    _bindings.bind(buttonOn(sibling("comingSoonPanel/CloseButton")), [this] { closeComingSoonPanel(); });
    if (engine::GameObject* e1 = businessButton("E1"))
    {
        // The cop lock lies inside the business button "E1". Only its tap is bound here;
        // refreshCopLock decides when it shows.
        copLock = e1->findChild("copLock");
        _bindings.bind(buttonOn(copLock.get()), [this] { openCopPanel(); });
    }
    if (engine::GameObject* map = _locations[0] ? _locations[0]->findChild("Map") : nullptr)
        _bindings.bind(buttonOn(map->findChild("C1")), [this] { openComingSoonPanel(); });
    if (engine::GameObject* background = engine::GameObject::find("Background Bottom"))
    {
        _bottom = background->findChild("Bottom");
        _bindings.bind(buttonOn(background->findChild("Bottom/SkilltreeButton")),
                       [this] { OnCityMapSkillTreeButtonClicked(); });
        _bindings.bind(buttonOn(background->findChild("Bottom/OpenWorldMapButton")),
                       [this] { OnOpenWorldMapButtonClicked(); });
    }
    // The top bar buttons follow kCityKeys and showMap counts from 1, so index 1, "Chicago", shows
    // map 2.
    if (_top)
        for (int i = 0; i < 4; ++i)
            if (MapShowNotShow* maps = gameObject().getComponent<MapShowNotShow>())
                _bindings.bind(buttonOn(_top->findChild(std::string("Image/Button") + kCityKeys[i])),
                               [maps, i] { maps->showMap(i + 1); });
}

// Opens the map on the city of the active scene id, or on the first city when that id belongs to
// none.
void MapController::switchLocation()
{
    GameManager::Location city = GameManager::getLocation(GameManager::statics().activeSceneId);
    if (city == GameManager::Location::UnknownLocation)
        city = GameManager::Location::Location1;
    if (MapShowNotShow* maps = gameObject().getComponent<MapShowNotShow>())
        maps->showMap(static_cast<int>(city));
}

// Adds an entry for each key even when its label is missing, so that position i keeps meaning city
// i + 1. For "Chicago" the path is "Image/ButtonChicago/TextChicago".
void MapController::fillLocationNames()
{
    locationNames.clear();
    for (const char* key : kCityKeys)
    {
        engine::GameObject* text = _top ? _top->findChild(std::string("Image/Button") + key + "/Text" + key) : nullptr;
        engine::Text* label = text ? text->getComponent<engine::Text>() : nullptr;
        locationNames.push_back(label ? label->text() : std::string());
    }
}

// Reads the answer from the objects themselves, so it follows whichever map is showing without a
// separate field to keep in step. With no active city it gives UnknownLocation.
GameManager::Location MapController::getActivatedLocation() const
{
    for (int i = 0; i < 4; ++i)
        if (_locations[i] && _locations[i]->activeSelf())
            return static_cast<GameManager::Location>(i + 1);
    return GameManager::Location::UnknownLocation;
}

// Event ids are left out. An id whose name was never read gets an empty one, because the map
// lookup inserts it.
std::shared_ptr<CurrentSceneInfosState> MapController::currentState(GameManager::Location location)
{
    std::vector<SceneMapInfo> infos;
    for (const std::string& id : SceneOrderList::ids())
        if (!MapPurchases::isEventId(id))
            infos.push_back({id, sceneId2sceneName[id]});
    return std::make_shared<CurrentSceneInfosState>(infos, _gameManager->getSceneInfos(), locationNames, location);
}

// Every frame.

void MapController::update()
{
    // Stands before the dialog check so that the cop lock keeps up even while the dialog is open.
    if (TutorialSettings::getInstance().revision() != _copLockRevision)
        refreshCopLock();
    if (dialogIsOn)
    {
        // A dialog opened at time 100 closes in the first frame after 400. If the double-click
        // check swallows that call, dialogIsOn stays true and the next frame tries again.
        if (engine::Time::time() - dialogStartTime > dialogShowTime)
            OnExitButtonClicked();
        // While the dialog is open, the skill-tree panel and the bottom bar keep their last state.
        return;
    }
    refreshSkilltreePanel();
    // Asked each frame because the displayed city can change through MapShowNotShow, which does
    // not report back here.
    show(_bottom.get(), !isActivatedLocationLocked());
}

// Stores the revision it decided on, so that update stays idle until the table changes again.
void MapController::refreshCopLock()
{
    const TutorialSettings& tutorials = TutorialSettings::getInstance();
    _copLockRevision = tutorials.revision();
    show(copLock.get(), tutorials.GetInt(kActiveTutorialKey) == kCopLockTutorialStep && _purchases.isOwned("D1"));
}

void MapController::refreshSkilltreePanel()
{
    // Hides the unlock panel once the tree is bought, without reopening the world map. The flag is
    // set at the first opening and stays set.
    if (_worldMapOpened)
        show(_unlockSkilltreePanel.get(), isSkillTreeLocked());
}

// Panels.

void MapController::OnExitButtonClicked()
{
    // The timeout in update and the back key also come through here, so a suppressed call leaves
    // the dialog and its pending id untouched.
    if (DoubleClickSuppressor::suppress())
        return;
    dialogIsOn = false;
    // Forgets the id on offer, so that a later dialog cannot inherit it.
    unlockButtonOrFakeButton = "";
    show(_dialog.root.get(), false);
}

// A locked tree leads to the world map, where its price and unlock panel are; an unlocked one
// opens directly.
void MapController::OnCityMapSkillTreeButtonClicked()
{
    if (isSkillTreeLocked())
        OnOpenWorldMapButtonClicked();
    else
        OpenSkillTreePanel();
}

void MapController::OpenSkillTreePanel()
{
    if (_purchaseOrLoadRunning || DoubleClickSuppressor::suppress())
        return;
    playClick();
    // Asked again here because the world map's button calls this method directly, even while the
    // tree is locked.
    if (isSkillTreeLocked())
    {
        showSkilltreeDialog();
        return;
    }
    if (!_sceneIdNamesInited)
    {
        initSceneIdNames();
        _sceneIdNamesInited = true;
    }
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->startRoutine(scenes->LoadSceneAndStartDialog<void, std::shared_ptr<CurrentSceneInfosState>>(
            SkillTreePanelController::kSceneName, currentState(GameManager::Location::UnknownLocation)));
}

void MapController::OnOpenWorldMapButtonClicked()
{
    show(_worldMap.get(), true);
    _worldMapOpened = true;
    // Clears the earlier handlers first, so that opening the map repeatedly does not stack them
    // and answer one tap several times.
    _worldMapBindings.clear();
    _worldMapBindings.bind(_worldMapSkilltreeButton.get(), [this] { OpenSkillTreePanel(); });
    engine::GameObject* panel = _unlockSkilltreePanel.get();
    const bool locked = isSkillTreeLocked();
    // Comes before the early return so that the panel is also hidden when the tree is already
    // unlocked; below that, price and tap matter only for a locked tree.
    show(panel, locked);
    if (!panel || !locked)
        return;
    _worldMapBindings.bind(buttonOn(panel), [this] { OnUnlockSkilltreePanelButtonClicked(); });
    setText(panel->findChild("unlock_number"), SkillTreeManager::getUnlockCosts().ToString(2));
}

void MapController::OnUnlockSkilltreePanelButtonClicked()
{
    showSkilltreeDialog();
}

// Leaves the showing to the dialog's own controller when it has one, and otherwise just activates
// the object.
void MapController::showSkilltreeDialog()
{
    engine::GameObject* dialog = _skilltreeDialog.get();
    if (auto* unlock = dialog ? dialog->getComponent<UnlockSkillTreePanelController>() : nullptr)
        unlock->setUnlockPanelMode(true);
    else
        show(dialog, true);
}

void MapController::fixedUpdate()
{
    if (engine::Input::getKeyDown(engine::Key::Escape))
        closeTopPanel();
}

void MapController::closeTopPanel()
{
    // A screen opened over the map takes the press; the skill tree's unlock dialog closes itself.
    if (gameObject().scene() != engine::Engine::current().scenes().activeScene())
        return;
    // Uses activeInHierarchy, so a panel that is active itself but lies under a hidden parent does
    // not count as open.
    const auto open = [](const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); };
    if (open(_skilltreeDialog))
        return;
    // The order is the priority: one press closes the first open panel found and leaves the rest,
    // so a cop panel over the world map goes first.
    for (const engine::Ref<engine::GameObject>* panel : {&infoPanel, &comingSoonPanel, &copPanel, &_worldMap})
        if (open(*panel))
        {
            // The world map needs closeWorldMap to drop its bindings too. A suppressed press still
            // returns below, so it cannot fall through to the next panel.
            if (!DoubleClickSuppressor::suppress())
                panel == &_worldMap ? closeWorldMap() : show(panel->get(), false);
            return;
        }
    // OnExitButtonClicked makes its own double-click check, so none is made here.
    if (open(_dialog.root))
        OnExitButtonClicked();
}

// Drops the world map's handlers along with the view; OnOpenWorldMapButtonClicked binds them anew.
void MapController::closeWorldMap()
{
    _worldMapBindings.clear();
    show(_worldMap.get(), false);
}

void MapController::OnScenesOverviewButtonClicked()
{
    if (_purchaseOrLoadRunning || DoubleClickSuppressor::suppress())
        return;
    playClick();
    // Rereads the labels once, after the buttons were drawn; OpenSkillTreePanel shares the flag,
    // so whichever opens first does it.
    if (!_sceneIdNamesInited)
    {
        initSceneIdNames();
        _sceneIdNamesInited = true;
    }
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->startRoutine(scenes->LoadSceneAndStartDialog<void, std::shared_ptr<CurrentSceneInfosState>>(
            kScenesOverviewScene, currentState(getActivatedLocation())));
}

void MapController::openCopPanel()
{
    show(copPanel.get(), true);
}

void MapController::closeCopPanel()
{
    show(copPanel.get(), false);
}

void MapController::openComingSoonPanel()
{
    show(comingSoonPanel.get(), true);
}

void MapController::closeComingSoonPanel()
{
    show(comingSoonPanel.get(), false);
}

void MapController::playClick()
{
    if (engine::AudioSource* sound = _audioSource.get())
        sound->play();
}
