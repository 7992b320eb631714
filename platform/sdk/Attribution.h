#pragma once
// Stand-in of the install-attribution SDK: tracks named events (a token) and revenue, and answers
// the install's attribution. Every accepted event is appended to a file of the data folder, one
// JSON object per line. As the SDK does, a revenue event whose transaction id was tracked before is
// dropped, so a purchase delivered again is not counted twice.
#include "platform/sdk/SdkModule.h"

#include <optional>
#include <set>
#include <string>

namespace platform
{

struct AttributionEvent
{
    std::string token;
    std::optional<double> revenue;
    /// ISO 4217 code of the revenue.
    std::string currency;
    /// Optional; set for purchases.
    std::string transactionId;
};

/// Where the install came from, as the attribution service knows it.
struct InstallAttribution
{
    std::string trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel, adid, costType;
    /// Absent when the network reports no cost.
    std::optional<double> costAmount;
    std::string costCurrency;
};

class Attribution : public SdkModule
{
public:
    static constexpr const char* kFileName = "sdk-attribution.jsonl";

    enum class TrackResult
    {
        Tracked,
        /// Empty token, or revenue without a currency or below 0.
        Invalid,
        /// A transaction id that was tracked before.
        Duplicate
    };

    Attribution();
    static Attribution& instance();

    TrackResult trackEvent(const AttributionEvent& event);
    TrackResult trackEvent(const std::string& token) { return trackEvent(AttributionEvent{token, {}, {}, {}}); }
    TrackResult trackRevenue(const std::string& token, double amount, const std::string& currency,
                             const std::string& transactionId = {})
    {
        return trackEvent(AttributionEvent{token, amount, currency, transactionId});
    }
    /// The install's attribution; none for an organic install or while it is not known.
    std::optional<InstallAttribution> attribution() const { return _attribution; }

    // --- Test hooks ---
    void scriptAttribution(std::optional<InstallAttribution> attribution) { _attribution = std::move(attribution); }

private:
    void loadTrackedTransactions();
    void append(const std::string& line);

    std::filesystem::path _file;
    bool _appendFailing = false;
    std::set<std::string> _transactions;
    std::optional<InstallAttribution> _attribution;
};

} // namespace platform
