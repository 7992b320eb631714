/*
 * Registers the template that builds the sound object with one child per name, and finds or makes
 * its single instance on demand. PlayAudio then looks up the child by name and hands playback to
 * whatever component there answers the message.
 */
#include "game/foundation/TanteEmma.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/PersistentObject.h"

namespace
{
// The sounds the game plays by name; the audio layer gives each child its source.
constexpr const char* kSoundNames[] = {"Winning"};

void buildTemplate(engine::GameObject& root)
{
    root.addComponent<TanteEmma>();
    engine::GameObject& audio = root.createChild("Audio");
    for (const char* name : kSoundNames)
        audio.createChild(name);
}

engine::TemplateRegistration g_template(TanteEmma::kTemplatePath, &buildTemplate);
} // namespace

TanteEmma* TanteEmma::getInstance()
{
    // An empty reference is filled here; if no object can be made it stays empty, so the next call
    // tries again.
    if (!_instance)
        if (engine::GameObject* object = findOrMakePersistentObject(kObjectName, kTemplatePath))
            _instance = object->getComponent<TanteEmma>();
    return _instance.get();
}

bool TanteEmma::PlayAudio(const std::string& soundName)
{
    if (!GameManager::statics().soundOn)
        return false;
    // "Winning" is looked up as the path "Audio/Winning", so the child names in the template must
    // match the names callers pass.
    engine::GameObject* source = gameObject().findChild("Audio/" + soundName);
    return source && source->sendMessage(kPlayMessage);
}
