/*
 * Simulates particles in the object's local space and draws them as one untextured mesh. update()
 * passes scaled or unscaled frame time to simulate(), which ages and moves the living particles,
 * drops the expired and then emits new ones. Constructor and destructor keep a shared list of
 * systems, from which worldSystems() picks those for the cameras.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
std::vector<ParticleSystem*>& registry()
{
    static std::vector<ParticleSystem*> systems;
    return systems;
}
uint32_t g_nextSeed = 0x9E3779B9u;
} // namespace

// Steps the shared seed, so that systems made one after another draw different sequences.
ParticleSystem::ParticleSystem() : _seed(g_nextSeed += 0x6D2B79F5u)
{
    registry().push_back(this);
}

ParticleSystem::~ParticleSystem()
{
    std::erase(registry(), this);
}

std::vector<ParticleSystem*> ParticleSystem::worldSystems()
{
    std::vector<ParticleSystem*> list;
    for (ParticleSystem* p : registry())
        if (p->isActiveAndEnabled() && !Canvas::of(p->gameObject()))
            list.push_back(p);
    return list;
}

void ParticleSystem::awake()
{
    if (playOnAwake)
        play();
}

void ParticleSystem::play()
{
    // Played again while still playing, the system keeps its elapsed time but emits another burst.
    if (!_playing)
        _time = 0.f;
    _playing = true;
    _emitting = true;
    emit(burstCount);
}

void ParticleSystem::stop(bool clear)
{
    // Without `clear`, _playing stays set so that simulate() goes on ageing the particles left.
    _emitting = false;
    if (clear)
    {
        _particles.clear();
        _playing = false;
    }
}

float ParticleSystem::random01()
{
    // xorshift32: cheap and independent of the engine's generator.
    _seed ^= _seed << 13;
    _seed ^= _seed >> 17;
    _seed ^= _seed << 5;
    // 24 bits fit a float exactly, so the result reaches 0 but never 1.
    return static_cast<float>(_seed & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

void ParticleSystem::emit(int count)
{
    // Particles beyond maxParticles are dropped, not emitted later.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i)
    {
        float angle = random01() * 2.f * std::numbers::pi_v<float>;
        Vec2 velocity{std::cos(angle) * startSpeed, std::sin(angle) * startSpeed};
        // The minimum lifetime keeps the division in draw() away from zero.
        _particles.push_back({{0.f, 0.f}, velocity, 0.f, std::max(0.01f, startLifetime)});
    }
}

void ParticleSystem::update()
{
    simulate(static_cast<float>(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()));
}

void ParticleSystem::simulate(float dt)
{
    if (!_playing || dt <= 0.f)
        return;
    _time += dt;
    for (Particle& p : _particles)
    {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing comes before emitting, so the freed places count under maxParticles in the same
    // step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_emitting && !loop && _time >= duration)
        _emitting = false;
    if (_emitting)
    {
        // The fraction is carried over: 10 a second at 0.016 s adds 0.16 a step, so the seventh
        // step reaches 1.12, emits one and keeps 0.12.
        _emitDebt += emissionRate * dt;
        int n = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(n);
        emit(n);
    }
    if (!_emitting && _particles.empty())
        _playing = false;
}

void ParticleSystem::draw(Painter& painter, const std::function<Vec2(Vec3)>& toScreen, float groupAlpha) const
{
    if (_particles.empty())
        return;
    Mesh mesh;
    float half = startSize * 0.5f;
    for (const Particle& p : _particles)
    {
        Color c = startColor;
        c.a *= groupAlpha * (1.f - p.age / p.lifetime);
        Vec2 at = p.position;
        mesh.quad({{toScreen(Vec2{at.x - half, at.y - half}), toScreen(Vec2{at.x - half, at.y + half}),
                    toScreen(Vec2{at.x + half, at.y + half}), toScreen(Vec2{at.x + half, at.y - half})}},
                  c);
    }
    painter.draw(mesh, {});
}

} // namespace engine
