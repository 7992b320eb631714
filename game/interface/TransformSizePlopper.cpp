/*
 * Animates the scale in one routine per showing. grown() adds a share of the full scale, not of
 * the current one, so growth is linear in time.
 */
#include "game/interface/TransformSizePlopper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/GameManager.h"

void TransformSizePlopper::awake()
{
    // Has to be read before onEnable() starts the routine, which shrinks the object at once.
    orgScale = transform().localScale();
}

void TransformSizePlopper::onEnable()
{
    startRoutine(SizePlopper());
}

engine::Vec3 TransformSizePlopper::grown(float speed) const
{
    return transform().localScale() + orgScale * (static_cast<float>(engine::Time::deltaTime()) * speed);
}

engine::Routine TransformSizePlopper::SizePlopper()
{
    _popping = true;
    engine::Transform& t = transform();
    t.setLocalScale(orgScale * kStartFraction);
    if (GameManager::statics().soundOn && openPanelSound)
        openPanelSound->play();
    float speed = changeSizeSpeed * kFastSpeedFactor;
    const float limit = orgScale.x * maxScaleFactor;
    for (int i = 0; static_cast<float>(i) < numCycles; ++i)
    {
        while (t.localScale().x < limit)
        {
            engine::Vec3 next = grown(speed);
            // With the defaults and frames of 0.04 s, fast steps of 0.18 go from 0.01 to 0.91; the
            // next would be 1.09, so the slow phase takes over with 0.12.
            if (next.x >= orgScale.x)
                break;
            t.setLocalScale(next);
            co_await engine::nextFrame();
        }
        speed = changeSizeSpeed;
        while (t.localScale().x < orgScale.x)
        {
            t.setLocalScale(grown(speed));
            co_await engine::nextFrame();
        }
    }
    // The slow phase may overshoot, in that example to 1.03, so the exact scale is put back.
    t.setLocalScale(orgScale);
    _popping = false;
}
