#pragma once
// The Payments stream: its name and the record's JSON body, members in the stream's key order.
#include "game/foundation/PaymentsDataForm.h"
#include "game/online/TrackedSessionValues.h"

#include <string>

class PaymentsEventTracking
{
public:
    static constexpr const char* dataStreamName = "PaymentsEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    /// The price with exactly two decimals (0.99, 5.00).
    static std::string createPaymentsJSONString(const TrackedSessionValues& s, const PaymentsDataForm& record);
};
