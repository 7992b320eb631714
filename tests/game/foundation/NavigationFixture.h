#pragma once
// A player's view of scene navigation: an engine with a headless screen and injected input, the
// base scene "NavTestBase" ("Scripts" with GameManager and SceneChangeManager) loaded alone, more
// than the click debounce's half second of game time already run, and recording stand-ins for the
// save system, the obscured preferences, quests, player profile and event tracking.
#include "engine/input/InputModule.h"
#include "game/foundation/IDailyQuestManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IPlayerProfileController.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/ISecurePlayerPrefs.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/foundation/SceneChangeManager.h"
#include "support/EngineFixture.h"

#include <map>
#include <string>
#include <vector>

namespace navtest
{

constexpr const char* kBase = "NavTestBase";
constexpr const char* kMap = "NavTestMap";
/// Dialog scenes: root "<name>Canvas" / "SafeAreaPanel" / "Panel" (a TestPanel) / "ExitButton".
constexpr const char* kSettings = "NavTestSettings";
constexpr const char* kShop = "NavTestShop";
constexpr const char* kQuests = "NavTestQuests";
constexpr const char* kChests = "NavTestChests";
/// The base scene with a UIManager: "MenuCanvas" / "Menu0".."Menu3", buttons "Menu0/ToMenu1".."ToMenu3"
/// and "Menu1".."Menu3" / "Back".
constexpr const char* kMenus = "NavTestMenus";
constexpr int kMenuCount = 4;

/// A dialog controller as a settings screen has one.
class TestPanel : public PanelControllerBase
{
public:
    engine::Button* getExitButton() override;
    int exitClicks = 0;
    // What the panel base found when it was created.
    using PanelControllerBase::_gameManager;
    using PanelControllerBase::_SceneChangeManager;
    using PanelControllerBase::exitButton;
    void OnExitButtonClicked() override
    {
        ++exitClicks;
        PanelControllerBase::OnExitButtonClicked();
    }
};

/// A dialog that takes an int when started.
class ArgPanel : public PanelControllerBase, public IStartDialog<int>
{
public:
    engine::Button* getExitButton() override { return nullptr; }
    void startDialog(int obj) override { received.push_back(obj); }
    std::vector<int> received;
};

std::string dialogPath(const std::string& scene, const std::string& below = "");

/// Every call the navigation makes of its neighbours, in order.
class NeighbourRecorder : public ISaveLoadManager,
                          public IQuestManager,
                          public IDailyQuestManager,
                          public IPlayerProfileController,
                          public IEventTrackingBase
{
public:
    void Save(bool gameOnly, bool sceneOnly) override
    {
        calls.push_back(std::string("Save(") + (gameOnly ? "true" : "false") + "," + (sceneOnly ? "true" : "false") +
                        ")");
    }
    void saveQuestsToJson() override { calls.push_back("saveQuestsToJson"); }
    void refreshScoreOfPlayerProfile() override { calls.push_back("refreshScoreOfPlayerProfile"); }
    void saveSessionToJSON(bool pausing) override
    {
        calls.push_back(std::string("saveSessionToJSON(") + (pausing ? "true" : "false") + ")");
    }
    std::vector<std::string> calls;
};

class MapPrefs : public ISecurePlayerPrefs
{
public:
    bool HasKey(const std::string& name) const override { return values.count(name) > 0; }
    std::string GetString(const std::string& name, const std::string& fallback) const override
    {
        auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
    void SetString(const std::string& name, const std::string& value) override
    {
        values[name] = value;
        ++writes;
    }
    std::map<std::string, std::string> values;
    int writes = 0;
};

class NavigationFixture : public testsupport::EngineFixture
{
protected:
    NavigationFixture();
    ~NavigationFixture() override;

    /// Loads the scene alone and runs past the click debounce of the start.
    void loadBase(const std::string& name);
    SceneChangeManager& scm();
    /// Opens the scene additively through the installed navigation and runs until it is active.
    void open(const std::string& name);
    /// Presses the back key and runs the frames that act on it.
    void pressBack();
    engine::TapResult tap(const std::string& path);
    std::string activeScene() const;

    engine::InputModule* input = nullptr;
    NeighbourRecorder neighbours;
    MapPrefs prefs;
};

} // namespace navtest
