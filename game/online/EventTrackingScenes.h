#pragma once
// The online subsystem's answer to ITrackingScenes: EventTrackingBase and FPSCounter on "Scripts"
// of the start scene and the map; business scenes get them through their scene part.
#include "game/foundation/ITrackingScenes.h"

class EventTrackingScenes : public ITrackingScenes
{
public:
    void scriptsBuilt(engine::GameObject& scripts) override;
};
