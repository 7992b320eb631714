#pragma once
// Event images as sprites, loaded once per run: the image file that the event's property of the
// image's name points to is loaded through the engine's local-image loader and cut into n equal
// vertical strips (strip i from i·w/n to (i+1)·w/n, rounded down; full height; pivot lower left),
// named "Loaded:" + file name + "_" + i ("Loaded:" + file name for one strip). The first request
// starts the load and answers nothing; later ones get the strips once they are there. An image whose
// file is missing, outside the data folder, or does not decode is recorded as unavailable and never
// tried again. Each load counts on the holder's load screen until it ends, whatever its outcome.
#include "engine/core/Component.h"
#include "engine/core/Sprite.h"
#include "game/interface/EventInfos.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class EventInfoSpriteCache : public engine::Component
{
public:
    static constexpr const char* kLoadedPrefix = "Loaded:";

    using SpriteArray = EventInfos::SpriteArray;

    std::map<std::string, std::map<std::string, bool>> spriteAvailableHash;
    /// An entry without an array: loading, or the image turned out missing.
    std::map<std::string, std::map<std::string, std::optional<SpriteArray>>> spriteHash;

    const SpriteArray* getSprites(EventInfos& holder, const std::string& eventName, const std::string& urlEventName,
                                  int nSprites);
    /// Empty when the image file of (event, url) exists inside the data folder, else why not:
    /// "file info not found for eventName " + event + " and urlEventName " + url, or
    /// "file not found in " + path.
    static std::string checkSpriteAvailability(const EventInfos& holder, const std::string& eventName,
                                               const std::string& urlEventName);
    /// The same cutting at once, from the file; nothing when it is missing or does not decode.
    static std::optional<SpriteArray> loadSpriteFromFile(const std::string& eventName, const std::string& urlEventName,
                                                         int nSlices);
    /// The number of strips a picture `width` pixels wide is cut into when n are asked for: at least
    /// 1, at most `width`.
    static int stripCount(int width, int nSlices);
    /// Strip i of n of the picture's texture.
    static engine::SpriteRef strip(const std::string& texturePath, const std::string& fileName, int width, int height,
                                   int i, int n);
    /// A path that is absolute and, links and ".." resolved, inside the data folder.
    static bool isInsideDataFolder(const std::string& path);

private:
    engine::Routine CreateSprites(std::string eventName, std::string urlEventName, int nSprites);
    void markMissing(const std::string& eventName, const std::string& urlEventName);
};
