/*
 * Derives both scale factors from one probe object and keeps them in process state, so that after
 * a successful measurement the getters only read stored values.
 */
#include "game/simulation/Local2WorldCalculator.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/BuildingObjects.h"

Local2WorldCalculator::Scale& Local2WorldCalculator::scale()
{
    return engine::processState<Scale>();
}

Local2WorldCalculator::Scale& Local2WorldCalculator::measured()
{
    Scale& s = scale();
    if (!s.needInitialization)
        return s;
    engine::GameObject* probe = engine::GameObject::find(kDebugObject);
    const engine::Rect r = BuildingObjects::rectOf(probe);
    const engine::Vec3 w = BuildingObjects::positionOf(probe);
    // The sizes must be positive and the position non-zero on both axes, since the position is the
    // divisor below.
    if (!probe || r.width <= 0.f || r.height <= 0.f || w.x == 0.f || w.y == 0.f)
    {
        // A division by a zero position would make every moving part stand still or vanish.
        ZylLogger::Error("Local2WorldCalculator: no usable DebugObject, scale 1 used");
        return s;
    }
    // A probe 200 wide at x = 2 gives 200 / 4 = 50, so a width of 100 is 2 world units.
    s.xScale = r.width / (2.f * w.x);
    s.yScale = r.height / (2.f * w.y);
    s.needInitialization = false;
    return s;
}

float Local2WorldCalculator::GetXScale()
{
    return measured().xScale;
}

float Local2WorldCalculator::GetYScale()
{
    return measured().yScale;
}
