#pragma once
// Keeps the special-event holder on the persistent object "EventInfos" (with the sprite cache beside
// it) and answers for it as IEventInfos while it lives. getInstance makes the object on first use;
// only that first call decides whether "EventData.json" is read, so the start-up's call without
// reading keeps a normal start's holder empty. While the plain preference
// "ZylDeleteBrokenFileCounter" is above 0, the first call that asks for reading empties the map,
// once per run.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/IEventInfos.h"
#include "game/interface/EventInfos.h"

#include <memory>

class EventInfoSpriteCache;

class EventInfoContainer : public engine::Component, public IEventInfos
{
public:
    static constexpr const char* kObjectName = "EventInfos";
    static constexpr const char* kTemplatePath = "Prefabs/EventInfos";
    static constexpr const char* kCanvasName = "Canvas";
    static constexpr const char* kLoadScreenName = "LoadScreen";
    static constexpr const char* kLoadScreenTemplate = "Prefabs/LoadScreen";

    std::unique_ptr<EventInfos> eventInfos = std::make_unique<EventInfos>();

    static EventInfos& getInstance(bool loadEventDataFromFile);
    /// The container of the running game, nullptr before the first getInstance.
    static EventInfoContainer* instance();
    static EventInfoSpriteCache* spriteCache();
    /// True until the broken-file preference has been looked at, once per run.
    static bool& canCheckEventDataCompleteness();
    /// The child "LoadScreen" of "Canvas", made from "Prefabs/LoadScreen" when missing; nullptr
    /// without a canvas.
    static engine::GameObject* getLoadScreenTransform();

    bool isEventScene(const std::string& sceneId) override { return eventInfos->isEventScene(sceneId); }
    bool isEventEnabled(const std::string& eventName) override { return eventInfos->isEventEnabled(eventName); }
    std::optional<std::string> getProperty(const std::string& eventName, const std::string& propertyName) override
    {
        return eventInfos->getProperty(eventName, propertyName);
    }

protected:
    void awake() override;
    void onDestroy() override;

private:
    static EventInfoContainer* adoptOrMake(bool load);
};
