#pragma once
// Who asks for a rewarded video. The value's name is the placement reported to the ad SDK and to
// event tracking (RewardedVideoInterface::VideoRequestors names the same type).
#include <string>

enum class VideoRequestors : int
{
    X2Boost = 1,
    WelcomeBack = 2,
    SellManager = 3,
    Blockade = 4,
    FastForwardBoost = 5,
    CashBoost = 6,
    DonBonus = 7,
    TestAd = 8
};

/// The enumeration name ("X2Boost" for 1); the decimal value for a value outside the list.
std::string videoRequestorName(VideoRequestors requestor);
