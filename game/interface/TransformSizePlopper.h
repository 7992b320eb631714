#pragma once
// Pops its object in each time it is shown: from 1 % of its scale at waking, fast up to
// maxScaleFactor of full size, then at changeSizeSpeed up to full size, ending at the scale it woke
// with exactly. The fast phase also ends when its next step would pass full size, so a factor of 1
// or more (1 is the default) ends too. Hidden mid-way, the pop-in stops; the next showing starts it
// again from 1 %. Runs on scaled frame time.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class TransformSizePlopper : public engine::Component
{
public:
    static constexpr float kStartFraction = 0.01f;
    static constexpr float kFastSpeedFactor = 1.5f;

    engine::Ref<engine::AudioSource> openPanelSound;
    float maxScaleFactor = 1.f;
    float numCycles = 1.f;
    float changeSizeSpeed = 3.f;
    engine::Vec3 orgScale;

    /// Whether the pop-in of the current showing is still running.
    bool isPopping() const { return _popping; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override { _popping = false; }

private:
    engine::Routine SizePlopper();
    engine::Vec3 grown(float speed) const;

    bool _popping = false;
};
