/*
 * Runs one piece of rubble from its first push to its removal. The template's values must be set
 * through configure before start, which picks the sprite and pushes; update then ages the piece on
 * unscaled time. Image and body are optional, so each use tests for null.
 */
#include "game/simulation/Debris.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"

void Debris::configure(std::vector<engine::SpriteRef> debrisSprites, float force)
{
    _debrisSprites = std::move(debrisSprites);
    _force = force;
}

void Debris::awake()
{
    _image = getComponent<engine::Image>();
    _rigidBody = getComponent<engine::Rigidbody2D>();
}

void Debris::start()
{
    if (_image && !_debrisSprites.empty())
    {
        int pick = engine::Random::range(0, static_cast<int>(_debrisSprites.size()));
        _image->setSprite(_debrisSprites[static_cast<size_t>(pick)]);
    }
    Push();
    double scale = engine::Time::timeScale();
    // A stopped clock has scale 0 and would divide by zero. The scale is read only here, so later
    // changes do not readjust the piece.
    if (_rigidBody && scale > 0.0)
    {
        _rigidBody->setVelocity(_rigidBody->velocity() * static_cast<float>(1.0 / scale));
        _rigidBody->setGravityScale(_rigidBody->gravityScale() / static_cast<float>(scale));
    }
}

void Debris::Push()
{
    if (!_rigidBody)
        return;
    float r1 = engine::Random::range(-_force, _force);
    float r2 = engine::Random::range(-_force, _force);
    _rigidBody->addForce(engine::Vec2{r1, r2} * kPushScale);
}

void Debris::update()
{
    _t += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (_t <= kVisibleSeconds)
        return;
    // At 1.625 s this is 0.125 / 0.25 = 0.5, giving alpha 0.5.
    float faded = (_t - kVisibleSeconds) / kFadeSeconds;
    if (_image)
    {
        engine::Color c = _image->color();
        c.a = faded >= 1.f ? 0.f : 1.f - faded;
        _image->setColor(c);
    }
    if (faded >= 1.f)
        engine::GameObject::destroy(&gameObject());
}
