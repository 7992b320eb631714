#pragma once
// The figures of a payment tracking record: a new payment id, the store's transaction id, whether
// the product was offered on its own panel, and the purchase. The tracking subsystem adds its
// session figures when it sends the record.
#include "game/foundation/InAppPurchase.h"

#include <string>

struct PaymentsDataForm
{
    std::string paymentId;
    std::string transactionId;
    bool offered = false;
    InAppPurchase purchase;
};
