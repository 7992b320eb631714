/*
 * Turns event image files into sprite strips and remembers the outcome per event and image name. A
 * request through getSprites passes the availability record, then the sprite record, and starts
 * the CreateSprites routine when neither has an answer. The routine spreads its work over several
 * frames and stores either the finished strips or a missing mark, which later requests read.
 * loadSpriteFromFile does the same work in one call and leaves both records untouched.
 */
#include "game/interface/EventInfoSpriteCache.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LocalImages.h"
#include "game/foundation/ZylLogger.h"
#include "game/interface/EventInfoContainer.h"

#include <algorithm>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

constexpr double kStartDelaySeconds = 0.1;

// Passing false keeps the cache from causing a read of the event file or the emptying tied to it.
// The routine asks for the holder anew at each use instead of keeping a reference across its
// waits.
EventInfos& currentHolder()
{
    return EventInfoContainer::getInstance(false);
}

std::string fileNameOf(const std::string& path)
{
    return fs::path(path).filename().string();
}

std::vector<engine::SpriteRef> cutAll(const engine::LocalImage& image, const std::string& fileName, int nSlices)
{
    std::vector<engine::SpriteRef> strips;
    const int n = EventInfoSpriteCache::stripCount(image.width, nSlices);
    for (int i = 0; i < n; ++i)
        strips.push_back(EventInfoSpriteCache::strip(image.texturePath, fileName, image.width, image.height, i, n));
    return strips;
}
} // namespace

bool EventInfoSpriteCache::isInsideDataFolder(const std::string& path)
{
    const fs::path file(path);
    if (path.empty() || !file.is_absolute())
        return false;
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::path(EventInfos::filePath()).parent_path(), ec);
    if (ec)
        return false;
    const fs::path resolved = fs::weakly_canonical(file, ec);
    if (ec)
        return false;
    // Compares whole path components, not text: with the folder /data, /data/img/a.png becomes
    // img/a.png and passes, while /database/a.png becomes ../database/a.png and fails. The folder
    // itself gives "." and is refused, and an empty result means there is no relative path.
    const fs::path relative = resolved.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

std::string EventInfoSpriteCache::checkSpriteAvailability(const EventInfos& holder, const std::string& eventName,
                                                          const std::string& urlEventName)
{
    std::optional<std::string> path = holder.getProperty(eventName, urlEventName);
    if (!path)
        return "file info not found for eventName " + eventName + " and urlEventName " + urlEventName;
    std::error_code ec;
    if (!isInsideDataFolder(*path) || !fs::is_regular_file(*path, ec))
        return "file not found in " + *path;
    return {};
}

int EventInfoSpriteCache::stripCount(int width, int nSlices)
{
    // The inner max treats a width of 0 or less as 1, the outer one does the same for the count. A
    // width of 3 with 5 strips asked gives 3; 0 strips asked gives 1. The result can therefore be
    // divided by in strip.
    return std::max(1, std::min(nSlices, std::max(width, 1)));
}

engine::SpriteRef EventInfoSpriteCache::strip(const std::string& texturePath, const std::string& fileName, int width,
                                              int height, int i, int n)
{
    auto sprite = std::make_shared<engine::Sprite>();
    // Multiplying before dividing makes each strip begin where the one before it ended, with the
    // last ending at the full width. A width of 10 in 3 strips gives 0 to 3, 3 to 6 and 6 to 10,
    // so the widths are 3, 3 and 4.
    const int x0 = i * width / n;
    const int x1 = (i + 1) * width / n;
    sprite->name = kLoadedPrefix + fileName + (n < 2 ? std::string() : "_" + std::to_string(i));
    sprite->texturePath = texturePath;
    sprite->rect = {static_cast<float>(x0), 0.f, static_cast<float>(x1 - x0), static_cast<float>(height)};
    sprite->pivot = {0.f, 0.f};
    sprite->textureWidth = static_cast<float>(width);
    return sprite;
}

// Returns nullptr both while loading and for a missing image, so a caller simply asks again. The
// pointer leads into spriteHash and belongs to the cache. The strip count of the request that
// starts the load holds for later ones too; their nSprites is not looked at.
const EventInfoSpriteCache::SpriteArray* EventInfoSpriteCache::getSprites(EventInfos& holder,
                                                                          const std::string& eventName,
                                                                          const std::string& urlEventName, int nSprites)
{
    std::map<std::string, bool>& available = spriteAvailableHash[eventName];
    if (auto known = available.find(urlEventName); known != available.end() && !known->second)
        return nullptr;
    if (!available.count(urlEventName))
    {
        const std::string error = checkSpriteAvailability(holder, eventName, urlEventName);
        available[urlEventName] = error.empty();
        if (!error.empty())
            return nullptr;
    }
    auto& byUrl = spriteHash[eventName];
    if (auto entry = byUrl.find(urlEventName); entry != byUrl.end())
        return entry->second ? &*entry->second : nullptr;
    // The empty entry marks the load as running and must be there before the routine starts:
    // further requests find it above and do not start a second load.
    byUrl[urlEventName] = std::nullopt;
    startRoutine(CreateSprites(eventName, urlEventName, nSprites));
    return nullptr;
}

void EventInfoSpriteCache::markMissing(const std::string& eventName, const std::string& urlEventName)
{
    spriteAvailableHash[eventName][urlEventName] = false;
    spriteHash[eventName][urlEventName] = std::nullopt;
}

// The names are taken by value because the routine lives on after getSprites has returned, when
// references to the caller's strings could be gone. Each way out must unregister the loader
// registered at the top, or the load would go on being counted.
engine::Routine EventInfoSpriteCache::CreateSprites(std::string eventName, std::string urlEventName, int nSprites)
{
    currentHolder().registerSpriteLoader();
    const std::string path = currentHolder().getProperty(eventName, urlEventName).value_or(std::string());
    // Tested again because getSprites keeps a positive answer for good, while the file or the
    // property may have changed since, and the holder here need not be the one getSprites was
    // given.
    if (!checkSpriteAvailability(currentHolder(), eventName, urlEventName).empty())
    {
        markMissing(eventName, urlEventName);
        currentHolder().unregisterSpriteLoader();
        co_return;
    }
    const std::string fileName = fileNameOf(path);
    co_await engine::seconds(kStartDelaySeconds);
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    const double started = engine::Time::realtimeSinceStartup();
    std::shared_ptr<engine::LocalImageLoad> load = engine::LocalImages::current().load(path);
    while (!load->isDone())
        co_await engine::nextFrame();
    const engine::LocalImage image = load->result();
    if (!image.ok)
    {
        ZylLogger::Error("EventInfoSpriteCache: the image of " + eventName + "/" + urlEventName +
                         " cannot be used: " + image.error);
        markMissing(eventName, urlEventName);
        currentHolder().unregisterSpriteLoader();
        co_return;
    }
    co_await engine::nextFrame();
    const int n = stripCount(image.width, nSprites);
    // Up to 4 strips, or a multiple of 5, take a frame each; other counts are cut in one go. So 4
    // strips spread over 4 frames and 10 over 10, while 7 are made without a pause.
    const bool framePerStrip = n <= 4 || n % 5 == 0;
    SpriteArray strips;
    for (int i = 0; i < n; ++i)
    {
        strips.push_back(strip(image.texturePath, fileName, image.width, image.height, i, n));
        if (framePerStrip)
            co_await engine::nextFrame();
    }
    ZylLogger::Fine("EventInfoSpriteCache: " + fileName + " loaded and cut into " + std::to_string(n) + " in " +
                    std::to_string(engine::Time::realtimeSinceStartup() - started) + " s");
    // Stored only once complete, so getSprites never hands out a half-filled array while the loop
    // above is waiting between strips.
    spriteHash[eventName][urlEventName] = std::move(strips);
    currentHolder().unregisterSpriteLoader();
}

std::optional<EventInfoSpriteCache::SpriteArray>
EventInfoSpriteCache::loadSpriteFromFile(const std::string& eventName, const std::string& urlEventName, int nSlices)
{
    EventInfos& holder = currentHolder();
    if (!checkSpriteAvailability(holder, eventName, urlEventName).empty())
        return std::nullopt;
    // The property can be dereferenced here because the check above has already turned away a
    // missing one.
    const std::string path = *holder.getProperty(eventName, urlEventName);
    const engine::LocalImage image = engine::LocalImages::current().loadNow(path);
    if (!image.ok)
        return std::nullopt;
    return cutAll(image, fileNameOf(path), nSlices);
}
