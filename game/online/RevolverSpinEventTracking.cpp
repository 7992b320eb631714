/*
 * Turns the session values and one roulette record into a JSON string; the rewards become array
 * text first, which is then set into the body as it is.
 */
#include "game/online/RevolverSpinEventTracking.h"

#include "game/online/TrackingBody.h"

std::string RevolverSpinEventTracking::createArrayString(const std::vector<SavedSpinReward>& rewards)
{
    std::string text = "[";
    for (size_t i = 0; i < rewards.size(); ++i)
    {
        if (i > 0)
            text += ',';
        text += "{\"round\":" + std::to_string(rewards[i].round) +
                ",\"rewardEarned\":" + TrackingBody::quoted(rewards[i].rewardEarned) + "}";
    }
    return text + "]";
}

std::string RevolverSpinEventTracking::createRevolverSpinJSONString(const TrackedSessionValues& s,
                                                                    const RouletteDataForm& record)
{
    // The calls run in the order of the keys. The list goes in through raw() because it is JSON
    // already; quoting it would make it one string. The outer "rewardEarned" comes from `success`,
    // while the one in each list entry is a text.
    return TrackingBody()
        .session(s, TrackingBody::kIdsAndTimes, "totalTimePlayed")
        .whole("roundsPlayed", record.roundsPlayed)
        .truth("rewardEarned", record.success)
        .raw("rewardlist", createArrayString(record.rewards))
        .str();
}
