/*
 * Builds the body for a fulfilled quest in one chain. Unlike the poster and rating streams it
 * lists the session members itself, so a change to TrackingBody::session() does not reach this
 * body.
 */
#include "game/online/QuestEventTracking.h"

#include "game/online/TrackingBody.h"
#include "game/online/TrackingNames.h"

std::string QuestEventTracking::createFulfilledQuestJSONString(const TrackedSessionValues& s,
                                                               const QuestDataForm& record)
{
    // The amount is written with text(), specialIndicator with whole(); swapping the calls would
    // change the kind of value in the body.
    return TrackingBody()
        .text("userId", s.userId)
        .seconds("timeInSession", s.timeInSession)
        .seconds("totalTimePlaying", s.totalTimePlaying)
        .whole("currentSession", s.currentSession)
        .text("sessionId", s.sessionId)
        .text("questType", record.questType)
        .text("scene", record.scene)
        .text("taskType", TrackingNames::taskType(record.taskType))
        .text("amount", record.amount)
        .whole("specialIndicator", record.specialIndicator)
        .text("difficultyLevel", TrackingNames::difficultyLevel(record.difficultyLevel))
        .str();
}
