#pragma once
// EventTrackingBase and FPSCounter on "Scripts": of the start scene as the online subsystem's answer
// to ITrackingScenes, of the business scenes and the map through their scene parts.
#include "game/foundation/ITrackingScenes.h"

class EventTrackingScenes : public ITrackingScenes
{
public:
    void scriptsBuilt(engine::GameObject& scripts) override;
};
