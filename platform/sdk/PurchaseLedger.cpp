#include "platform/sdk/PurchaseLedger.h"
#include "platform/sdk/StandInFile.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform
{
namespace
{
using nlohmann::json;

json toJson(const Purchase& p)
{
    return {{"productId", p.productId},
            {"transactionId", p.transactionId},
            {"price", p.price.amount},
            {"currency", p.price.currency},
            {"priceText", p.price.text}};
}

Purchase fromJson(const json& j)
{
    return {
        j.at("productId").get<std::string>(), j.at("transactionId").get<std::string>(),
        Price{j.at("price").get<double>(), j.at("currency").get<std::string>(), j.at("priceText").get<std::string>()}};
}
} // namespace

PurchaseLedger::PurchaseLedger(std::filesystem::path file) : _file(std::move(file))
{
    load();
}

void PurchaseLedger::load()
{
    StandInFile::read(
        _file, "purchase store",
        [this](const json& root)
        {
            _serial = root.at("serial").get<uint64_t>();
            for (const json& p : root.at("pending"))
                _pending.push_back(fromJson(p));
            for (const json& p : root.at("owned"))
            {
                Purchase purchase = fromJson(p);
                _owned[purchase.productId] = purchase;
            }
        },
        [this]
        {
            _serial = 0;
            _pending.clear();
            _owned.clear();
        });
}

void PurchaseLedger::save() const
{
    if (_file.empty())
        return;
    json root{{"serial", _serial}, {"pending", json::array()}, {"owned", json::array()}};
    for (const Purchase& p : _pending)
        root["pending"].push_back(toJson(p));
    for (const auto& [id, p] : _owned)
        root["owned"].push_back(toJson(p));
    StandInFile::write(_file, root.dump(2), "purchase store", _writeFailing);
}

Purchase PurchaseLedger::record(const std::string& productId, const Price& price, bool oneTime, int64_t utcTicks)
{
    // The serial keeps ids apart on one data folder; the time keeps them apart after a lost file.
    ++_serial;
    Purchase purchase{productId, "TX-" + std::to_string(utcTicks) + "-" + std::to_string(_serial), price};
    _pending.push_back(purchase);
    if (oneTime)
        _owned[productId] = purchase;
    save();
    return purchase;
}

bool PurchaseLedger::confirm(const std::string& transactionId)
{
    const auto removed = std::erase_if(_pending, [&](const Purchase& p) { return p.transactionId == transactionId; });
    if (removed > 0)
        save();
    return removed > 0;
}

bool PurchaseLedger::hasPending(const std::string& productId) const
{
    return std::any_of(_pending.begin(), _pending.end(), [&](const Purchase& p) { return p.productId == productId; });
}

} // namespace platform
