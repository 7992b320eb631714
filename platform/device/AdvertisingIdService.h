#pragma once
// The device's advertising identifier. This desktop has no advertising service, so the id is a
// random UUID made on first use and kept in the file "advertising_id" in the data folder: it stays
// the same for every later run on that folder. As on the phone the answer is asynchronous: a
// request is answered at the start of the next frame, always, also when the id could not be kept
// (the answer then carries the id of this run and the error).
#include "engine/core/EngineModule.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Engine;
}

namespace platform
{

struct AdvertisingIdAnswer
{
    std::string advertisingId;
    bool trackingEnabled = true;
    std::string error; // empty on success
};

class AdvertisingIdService : public engine::EngineModule
{
public:
    using Callback = std::function<void(const AdvertisingIdAnswer&)>;
    static constexpr const char* kFileName = "advertising_id";

    /// Keeps the id in `folder`; an empty folder keeps it in memory for this service only.
    explicit AdvertisingIdService(std::filesystem::path folder);

    void request(Callback callback);

    /// The service of the engine, added on first use with the engine's data folder (or the app's
    /// data folder when the engine keeps no files).
    static AdvertisingIdService& of(engine::Engine& engine);

    static bool isUuid(std::string_view text);
    /// A new random (version 4) UUID in its standard text form.
    static std::string makeUuid();

    void beginFrame() override;
    /// Pending requests are answered before the app quits.
    void onQuit() override;

private:
    const AdvertisingIdAnswer& answer();
    void answerPending();

    std::filesystem::path _folder;
    std::optional<AdvertisingIdAnswer> _answer;
    std::vector<Callback> _pending;
};

} // namespace platform
