#include "platform/device/AdvertisingIdService.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "platform/device/DataFolder.h"

#include <cctype>
#include <cstdio>
#include <random>

namespace platform
{

AdvertisingIdService::AdvertisingIdService(std::filesystem::path folder) : _folder(std::move(folder)) {}

AdvertisingIdService& AdvertisingIdService::of(engine::Engine& engine)
{
    if (auto* service = engine.module<AdvertisingIdService>())
        return *service;
    const auto& dataDir = engine.options().dataDir;
    return engine.addModule<AdvertisingIdService>(dataDir.empty() ? DataFolder::path() : dataDir);
}

void AdvertisingIdService::request(Callback callback)
{
    _pending.push_back(std::move(callback));
}

void AdvertisingIdService::beginFrame()
{
    answerPending();
}

void AdvertisingIdService::onQuit()
{
    answerPending();
}

void AdvertisingIdService::answerPending()
{
    // Callbacks may ask again: those requests wait for the next frame.
    std::vector<Callback> callbacks;
    callbacks.swap(_pending);
    for (auto& callback : callbacks)
        if (callback)
            callback(answer());
}

const AdvertisingIdAnswer& AdvertisingIdService::answer()
{
    if (_answer)
        return *_answer;
    AdvertisingIdAnswer made;
    if (_folder.empty())
    {
        made.advertisingId = makeUuid();
        return _answer.emplace(std::move(made));
    }
    const auto file = _folder / kFileName;
    // A damaged id, or anything but a file in its place, is moved aside so the new id can be kept.
    const auto check = [](const std::string& text) { return isUuid(text) ? std::string() : "not an id"; };
    if (const engine::FileRead kept = engine::AtomicFile::readGenerations(file, check); kept.loaded())
    {
        made.advertisingId = kept.content;
        return _answer.emplace(std::move(made));
    }
    made.advertisingId = makeUuid();
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (!engine::AtomicFile::write(file, made.advertisingId))
        made.error = "the advertising id could not be kept in the data folder";
    return _answer.emplace(std::move(made));
}

bool AdvertisingIdService::isUuid(std::string_view text)
{
    if (text.size() != 36)
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

std::string AdvertisingIdService::makeUuid()
{
    std::random_device device;
    const auto random64 = [&] { return (static_cast<uint64_t>(device()) << 32) | device(); };
    const uint64_t high = (random64() & ~0xF000ULL) | 0x4000ULL;                       // version 4
    const uint64_t low = (random64() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL; // RFC 4122 variant
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return text;
}

} // namespace platform
