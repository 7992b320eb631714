/*
 * Carries the own profile, its counters and the friend list between the controller's members and
 * one save record. Loading fills the controller only after the file was found, read and brought
 * into range, so an earlier failure leaves its members as they were. Saving copies the same five
 * values back out.
 */
#include "game/online/PlayerProfilePersistency.h"

#include "game/foundation/RecordValidator.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/PlayerProfileController.h"

#include <limits>

bool PlayerProfilePersistency::loadFromJSONs(PlayerProfileController& controller)
{
    SaveLoadManager* saves = controller.getSaveLoadManager();
    if (!saves || !saves->JsonOrEncryptedFileExists(SaveFileType::Player))
        return false;
    SaveFileRecord<PlayerSaveData> file = saves->LoadFromJSon<PlayerSaveData>(SaveFileType::Player);
    if (!file.loaded())
    {
        ZylLogger::Warning("PlayerProfilePersistency: the player file did not read (" + file.error +
                           "); starting without a profile");
        return false;
    }
    PlayerSaveData& data = file.record;
    bringIntoRange(data);
    // The profile and the friend list are moved out of the local record, so neither may be read
    // from data after this. From here on the controller has a profile, which is what saveToJSONS
    // tests before it writes.
    controller._playerProfile = std::move(data.playerProfile);
    controller.playerProfileUploaded = data.playerProfileUploaded;
    controller.amountOfInvitedPlayers = data.playersInvited;
    controller.amountOfRefferalRewardsCollected = data.amountOfRefferalRewardsCollected;
    controller._friendList = std::move(data.friendList);
    return true;
}

void PlayerProfilePersistency::saveToJSONS(PlayerProfileController& controller)
{
    SaveLoadManager* saves = controller.getSaveLoadManager();
    if (!saves || !controller._playerProfile)
        return;
    // These initializers are positional and must follow the field order of PlayerSaveData. The two
    // neighbouring int32_t counts would swap without a compile error.
    saves->SaveToJSon(SaveFileType::Player,
                      PlayerSaveData{*controller._playerProfile, controller.playerProfileUploaded,
                                     controller.amountOfInvitedPlayers, controller.amountOfRefferalRewardsCollected,
                                     controller._friendList});
}

void PlayerProfilePersistency::bringIntoRange(PlayerSaveData& data)
{
    RecordValidator check("Player");
    data.playerProfile.bringIntoRange(check, "playerProfile");
    for (PlayerProfile& friendProfile : data.friendList)
        friendProfile.bringIntoRange(check, "friendList", "");
    check.level("playersInvited", data.playersInvited, std::numeric_limits<int32_t>::max());
    // Bounded by the eight rewards there are, while the invited count is bounded only by its type.
    check.level("amountOfRefferalRewardsCollected", data.amountOfRefferalRewardsCollected, kReferralRewards);
}
