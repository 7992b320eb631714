/*
 * Builds the JSON body of one game progress record: the session values first, then the progress
 * name, the scene and the indicator. The calls are chained in output order, so moving one moves
 * its member.
 */
#include "game/online/GameProgressEventTracking.h"

#include "game/online/TrackingBody.h"
#include "game/online/TrackingNames.h"

std::string GameProgressEventTracking::createGameProgressJSONString(const TrackedSessionValues& s,
                                                                    const GameProgressDataForm& record)
{
    return TrackingBody()
        .session(s, TrackingBody::kIdsAndTimes)
        .text("gameProgress", TrackingNames::gameProgress(static_cast<int>(record.gameProgress)))
        .text("scene", record.scene)
        .whole("specialIndicator", record.specialIndicator)
        .str();
}
