/*
 * Writes a tutorial record as JSON: the session values with timestamp but without country and
 * platform, then step name and scene.
 */
#include "game/online/TutorialEventTracking.h"

#include "game/online/TrackingBody.h"
#include "game/online/TrackingNames.h"

std::string TutorialEventTracking::createLoginJSONString(const TutorialProgressDataForm& record)
{
    const TrackedSessionValues& s = record.session;
    return TrackingBody()
        .session(s, TrackingBody::kWhen)
        .text("tutorialStep", TrackingNames::tutorialStep(static_cast<int>(record.tutorialStep)))
        .text("scene", record.scene)
        .str();
}
