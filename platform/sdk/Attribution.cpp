#include "platform/sdk/Attribution.h"

#include "engine/core/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform
{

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
    std::ifstream in(_file);
    std::string line;
    while (std::getline(in, line))
    {
        // A torn last line (a crash while appending) is skipped, not fatal.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("transactionId") && j["transactionId"].is_string())
            _transactions.insert(j["transactionId"].get<std::string>());
    }
}

Attribution::TrackResult Attribution::trackEvent(const AttributionEvent& event)
{
    const bool badRevenue = event.revenue && (event.currency.empty() || !(*event.revenue >= 0.0));
    if (event.token.empty() || badRevenue)
    {
        engine::Log::warning(
            "attribution: event refused: " +
            std::string(event.token.empty() ? "no event token" : "revenue needs an amount >= 0 and a currency"));
        return TrackResult::Invalid;
    }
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

void Attribution::append(const std::string& line)
{
    if (_file.empty())
    {
        engine::Log::debug("attribution: " + line);
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    std::ofstream out(_file, std::ios::app);
    out << line << '\n';
    if (!out.flush())
        engine::Log::error(std::string("attribution: could not write ") + kFileName);
}

} // namespace platform
