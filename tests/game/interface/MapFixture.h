#pragma once
// The map as the player reaches it: "Scene_A1" (or another business) is opened, the game state is
// set up there (cash, unlocked businesses), and the bottom bar's map symbol leaves for "MapScene".
// Recording stand-ins take the unlock tracking and the player profile's last unlocked business.
#include "game/simulation/BusinessSceneFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IPlayerProfileController.h"
#include "game/interface/MapController.h"

#include <nlohmann/json.hpp>

class RecordingProgressTracking : public IEventTrackingBase
{
public:
    void startGameProgressEventRequest(const GameProgressDataForm& record) override { records.push_back(record); }
    std::vector<GameProgressDataForm> records;
};

class RecordingProfile : public IPlayerProfileController
{
public:
    void setSceneIdLastUnlockedLocation(const std::string& sceneId) override { lastUnlocked.push_back(sceneId); }
    std::vector<std::string> lastUnlocked;
};

class MapFixture : public BusinessSceneFixture
{
protected:
    static constexpr const char* kMap = "Canvas/MapController/";
    static constexpr const char* kDialog = "Canvas/Dialog/unlockPanel/";

    /// With `withTutorials` the businesses keep their tutorials (the tutorials' tests of the map).
    explicit MapFixture(bool withTutorials = false) : BusinessSceneFixture(withTutorials)
    {
        Service<IEventTrackingBase>::install(tracking);
        Service<IPlayerProfileController>::install(profile);
    }

    /// Unlocks the businesses in the open business scene (as bought before).
    void unlock(std::initializer_list<const char*> ids)
    {
        for (const char* id : ids)
            game().getSceneInfo(id, true);
    }
    void setCash(GameManager::Location city, double amount) { game().setCashMoney(city, IdleNumber(amount)); }
    double cashIn(GameManager::Location city) { return game().getCashMoney(city).getValue(); }

    /// The player's way to the map: the bottom bar's map symbol, then past the click debounce.
    void openMap()
    {
        ASSERT_TRUE(tap("Game_UI/Bottom/MapSymbol").clicked());
        ASSERT_TRUE(sceneLoaded(MapController::kSceneName));
        gameSeconds(0.6);
    }
    MapController& map() { return *engine::GameObject::find("Canvas/MapController")->getComponent<MapController>(); }
    /// A business button of the map, "Location<city digit>/Map/<id>".
    static std::string button(const std::string& id) { return std::string(kMap) + "Location" + id[1] + "/Map/" + id; }
    static std::string cityLock(int city)
    {
        return std::string(kMap) + "Location" + std::to_string(city) + "/LocationLock";
    }

    void tapAndWait(const std::string& path)
    {
        ASSERT_TRUE(tap(path).clicked()) << path;
        gameSeconds(0.6);
    }
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    /// An object of the map, shown or not ("Location1/Map/C1").
    bool onMap(const std::string& path) const
    {
        engine::GameObject* controller = engine::GameObject::find("Canvas/MapController");
        return controller && controller->findChild(path) != nullptr;
    }
    engine::Image& image(const std::string& path)
    {
        return *engine::GameObject::find(path)->getComponent<engine::Image>();
    }
    std::string pictureOf(const std::string& id)
    {
        engine::SpriteRef sprite = image(button(id)).sprite();
        return sprite ? sprite->name : std::string();
    }

    bool savedRecord(const std::string& id) const { return !savedSceneInfo(id).is_null(); }

    RecordingProgressTracking tracking;
    RecordingProfile profile;
};
