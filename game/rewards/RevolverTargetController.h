#pragma once
// The row of targets of the revolver screen, one per round (index = round - 1, seven for rounds 1
// to 7). A shot hits the round's target: the hit effect appears at its position and the target plays
// its hit; when its hit animation has ended the screen shows the reward panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"

#include <string>
#include <vector>

class RevolverGUIController;
class Target;

class RevolverTargetController : public engine::Component
{
public:
    std::vector<engine::Ref<engine::GameObject>> _targetPositions;
    std::vector<engine::Ref<Target>> _targetList;
    /// Template path of the hit effect.
    std::string _hitParticleEffect;

    RevolverTargetController();

    /// Hits the target of index round - 1 with the icon (nothing outside the row).
    void hitTarget(int round, engine::SpriteRef icon);
    /// "ResetTarget" to every target.
    void resetTargets();

protected:
    void start() override;

private:
    engine::Ref<RevolverGUIController> _screen;
};
