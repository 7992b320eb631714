#pragma once
// A player as friends see it: display name, portrait, the idle cash per second of each city and the
// last unlocked business. The record of the own profile, of every friend and of the Player file.
#include "game/foundation/IdleNumber.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>

class RecordValidator;

struct PlayerProfile
{
    /// The portraits are 0 ("None") to 7.
    static constexpr int32_t kLastPictureIndex = 7;
    static constexpr int32_t kDefaultPictureIndex = 1;
    static constexpr const char* kDefaultSceneId = "A1";

    std::string name;
    int32_t pictureIndex = 0;
    double newYorkIdleCash = 0.0;
    double chicagoIdleCash = 0.0;
    double hollywoodIdleCash = 0.0;
    double lasVegasIdleCash = 0.0;
    std::string sceneIdLastUnlockedLocation;

    PlayerProfile() = default;
    /// Keeps the double of each cash value.
    PlayerProfile(std::string userName, int32_t picture, const IdleNumber& newYork, const IdleNumber& chicago,
                  const IdleNumber& hollywood, const IdleNumber& lasVegas, std::string sceneId);

    /// Read from a file or a server: a portrait outside 0 to 7 becomes portrait 1, the cash values
    /// money, a scene id that names no business `noBusiness` (the own profile's "A1"; a friend's
    /// none, which draws no business); each change reported to `check` under `member`.
    void bringIntoRange(RecordValidator& check, const std::string& member,
                        const std::string& noBusiness = kDefaultSceneId);

    RAVELWICK_RECORD(PlayerProfile, name, pictureIndex, newYorkIdleCash, chicagoIdleCash, hollywoodIdleCash,
                     lasVegasIdleCash, sceneIdLastUnlockedLocation)
};
