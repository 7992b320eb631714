#pragma once
// The special-event data: which events (business ids of the event scenes) exist, which are enabled,
// their properties (the map button's title "EventTitle"; per image name the full path of its local
// image file) and download addresses. It is the root record of "EventData.json" in the data folder:
// the maps travel as parallel key and value lists, written in member order. The holder also keeps
// the load screen's counters of image loads in progress.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/interface/InsertionOrderedMap.h"
#include "platform/json/JsonFields.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Image;
class Text;
} // namespace engine

class EventInfos
{
public:
    static constexpr const char* kFileName = "EventData.json";
    static constexpr const char* kEventTitleProperty = "EventTitle";

    using SpriteArray = std::vector<engine::SpriteRef>;

    class EventInfo4Scene
    {
    public:
        bool enabled = false;
        std::string eventId;
        std::string sceneId;
        InsertionOrderedMap<std::string> _eventPropertyHash;
        std::vector<std::string> _eventPropertyHashKeys;
        std::vector<std::string> _eventPropertyHashVals;
        InsertionOrderedMap<std::string> _eventUrlHash;
        std::vector<std::string> _eventUrlHashKeys;
        std::vector<std::string> _eventUrlHashVals;

        RAVELWICK_RECORD(EventInfo4Scene, enabled, eventId, sceneId, _eventPropertyHashKeys, _eventPropertyHashVals,
                         _eventUrlHashKeys, _eventUrlHashVals)
    };

    engine::Ref<engine::Text> loadingBarText;
    engine::Ref<engine::Image> loadingBarImage;
    int registeredSpriteLoaderCounter = 0;
    int unregisteredSpriteLoaderCounter = 0;
    std::vector<std::string> _enabledEventNames;
    InsertionOrderedMap<EventInfo4Scene> eventInfos4Scene;
    std::vector<std::string> eventInfos4SceneKeys;
    std::vector<EventInfo4Scene> eventInfos4SceneVals;

    RAVELWICK_RECORD(EventInfos, _enabledEventNames, eventInfos4SceneKeys, eventInfos4SceneVals)

    /// The holder of the running game (see EventInfoContainer::getInstance).
    static EventInfos& getInstance(bool loadEventDataFromFile);

    bool isEventScene(const std::string& sceneId) const { return eventInfos4Scene.contains(sceneId); }
    bool isEventEnabled(const std::string& eventName) const;
    std::optional<std::string> getProperty(const std::string& eventName, const std::string& eventPropertyName) const;
    /// The event, created empty (its sceneId the name) when missing.
    EventInfo4Scene& getEventInfos4Scene(const std::string& eventName);
    /// Sets `enabled`; true also lists the name once in _enabledEventNames, false never unlists it.
    void SetEventEnabled(const std::string& eventName, bool b);
    /// Add the pair only when the key is new for that event; an existing value stays.
    void addProperty(const std::string& eventName, const std::string& eventPropertyName, const std::string& val);
    void addUrl(const std::string& eventName, const std::string& eventPropertyName, const std::string& url);
    const InsertionOrderedMap<std::string>& getURLDict(const std::string& eventName);
    const std::vector<std::string>& getEnabledEventNames() const { return _enabledEventNames; }
    /// Writes "EventData.json" (atomically, members in order); nothing while saving is stopped.
    /// Returns whether the file was written.
    bool SaveInfos();
    /// Clears this holder's map and returns a new holder read from "EventData.json": empty when the
    /// file is missing or damaged (logged; the file is left as it is).
    std::unique_ptr<EventInfos> LoadInfos();
    void clearInfos();

    /// Nothing while the holder has no events; else empty when the event's image file can be
    /// loaded, or why not.
    std::optional<std::string> checkSpriteAvailability(const std::string& eventName, const std::string& urlEventName);
    /// The strips of the event's image, or nullptr while they are loading or when the image is missing.
    const SpriteArray* getSprites(const std::string& eventName, const std::string& urlEventName, int nSprites);

    /// A load started: the first shows the load screen; the bar shows finished ÷ started.
    void registerSpriteLoader();
    /// A load ended: when all started have, the counters return to 0 and the load screen hides.
    void unregisterSpriteLoader();
    void showLoadingImageProgress();
    /// "33%" for one of three: the nearest whole percentage and "%".
    static std::string progressText(int finished, int started);

    /// Rebuilds the maps from the lists (the file's form); a pair beyond the shorter list is dropped
    /// and a repeated key keeps its first value. Logs what it dropped.
    void DeSerialize();
    /// Copies the maps into the lists, in the maps' order.
    void Serialize();
    /// The full path of "EventData.json" in the data folder.
    static std::string filePath();
};
