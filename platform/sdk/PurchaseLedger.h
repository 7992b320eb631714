#pragma once
// What the store keeps about this player outside the game: the one-time products owned, the
// purchases not yet confirmed by the game, and the counter that makes transaction ids unique. Kept
// in one file of the data folder, written atomically after every change; without a data folder it
// lives in memory only.
#include "platform/sdk/PurchaseTypes.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace platform
{

class PurchaseLedger
{
public:
    static constexpr const char* kFileName = "sdk-store.json";

    /// Reads `file` when it exists; a file that cannot be read is logged and the ledger starts empty.
    explicit PurchaseLedger(std::filesystem::path file);

    /// Records a completed purchase under a transaction id never handed out before on this data
    /// folder: pending until confirmed, and owned from now on when `oneTime`.
    Purchase record(const std::string& productId, const Price& price, bool oneTime, int64_t utcTicks);
    /// Removes the pending purchase; false when no pending purchase has that id.
    bool confirm(const std::string& transactionId);

    bool owns(const std::string& productId) const { return _owned.count(productId) > 0; }
    bool hasPending(const std::string& productId) const;
    const std::vector<Purchase>& pending() const { return _pending; }
    const std::map<std::string, Purchase>& owned() const { return _owned; }

private:
    void load();
    void save() const;

    std::filesystem::path _file;
    mutable bool _writeFailing = false;
    uint64_t _serial = 0;
    std::vector<Purchase> _pending;
    std::map<std::string, Purchase> _owned;
};

} // namespace platform
