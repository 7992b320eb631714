#pragma once
// A simple particle effect: while playing it emits `emissionRate` particles a second (plus a burst
// on play) from its object's position, each moving in a random direction at `startSpeed` local
// units a second with gravity, fading out over its lifetime. Drawn as small squares in its start
// colour: on a canvas in hierarchy order, otherwise by the cameras over the sprites. A non-looping
// system stops emitting after `duration` seconds and stops playing once its particles are gone.
// It uses its own random sequence, so it never disturbs the engine's seeded generator.
#include "engine/core/Component.h"
#include "engine/render/Painter.h"

#include <functional>
#include <vector>

namespace engine
{

class ParticleSystem : public Component
{
public:
    ParticleSystem();
    ~ParticleSystem() override;

    bool playOnAwake = true;
    bool loop = true;
    float duration = 5.f;
    float emissionRate = 10.f;
    int burstCount = 0;
    float startLifetime = 1.f;
    float startSpeed = 100.f;
    float startSize = 12.f;
    Vec2 gravity{0.f, 0.f};
    Color startColor = Color::white();
    int maxParticles = 500;
    bool useUnscaledTime = false;

    void play();
    /// Stops emitting; with `clear` the living particles go too.
    void stop(bool clear = false);
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// Advances the simulation by `dt` seconds (the frame update does this).
    void simulate(float dt);

    /// Draws with `toScreen` mapping the object's local space to screen points.
    void draw(Painter& painter, const std::function<Vec2(Vec3)>& toScreen, float groupAlpha = 1.f) const;
    /// Systems not on a canvas, active, for the cameras.
    static std::vector<ParticleSystem*> worldSystems();

protected:
    void awake() override;
    void update() override;

private:
    struct Particle
    {
        Vec2 position, velocity;
        float age, lifetime;
    };
    float random01();
    void emit(int count);

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _time = 0.f;
    float _emitDebt = 0.f;
    uint32_t _seed;
};

} // namespace engine
