#pragma once
// Value types of the purchase store: products, prices, purchases and their outcomes.
#include <string>
#include <vector>

namespace platform
{

enum class ProductKind
{
    /// Can be bought again once the game has confirmed the previous purchase.
    Consumable,
    /// Bought once and owned for good; restore() delivers it again.
    OneTime
};

struct ProductDefinition
{
    std::string id;
    ProductKind kind = ProductKind::Consumable;
};

struct Price
{
    double amount = 0.0;
    /// ISO 4217 code, e.g. "EUR".
    std::string currency;
    /// The price as the store shows it in the local currency, e.g. "0,99 €".
    std::string text;
};

struct Product
{
    ProductDefinition definition;
    Price price;
};

/// A completed purchase as the store hands it to the game.
struct Purchase
{
    std::string productId;
    std::string transactionId;
    Price price;
};

enum class PurchaseStatus
{
    Success,
    Cancelled,
    Failed
};

struct PurchaseOutcome
{
    PurchaseStatus status = PurchaseStatus::Failed;
    std::string productId;
    /// Filled on success.
    Purchase purchase;
    /// Why a purchase was cancelled or failed.
    std::string reason;
    /// A success delivered again: an unconfirmed purchase at start-up, or a restored one-time product.
    bool redelivered = false;
};

} // namespace platform
