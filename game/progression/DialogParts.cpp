/*
 * Builds a sound child whose clip path comes from its name: "Click" would load "Sounds/Click" and
 * wait to be played.
 */
#include "game/progression/DialogParts.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiFactory.h"

void DialogParts::addSound(engine::GameObject& parent, const std::string& name)
{
    engine::GameObject& sound = engine::UiFactory::createUiObject(parent, name).gameObject();
    engine::AudioSource& source = sound.addComponent<engine::AudioSource>();
    source.setPlayOnAwake(false);
    source.setClip(engine::AudioClip::load("Sounds/" + name));
}
