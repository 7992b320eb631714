/*
 * Builds a player's profile from live game values and repairs one that was read from outside.
 */
#include "game/online/PlayerProfile.h"

#include "game/foundation/RecordValidator.h"
#include "game/foundation/SaveFileType.h"

// Nothing is checked here, not even the portrait; bringIntoRange has to be called for that.
PlayerProfile::PlayerProfile(std::string userName, int32_t picture, const IdleNumber& newYork,
                             const IdleNumber& chicago, const IdleNumber& hollywood, const IdleNumber& lasVegas,
                             std::string sceneId)
    : name(std::move(userName)), pictureIndex(picture), newYorkIdleCash(newYork.getValue()),
      chicagoIdleCash(chicago.getValue()), hollywoodIdleCash(hollywood.getValue()),
      lasVegasIdleCash(lasVegas.getValue()), sceneIdLastUnlockedLocation(std::move(sceneId))
{
}

void PlayerProfile::bringIntoRange(RecordValidator& check, const std::string& member, const std::string& noBusiness)
{
    // 0 and 7 are kept, while -1 and 8 both become 1. The change is reported before the
    // assignment, while the old number is still there.
    if (pictureIndex < 0 || pictureIndex > kLastPictureIndex)
    {
        check.changed(member + " pictureIndex", std::to_string(pictureIndex), std::to_string(kDefaultPictureIndex));
        pictureIndex = kDefaultPictureIndex;
    }
    check.money(member + " newYorkIdleCash", newYorkIdleCash);
    check.money(member + " chicagoIdleCash", chicagoIdleCash);
    check.money(member + " hollywoodIdleCash", hollywoodIdleCash);
    check.money(member + " lasVegasIdleCash", lasVegasIdleCash);
    // The replacement itself is let through first; otherwise a friend's empty id, which need not
    // name a scene, could be reported as a change on each read.
    if (sceneIdLastUnlockedLocation != noBusiness &&
        !SaveFileTypes::isSceneType(SaveFileTypes::fromName(sceneIdLastUnlockedLocation)))
    {
        check.changed(member + " sceneIdLastUnlockedLocation", "no business id", "\"" + noBusiness + "\"");
        sceneIdLastUnlockedLocation = noBusiness;
    }
}
