/*
 * Keeps one localized text together with the language it was looked up in; text() goes through
 * update(), which compares that language first.
 */
#include "game/foundation/LocalizedWord.h"

#include "engine/core/Localization.h"
#include "game/foundation/ScriptTexts.h"

bool LocalizedWord::update()
{
    const std::string& language = engine::Localization::instance().currentLanguage();
    if (!_language.empty() && _language == language)
        return false;
    _text = ScriptTexts::Localize(_key);
    _language = language;
    return true;
}

const std::string& LocalizedWord::text()
{
    update();
    return _text;
}
