/*
 * Turns the events of a floor's animation clips into debris, puffs and calls on the grid. awake
 * registers an answer for each clip event; Activate spawns pieces from two templates, and both
 * finish events remove the animator before they pass the floor to the FloorController on its
 * parent. That controller is kept once found, and without one the floor is not handed on.
 */
#include "game/simulation/FloorEffects.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/simulation/Debris.h"
#include "game/simulation/FloorController.h"

#include <cmath>
#include <numbers>

void FloorEffects::configure(std::string poofTemplate, std::string debrisTemplate, engine::GameObject* effectTransform,
                             float distance, float randomFactor)
{
    // An empty template path switches off that kind of effect alone; the other kind still appears.
    _poofTemplate = std::move(poofTemplate);
    _debrisTemplate = std::move(debrisTemplate);
    _effectTransform = effectTransform;
    _distance = distance;
    _randomFactor = randomFactor;
}

void FloorEffects::awake()
{
    answer("Activate", [this] { Activate(); });
    answer("AnimationFinished", [this] { AnimationFinished(); });
    answer("AlreadyUnlockedFinished", [this] { AlreadyUnlockedFinished(); });
}

void FloorEffects::start()
{
    grid();
}

FloorController* FloorEffects::grid()
{
    // Found on first need too: a clip event may come before this component's start.
    if (!_floorController)
    {
        // The floor must be a direct child of the grid object. A failed lookup is not remembered,
        // so the next call tries again.
        engine::GameObject* parent = gameObject().parent();
        _floorController = parent ? parent->getComponent<FloorController>() : nullptr;
    }
    return _floorController.get();
}

float FloorEffects::canvasScale() const
{
    engine::GameObject* canvas = engine::GameObject::find(kCanvas);
    return canvas ? canvas->transform().lossyScale().x : 1.f;
}

void FloorEffects::Activate()
{
    engine::GameObject* parent = engine::GameObject::find(kEffectParent);
    if (!parent)
        parent = gameObject().parent();
    engine::GameObject* origin = _effectTransform ? _effectTransform.get() : &gameObject();
    engine::Vec3 base = origin->transform().position();
    // The spacing is given in canvas units and scaled to world units: 64 at a canvas scale of 0.5
    // gives 32. With k - 2 running from -2 to 2, the heights lie at -64, -32, 0, 32 and 64 around
    // the origin. The 2 is the middle index of kEffectHeights, so the two change together.
    float step = _distance * canvasScale();
    for (int k = 0; k < kEffectHeights; ++k)
    {
        engine::Vec3 at{base.x, base.y + static_cast<float>(k - 2) * step, 0.f};
        for (int d = 0; d < kDebrisPerHeight; ++d)
            throwDebris(*parent, at);
        throwPoof(*parent, at);
    }
}

void FloorEffects::throwDebris(engine::GameObject& parent, engine::Vec3 at)
{
    if (_debrisTemplate.empty())
        return;
    engine::Resources::Placement placement;
    placement.parent = &parent;
    placement.worldPosition = at;
    engine::GameObject* piece = engine::Resources::instantiate(_debrisTemplate, placement);
    // A piece without a Debris component stays where it was placed and gets no push.
    if (Debris* debris = piece ? piece->getComponent<Debris>() : nullptr)
        debris->Push();
}

void FloorEffects::throwPoof(engine::GameObject& parent, engine::Vec3 at)
{
    if (_poofTemplate.empty())
        return;
    engine::Resources::Placement placement;
    placement.parent = &parent;
    placement.worldPosition = at;
    engine::GameObject* poof = engine::Resources::instantiate(_poofTemplate, placement);
    if (!poof)
        return;
    engine::Transform& t = poof->transform();
    // A turn about the view axis by the quaternion (0, 0, z, 1): 2 atan(z).
    float z = engine::Random::range(-1.f, 1.f);
    // z lies between -1 and 1, so the turn stays within 90 degrees either way: z = 1 gives 2 * 45
    // = 90.
    t.setLocalRotation(2.f * std::atan(z) * 180.f / std::numbers::pi_v<float>);
    engine::Vec3 p = t.position();
    // The spread is in world units, added to the position set at creation; canvasScale does not
    // enter here.
    p.x += engine::Random::range(-_randomFactor, _randomFactor);
    p.y += engine::Random::range(-_randomFactor, _randomFactor);
    t.setPosition(p);
    float s = engine::Random::range(0.5f, 1.f);
    t.setLocalScale({s, s, s});
}

void FloorEffects::removeAnimator()
{
    if (auto* animator = getComponent<engine::Animator>())
        engine::GameObject::destroy(animator);
}

void FloorEffects::AnimationFinished()
{
    removeAnimator();
    if (FloorController* controller = grid())
        controller->handleUnlockedFloorAfterAnimationFinished(gameObject());
}

void FloorEffects::AlreadyUnlockedFinished()
{
    // Goes straight to setUnlockedFloorVariables, so a floor bought earlier skips the steps that
    // follow a purchase, such as the cash-boost offer. The HUD buttons are enabled even when no
    // controller is found.
    removeAnimator();
    if (FloorController* controller = grid())
        controller->setUnlockedFloorVariables(gameObject());
    FloorController::setHudButtonsInteractable(true);
}
