/*
 * Turns a requestor into its reporting text through a switch without a default case, which lets
 * compilers warn when a new enumerator has no name here.
 */
#include "game/foundation/VideoRequestors.h"

std::string videoRequestorName(VideoRequestors requestor)
{
    switch (requestor)
    {
    case VideoRequestors::X2Boost:
        return "X2Boost";
    case VideoRequestors::WelcomeBack:
        return "WelcomeBack";
    case VideoRequestors::SellManager:
        return "SellManager";
    case VideoRequestors::Blockade:
        return "Blockade";
    case VideoRequestors::FastForwardBoost:
        return "FastForwardBoost";
    case VideoRequestors::CashBoost:
        return "CashBoost";
    case VideoRequestors::DonBonus:
        return "DonBonus";
    case VideoRequestors::TestAd:
        return "TestAd";
    }
    // Reached by a number cast into the type, such as 9, which gives "9".
    return std::to_string(static_cast<int>(requestor));
}
