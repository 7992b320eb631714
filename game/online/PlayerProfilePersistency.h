#pragma once
// The Player file ("PlayerProfile"): the own profile, the uploaded flag, the invited count, the
// referral rewards collected and the friend list, under those keys in that order. A damaged file
// is read from its previous generation; when neither reads the controller starts afresh (logged).
// Every value read is brought into range.
#include "game/online/PlayerProfile.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <vector>

class PlayerProfileController;

class PlayerProfilePersistency
{
public:
    struct PlayerSaveData
    {
        PlayerProfile playerProfile;
        bool playerProfileUploaded = false;
        int32_t playersInvited = 0;
        int32_t amountOfRefferalRewardsCollected = 0;
        std::vector<PlayerProfile> friendList;
        RAVELWICK_RECORD(PlayerSaveData, playerProfile, playerProfileUploaded, playersInvited,
                         amountOfRefferalRewardsCollected, friendList)
    };

    /// The referral rewards there are.
    static constexpr int32_t kReferralRewards = 8;

    /// Copies the file's values into the controller when the file exists and reads; true then.
    static bool loadFromJSONs(PlayerProfileController& controller);
    /// Writes the controller's values; nothing while it has no own profile.
    static void saveToJSONS(PlayerProfileController& controller);

private:
    static void bringIntoRange(PlayerSaveData& data);
};
