#pragma once
// The records on their way to the tracking gateway, one outbox per process. A record is kept in the
// enciphered file "EventTrackingOutbox.dat" (written at the end of the frame that changed it, and at
// pause and quit) and leaves on a success; a network
// error, timeout, 408, 429 or 5xx keeps it, and kept records go again oldest first, one at a time,
// at each session start and every 60 s; any other refusal drops it. Nothing is sent without a stored
// identity or a gateway, and without a gateway nothing is kept. At most kMostRecords are kept (the
// oldest go, logged). The file is not a save file: it is neither uploaded nor restored.
#include "engine/core/EngineModule.h"
#include "platform/net/HttpTypes.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace platform
{
class HttpRequest;
}

class EventTrackingOutbox : public engine::EngineModule
{
public:
    static constexpr size_t kMostRecords = 1000;
    static constexpr double kResendSeconds = 60.0;
    /// The plain name; the file written is its enciphered twin "EventTrackingOutbox.dat".
    static constexpr const char* kFileName = "EventTrackingOutbox.json";

    struct Entry
    {
        uint64_t id = 0;
        std::string stream;
        std::string body;
        bool inFlight = false;
    };

    /// The outbox of the running engine, read from its file on first use.
    static EventTrackingOutbox& get();
    EventTrackingOutbox();
    ~EventTrackingOutbox() override;

    /// The gateway's base URL (the setting trackingGatewayUrl); empty: none.
    static std::string gatewayUrl();
    /// A JSON POST of the body to the stream with the stored identity's headers; none when no
    /// gateway or no identity is there.
    static std::shared_ptr<platform::HttpRequest> post(const std::string& stream, std::string body,
                                                       platform::HttpCallback done);
    /// Whether an answer lets a kept record go again (network error, timeout, 408, 429, 5xx).
    static bool worthResending(const platform::HttpRequest& request);

    /// Keeps the record and sends it now when it can.
    void add(std::string stream, std::string body);
    /// Starts sending the kept records oldest first, one at a time, unless that runs already.
    void resend();
    size_t size() const { return _entries.size(); }
    const std::deque<Entry>& entries() const { return _entries; }
    /// Writes the file when it changed since the last write.
    void flush();

    void endFrame() override;
    void onPause(bool paused) override;
    void onQuit() override { flush(); }

private:
    void load();
    void write();
    void send(Entry& entry, bool chain);
    void answered(uint64_t id, bool chain, const platform::HttpRequest& request);
    Entry* find(uint64_t id);
    void remove(uint64_t id);
    void dropOldest();
    void noteFailure(const std::string& stream, const platform::HttpRequest& request);
    std::string path() const;

    std::deque<Entry> _entries;
    uint64_t _nextId = 1;
    bool _loaded = false;
    bool _dirty = false;
    bool _chainRunning = false;
    double _lastResend = 0.0;
    /// Failures since the last success: the first is logged, the count when they stop.
    int _failures = 0;
    size_t _droppedWhileFull = 0;
    /// Answers that come after the outbox is gone (at the engine's end) find this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
