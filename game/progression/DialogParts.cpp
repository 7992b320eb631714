#include "game/progression/DialogParts.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiFactory.h"

engine::Text& DialogParts::darkText(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                    engine::Vec2 size, int fontSize, engine::TextAnchor alignment)
{
    engine::Text& text = engine::UiFactory::createText(parent, name, "", position, size, fontSize, alignment);
    text.setColor(kDarkText);
    return text;
}

void DialogParts::addSound(engine::GameObject& parent, const std::string& name)
{
    engine::GameObject& sound = engine::UiFactory::createUiObject(parent, name).gameObject();
    engine::AudioSource& source = sound.addComponent<engine::AudioSource>();
    source.setPlayOnAwake(false);
    source.setClip(engine::AudioClip::load("Sounds/" + name));
}
