#pragma once
// The Tutorial stream: its name and the record's JSON body, members in the stream's key order.
#include "game/foundation/TutorialStep.h"
#include "game/online/TrackedSessionValues.h"

#include <string>

/// A tutorial step reached in a scene.
struct TutorialProgressDataForm
{
    TrackedSessionValues session;
    TutorialStep tutorialStep = TutorialStep::TutorialSkipped;
    std::string scene;
};

class TutorialEventTracking
{
public:
    static constexpr const char* dataStreamName = "TutorialEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createLoginJSONString(const TutorialProgressDataForm& record);
};
