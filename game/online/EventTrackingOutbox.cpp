/*
 * Queues tracking records in a deque that is mirrored to a file, and posts them to the gateway
 * until an answer settles them. add() appends a record and sends it at once, outside the chain.
 * resend() starts a chain in which answered() sends the next record after a success or a refusal,
 * while a failure worth repeating ends the chain until the timer in endFrame() or another resend()
 * call. Changes set _dirty, and flush() does the writing. An answer is matched to its record by
 * id, because the record may be dropped while its request is out.
 */
#include "game/online/EventTrackingOutbox.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/foundation/SaveFileStore.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/FormBase.h"
#include "platform/net/HttpClient.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace
{
constexpr const char* kStreamSuffix = "EventTrackingStreamRavelwick";
constexpr const char* kBodyStart = "{\"Data\":{";
constexpr size_t kLongestStreamName = 64;

// A kept record as the file may hold it: a stream name of the gateway and a tracking body.
bool wellFormed(const nlohmann::json& record)
{
    // Both members are tested before operator[] is used, since on a const json object that
    // operator requires the key to exist.
    if (!record.is_object() || !record.contains("stream") || !record.contains("body"))
        return false;
    const nlohmann::json& stream = record["stream"];
    const nlohmann::json& body = record["body"];
    if (!stream.is_string() || !body.is_string())
        return false;
    const std::string& name = stream.get_ref<const std::string&>();
    return name.size() <= kLongestStreamName && name.ends_with(kStreamSuffix) &&
           body.get_ref<const std::string&>().starts_with(kBodyStart);
}

// Gives the reason a text is not accepted, or empty text when it holds a "records" array. Parsing
// runs with exceptions off, so broken JSON becomes a discarded value that fails is_object().
// load() counts on this check when it indexes "records".
std::string refusal(const std::string& text)
{
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("records") || !document["records"].is_array())
        return "not an outbox of tracking records";
    return {};
}
} // namespace

EventTrackingOutbox& EventTrackingOutbox::get()
{
    engine::Engine& engine = engine::Engine::current();
    EventTrackingOutbox* outbox = engine.module<EventTrackingOutbox>();
    if (!outbox)
        outbox = &engine.addModule<EventTrackingOutbox>();
    // load() sets _loaded before it reads, so a file that cannot be read is not tried again on
    // each call.
    if (!outbox->_loaded)
        outbox->load();
    return *outbox;
}

EventTrackingOutbox::EventTrackingOutbox()
{
    // Starts the resend timer at creation, so the first timed resend comes 60 seconds later and
    // not in the first frame.
    _lastResend = engine::Time::unscaledTime();
}

EventTrackingOutbox::~EventTrackingOutbox()
{
    _alive.reset();
}

std::string EventTrackingOutbox::gatewayUrl()
{
    return platform::Settings::current().getString(platform::SettingKey::kTrackingGatewayUrl);
}

std::string EventTrackingOutbox::path() const
{
    return (std::filesystem::path(SaveLoadManager::dataFolder()) / kFileName).string();
}

std::shared_ptr<platform::HttpRequest> EventTrackingOutbox::post(const std::string& stream, std::string body,
                                                                 platform::HttpCallback done)
{
    const std::string gateway = gatewayUrl();
    // A null result means that nothing was sent and that done will not be called; send() then
    // leaves the record waiting.
    if (gateway.empty() || !ServerIdentity::stored())
        return nullptr;
    auto request =
        FormBase::createPostWebRequest(gateway + stream, std::move(body),
                                       {{"userId", ServerIdentity::userId()}, {"secret", ServerIdentity::secret()}});
    return platform::HttpClient::instance().send(request, std::move(done));
}

bool EventTrackingOutbox::worthResending(const platform::HttpRequest& request)
{
    // Outcomes other than Success and HttpError count as worth resending, and that includes
    // Cancelled, so a request cut off at quit keeps its record. For an HttpError the status
    // decides: 503 is sent again, 404 is not.
    if (request.outcome() != platform::HttpOutcome::HttpError)
        return request.outcome() != platform::HttpOutcome::Success;
    const int64_t status = request.statusCode();
    return status == 408 || status == 429 || status >= 500;
}

void EventTrackingOutbox::add(std::string stream, std::string body)
{
    if (gatewayUrl().empty())
        return; // no gateway: nothing is sent and nothing kept
    // Room is made before the push, so the deque does not grow past kMostRecords. The record
    // dropped may be in flight.
    if (_entries.size() >= kMostRecords)
        dropOldest();
    _entries.push_back({_nextId++, std::move(stream), std::move(body), false});
    _dirty = true; // written at the end of this frame, while the request is on its way
    send(_entries.back(), false);
}

void EventTrackingOutbox::resend()
{
    if (_chainRunning)
        return;
    // Set even when nothing can be sent, for example without an identity; otherwise endFrame()
    // would try again in every frame once the 60 seconds had passed.
    _lastResend = engine::Time::unscaledTime();
    // Records in flight are skipped, so one that add() has just posted is not posted a second
    // time.
    const auto waiting = std::find_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.inFlight; });
    if (waiting != _entries.end())
        send(*waiting, true);
}

void EventTrackingOutbox::send(Entry& entry, bool chain)
{
    const uint64_t id = entry.id;
    // The callback holds a raw this, so it tests this weak pointer before touching the outbox; the
    // destructor resets _alive to make it expire.
    std::weak_ptr<bool> alive = _alive;
    auto request = post(entry.stream, entry.body,
                        [this, alive, id, chain](const platform::HttpRequest& answer)
                        {
                            if (!alive.expired())
                                answered(id, chain, answer);
                        });
    if (!request)
        return;
    entry.inFlight = true;
    // Or-ed, so that a direct send from add() during a chain does not clear the flag and let a
    // second chain start beside the first.
    _chainRunning = _chainRunning || chain;
}

void EventTrackingOutbox::answered(uint64_t id, bool chain, const platform::HttpRequest& request)
{
    // Cleared before the lookup: if the record was dropped meanwhile, the early return below would
    // otherwise leave the flag set and block every later resend().
    if (chain)
        _chainRunning = false;
    Entry* entry = find(id);
    if (!entry)
        return; // dropped meanwhile (the outbox was full)
    entry->inFlight = false;
    if (request.succeeded())
    {
        if (_failures > 0)
            ZylLogger::Info("Event requests go through again after " + std::to_string(_failures) + " failures");
        _failures = 0;
        remove(id);
    }
    else if (worthResending(request))
    {
        noteFailure(entry->stream, request);
        // Returning here skips the resend() at the end, which would otherwise post the same oldest
        // record again at once.
        return; // kept; the next session start or the timer sends it again
    }
    else
    {
        // Logged before remove(), which destroys the entry whose stream is read here.
        ZylLogger::Error("Event request refused for " + entry->stream + ", with error = " + request.error() +
                         "; the record is dropped");
        remove(id);
    }
    if (chain)
        resend();
}

// A request cancelled because the app quits is no failure of the gateway: it is kept in silence.
void EventTrackingOutbox::noteFailure(const std::string& stream, const platform::HttpRequest& request)
{
    if (request.outcome() == platform::HttpOutcome::Cancelled)
        return;
    // With three failures in a row the first logs this error, the other two are just counted, and
    // the next success reports 3 and resets the count.
    if (_failures++ == 0)
        ZylLogger::Error("Event request failed for " + stream + ", with error = " + request.error() +
                         "; the record is kept and sent again");
}

EventTrackingOutbox::Entry* EventTrackingOutbox::find(uint64_t id)
{
    const auto found = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
    return found == _entries.end() ? nullptr : &*found;
}

void EventTrackingOutbox::remove(uint64_t id)
{
    std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
    _dirty = true;
    // If five records are added while 1000 are kept, the first drop warns and the count reaches 5;
    // the next removal leaves 999, reports the 5 and starts the count anew.
    if (_droppedWhileFull > 0 && _entries.size() < kMostRecords)
    {
        ZylLogger::Warning("EventTrackingOutbox: " + std::to_string(_droppedWhileFull) +
                           " records were dropped while it was full");
        _droppedWhileFull = 0;
    }
}

void EventTrackingOutbox::dropOldest()
{
    if (_droppedWhileFull++ == 0)
        ZylLogger::Warning("EventTrackingOutbox: " + std::to_string(kMostRecords) +
                           " records are kept; the oldest is dropped");
    _entries.pop_front();
    _dirty = true;
}

void EventTrackingOutbox::endFrame()
{
    flush();
    if (!_entries.empty() && engine::Time::unscaledTime() - _lastResend >= kResendSeconds)
        resend();
}

void EventTrackingOutbox::onPause(bool paused)
{
    if (paused)
        flush();
}

void EventTrackingOutbox::flush()
{
    if (_dirty)
        write();
}

void EventTrackingOutbox::write()
{
    // Neither the id nor inFlight is saved: after a restart a record that was in flight is waiting
    // again under a new id.
    nlohmann::json records = nlohmann::json::array();
    for (const Entry& entry : _entries)
        records.push_back({{"stream", entry.stream}, {"body", entry.body}});
    const std::string text = nlohmann::json{{"records", records}}.dump();
    // After a failed write _dirty stays set, so the next endFrame() tries again.
    if (SaveFileStore::write(path(), text, true) == SaveWriteStatus::Written)
        _dirty = false;
}

void EventTrackingOutbox::load()
{
    _loaded = true;
    const SaveFileText file = SaveFileStore::read(path(), &refusal);
    if (file.status == SaveReadStatus::Damaged)
        ZylLogger::Error("EventTrackingOutbox: the file does not read (" + file.error + "); no record is kept");
    if (!file.loaded())
        return;
    const nlohmann::json document = nlohmann::json::parse(file.text, nullptr, false);
    size_t refused = 0;
    for (const nlohmann::json& record : document["records"])
    {
        if (!wellFormed(record))
        {
            ++refused;
            continue;
        }
        _entries.push_back({_nextId++, record["stream"], record["body"], false});
    }
    if (refused > 0)
        ZylLogger::Warning("EventTrackingOutbox: " + std::to_string(refused) +
                           " records that are no tracking record were dropped");
    if (_entries.size() > kMostRecords)
    {
        ZylLogger::Warning("EventTrackingOutbox: " + std::to_string(_entries.size() - kMostRecords) +
                           " records past the " + std::to_string(kMostRecords) + " newest were dropped");
        // The newest records are at the back, so the cut is made at the front: of 1003 loaded
        // records the first 3 go.
        _entries.erase(_entries.begin(), _entries.end() - static_cast<long>(kMostRecords));
    }
    _dirty = refused > 0;
}
