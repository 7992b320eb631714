/*
 * Checks each event, drops transaction ids it has seen and appends the rest as JSON lines. The
 * same file is read back at construction to refill the set of ids, which is how a repeat is
 * recognised after a restart. Events without a transaction id are never treated as repeats.
 */
#include "platform/sdk/Attribution.h"
#include "platform/sdk/StandInFile.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

namespace platform
{

// The load needs _file, which the initializer list has set by the time the body runs.
Attribution::Attribution() : _file(dataFile(kFileName))
{
    loadTrackedTransactions();
}

Attribution& Attribution::instance()
{
    return instanceOf<Attribution>();
}

void Attribution::loadTrackedTransactions()
{
    if (_file.empty())
        return;
    // A regular file only: a link, a pipe or a folder in its place reads as no transactions.
    std::istringstream in(engine::AtomicFile::read(_file).value_or(std::string()));
    std::string line;
    while (std::getline(in, line))
    {
        // A torn last line (a crash while appending) is skipped, not fatal.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        // With exceptions switched off, a line that does not parse yields a discarded value, for
        // which is_object() is false. The is_string() test keeps get() from throwing on an id of
        // another type.
        if (j.is_object() && j.contains("transactionId") && j["transactionId"].is_string())
            _transactions.insert(j["transactionId"].get<std::string>());
    }
}

Attribution::TrackResult Attribution::trackEvent(const AttributionEvent& event)
{
    // Written as a negated >= so that NaN is refused too; a plain "< 0" would let it through. An
    // amount of 0 is accepted.
    const bool badRevenue = event.revenue && (event.currency.empty() || !(*event.revenue >= 0.0));
    if (event.token.empty() || badRevenue)
    {
        engine::Log::warning(
            "attribution: event refused: " +
            std::string(event.token.empty() ? "no event token" : "revenue needs an amount >= 0 and a currency"));
        return TrackResult::Invalid;
    }
    // One insert both looks up and records the id. It comes after the validity check, so a refused
    // event does not use up its id and can be sent again corrected.
    if (!event.transactionId.empty() && !_transactions.insert(event.transactionId).second)
    {
        engine::Log::info("attribution: transaction " + event.transactionId + " already tracked");
        return TrackResult::Duplicate;
    }
    nlohmann::json j{{"token", event.token}, {"time", owner().clock().utcNowTicks()}};
    if (event.revenue)
    {
        j["revenue"] = *event.revenue;
        j["currency"] = event.currency;
    }
    if (!event.transactionId.empty())
        j["transactionId"] = event.transactionId;
    append(j.dump());
    return TrackResult::Tracked;
}

// Without a data file the line goes to the debug log instead. The failure flag is set by the first
// failed write, which logs the error; later failures stay silent until a write succeeds and clears
// it.
void Attribution::append(const std::string& line)
{
    if (_file.empty())
    {
        engine::Log::debug("attribution: " + line);
        return;
    }
    // Said once while appending keeps failing.
    if (StandInFile::append(_file, line))
        _appendFailing = false;
    else if (!std::exchange(_appendFailing, true))
        engine::Log::error(std::string("attribution: could not write ") + kFileName);
}

} // namespace platform
