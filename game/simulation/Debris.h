#pragma once
// One flying piece of rubble of a floor's unlock effect: it shows a random sprite of its list, is
// pushed when it appears (and once more by whoever made it), falls on the physics step with its
// speed and gravity divided by the time scale (so a fast-forward does not speed it up on screen),
// and after 1.5 s of real time fades out over 0.25 s and is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Sprite.h"

#include <vector>

namespace engine
{
class Image;
class Rigidbody2D;
} // namespace engine

class Debris : public engine::Component
{
public:
    static constexpr float kPushScale = 300.f;
    static constexpr float kVisibleSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.25f;

    /// The template's values: the sprites to pick from and the push strength.
    void configure(std::vector<engine::SpriteRef> debrisSprites, float force);
    /// Adds the force (r1, r2) x 300 with r1, r2 random in [-force, force].
    void Push();
    float age() const { return _t; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    std::vector<engine::SpriteRef> _debrisSprites;
    engine::Image* _image = nullptr;
    engine::Rigidbody2D* _rigidBody = nullptr;
    float _force = 1.f;
    float _t = 0.f;
};
