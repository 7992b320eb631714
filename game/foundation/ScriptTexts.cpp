/*
 * Answers text lookups by key through two free functions that every public lookup ends in.
 * localizedText decides whether a key exists and fetches its text, and textOrFallback puts the
 * marked fallback in place of a missing one. The component holds no texts itself; getInstance
 * finds or makes its persistent object and remembers the component.
 */
#include "game/foundation/ScriptTexts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Resources.h"
#include "game/foundation/PersistentObject.h"

namespace
{
engine::TemplateRegistration g_template(ScriptTexts::kTemplatePath,
                                        [](engine::GameObject& root) { root.addComponent<ScriptTexts>(); });

std::optional<std::string> localizedText(const std::string& key)
{
    engine::Localization& localization = engine::Localization::instance();
    // The English table defines which keys exist; the current language only supplies texts.
    if (!localization.lookupIn(engine::Localization::kFallbackLanguage, key).found)
        return std::nullopt;
    // The key is known to exist in English by now, so the result is used without testing its found
    // flag.
    return localization.lookup(key).text;
}

/// The fallback text is built only for a key that has no text.
std::string textOrFallback(const std::string& key)
{
    std::optional<std::string> text = localizedText(key);
    return text ? std::move(*text) : ScriptTexts::fallbackText(key);
}
} // namespace

ScriptTexts* ScriptTexts::getInstance()
{
    // The object is searched for or made only while no instance is remembered; if none can be
    // made, the result stays null and a later call tries again.
    if (!_instance)
        if (engine::GameObject* object = findOrMakePersistentObject(kObjectName, kTemplatePath))
            _instance = object->getComponent<ScriptTexts>();
    return _instance.get();
}

std::string ScriptTexts::Localize(const std::string& key)
{
    if (ScriptTexts* texts = getInstance())
        return texts->getString(key);
    // Without an instance the text still comes from the same lookup, so callers get the same
    // answer either way.
    return textOrFallback(key);
}

bool ScriptTexts::HasKey(const std::string& key)
{
    return localizedText(key).has_value();
}

std::string ScriptTexts::getString(const std::string& key) const
{
    return textOrFallback(key);
}

std::optional<std::string> ScriptTexts::getText(const std::string& key) const
{
    return localizedText(key);
}
