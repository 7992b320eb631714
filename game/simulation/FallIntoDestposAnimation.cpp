/*
 * Blends an object from an offset pose back to the pose it had when start() ran. start() records
 * that pose and sets progress to 0; update() advances progress until it passes 1 and does nothing
 * after that.
 */
#include "game/simulation/FallIntoDestposAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

void FallIntoDestposAnimation::start()
{
    _audioSource = engine::GameObject::find("Plopp");
    _orgPos = transform().localPosition();
    _orgScale = transform().localScale();
    _orgRotation = transform().localRotation();
    progress = 0.f;
}

void FallIntoDestposAnimation::update()
{
    if (progress > 1.f)
        return;
    const float q = 1.f - progress;
    transform().setLocalPosition(_orgPos + (initialPosition - _orgPos) * q);
    transform().setLocalScale(_orgScale + (initialScale - _orgScale) * q);
    transform().setLocalRotation(_orgRotation + initialRotation.z * q);
    progress += static_cast<float>(engine::Time::deltaTime()) / duration;
    if (progress <= 1.f)
        return;
    if (engine::GameObject* sound = _audioSource.get())
        if (auto* audio = sound->getComponent<engine::AudioSource>())
            audio->play();
    // The blend above used the progress from before this frame's step, so the exact resting pose
    // is written once at the end.
    transform().setLocalPosition(_orgPos);
    transform().setLocalScale(_orgScale);
    transform().setLocalRotation(_orgRotation);
}
