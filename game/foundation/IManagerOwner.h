#pragma once
// What a hired manager asks of the stage that owns it (IdleBase implements it): the component for a
// checked handle, the skill factors of its effect and cool-down times, and its portrait lists.
#include "engine/core/Sprite.h"
#include "game/foundation/ManagerObject.h"

#include <vector>

class IManagerOwner
{
public:
    virtual ~IManagerOwner() = default;
    virtual engine::Component& managerOwnerComponent() = 0;
    virtual double getEffectTimeSkillFactor() { return 1.0; }
    virtual double getCoolDownTimeSkillFactor() { return 1.0; }
    /// The portraits of a title; nullptr for a value outside the titles.
    virtual const std::vector<engine::SpriteRef>* managerSprites(ManagerObject::Titles title) const = 0;
};
