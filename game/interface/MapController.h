#pragma once
// The world map of "MapScene" (component of "Canvas/MapController"): one city map per child
// "Location1".."Location4", each with its business buttons under "Map" (named by scene id) and
// the city lock "LocationLock"; beside it the unlock dialog "Dialog", the world map "WORLDMAP", the
// skill-tree unlock dialog "SkilltreeDialog", the loading panel "LoadingPanel" and the top bar
// "Top" (whose figures MapTopBar shows). A tap on an unlocked business loads "Scene_" + id alone
// (without saving: a purchase has saved the game data); a locked one opens the unlock dialog, which
// buys it with the displayed city's cash. A city lock buys the city's first business with the cash
// of the city before it, once every business of that city is unlocked. MapPurchases prices, charges
// and records a sale; this view asks it.
//
// Purchases are charged once: from the moment a purchase is paid until the business has loaded
// the map takes no further tap, and an id that is unlocked already is never sold again.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CurrentSceneInfosState.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/PanelControllerAndroidBackButtonHandler.h"
#include "game/interface/MapPurchases.h"
#include "game/widgets/ButtonBindings.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SceneChangeManager;

class MapController : public PanelControllerAndroidBackButtonHandler
{
public:
    static constexpr const char* kSceneName = "MapScene";
    static constexpr const char* kTutorialScene = "TutorialScene";
    static constexpr const char* kScenesOverviewScene = "ScenesOverviewScene";
    static constexpr const char* kActiveTutorialKey = "ActiveTutorial";
    static constexpr int kFakeUnlockTutorialStep = 2;
    static constexpr int kCopLockTutorialStep = 7;
    static constexpr double dialogShowTime = 300.0;
    static constexpr const char* kCityKeys[4] = {"NewYork", "Chicago", "Hollywood", "LasVegas"};
    static const engine::Color kLockedTint;

    /// The label of a load progress: the percentage rounded half to even, then " %".
    static std::string progressLabel(float progress);

    // Taps.
    void OnButtonClicked(const std::string& sceneId);
    void OnUnlockButtonClicked();
    void onLocationLockButtonClicked(const std::string& firstSceneIdOfCity);
    void OnScenesOverviewButtonClicked();
    void OnOpenWorldMapButtonClicked();
    void OnCityMapSkillTreeButtonClicked();
    void OpenSkillTreePanel();
    void OnUnlockSkilltreePanelButtonClicked();
    void OnExitButtonClicked() override;
    void closeWorldMap();
    void openCopPanel();
    void closeCopPanel();
    void openComingSoonPanel();
    void closeComingSoonPanel();

    /// Redraws every business button; with addButtonHandler also the city locks.
    void HandleButtons(bool addButtonHandler);
    /// The first of "Location1".."Location4" whose object is active.
    GameManager::Location getActivatedLocation() const;
    /// The state handed to the scenes overview (the displayed city) and the skill tree (no city).
    std::shared_ptr<CurrentSceneInfosState> currentState(GameManager::Location location);
    bool isLoading() const { return _purchaseOrLoadRunning; }

    engine::SpriteRef Locked, LockedEvents;
    /// The unlocked picture of each id's button, by id.
    std::map<std::string, engine::SpriteRef> pictures;
    std::map<std::string, std::string> sceneId2sceneName;
    std::vector<std::string> buttonNames;
    std::map<std::string, engine::Ref<engine::Button>> locationUnlockButtons;
    std::vector<std::string> locationNames;
    bool dialogIsOn = false;
    double dialogStartTime = 0.0;
    std::string unlockButtonOrFakeButton;
    engine::Ref<engine::GameObject> copLock, copPanel, comingSoonPanel, infoPanel;

protected:
    void awake() override;
    void start() override;
    void update() override;
    /// The back key closes the panel on top of the map (see closeTopPanel).
    void fixedUpdate() override;
    void onDestroy() override;

private:
    struct WalkState
    {
        GameManager::Location city = GameManager::Location::Location1;
        bool lastState = false;
        bool stateBeforeLast = false;
    };
    struct Dialog
    {
        engine::Ref<engine::GameObject> root, unlockPanel, notAvailablePanel, enoughText, notEnoughText, unlockButton;
        engine::Ref<engine::Text> moneyNeeded;
    };

    /// Shows or hides a found object; a missing one is skipped.
    static void show(engine::GameObject* object, bool visible);
    static void setText(engine::GameObject* object, const std::string& text);

    // Set-up.
    void findLocations();
    void initSceneIdNames();
    void bindBusinessButtons();
    void findDialogAndPanels();
    void switchLocation();
    void fillLocationNames();

    // Buttons and city locks.
    engine::GameObject* businessButton(const std::string& sceneId) const;
    engine::GameObject* mapOf(GameManager::Location city) const;
    /// The lock "LocationLock" of Chicago to Las Vegas; nullptr for New York and no city.
    engine::GameObject* cityLock(GameManager::Location city) const;
    void drawButton(const std::string& sceneId, engine::GameObject& button, bool addButtonHandler, WalkState& walk);
    bool applyFakeRule(const std::string& sceneId, engine::GameObject& button, bool enabled, const WalkState& walk,
                       std::string& fakeId);
    void showPrestige(const std::string& sceneId, engine::GameObject& button, bool enabled);
    void HandleNewLocation(GameManager::Location city, bool isEnabled, bool wasEnabled);
    bool isActivatedLocationLocked() const;

    // Dialog and purchases.
    void HandleDialog(const std::string& sceneId);
    /// Acts on what a purchase found: the dialog when the cash is short, the business once sold or
    /// owned, nothing when it is not offered.
    void followPurchase(const std::string& sceneId, MapPurchases::Status status);
    void fakeUnlock();
    /// While the map is the active scene: the info panel, the coming-soon or the cop panel, else
    /// the world map, else the open unlock dialog (OnExitButtonClicked).
    void closeTopPanel();
    void showSkilltreeDialog();
    void LoadScene(const std::string& sceneId);
    engine::Routine followLoad(std::string sceneId);
    void playClick();

    // Every frame.
    void refreshSkilltreePanel();
    /// Shows the cop lock while the tutorial is at its cop step and "D1" is owned; read again when
    /// the tutorial table changes and when the buttons are redrawn.
    void refreshCopLock();

    engine::Ref<SceneChangeManager> _sceneChangeManager;
    std::array<engine::Ref<engine::GameObject>, 4> _locations, _cityLocks;
    Dialog _dialog;
    engine::Ref<engine::GameObject> _bottom, _worldMap, _skilltreeDialog, _unlockSkilltreePanel, _loadingPanel, _top;
    engine::Ref<engine::Button> _worldMapSkilltreeButton;
    bool _isFaking = false;
    bool _sceneIdNamesInited = false;
    bool _worldMapOpened = false;
    /// The tutorial table's revision the cop lock was last decided on.
    unsigned _copLockRevision = 0;
    /// A purchase was paid or a business is loading: no tap is served any more.
    bool _purchaseOrLoadRunning = false;
    MapPurchases _purchases;
    ButtonBindings _bindings;
    ButtonBindings _worldMapBindings;
};
