/*
 * Switches the localization's current language from a drop-down index, a platform language or the
 * number kept in the preferences. chooseLanguage writes that number and applyStoredLocale reads it
 * back, so both depend on the numbering of platform::Language staying the same. A refused switch
 * is logged with the reason the localization gave.
 */
#include "game/foundation/Languages.h"

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/ZylLogger.h"

std::optional<std::string> Languages::languageForIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(kLanguages.size()))
        return std::nullopt;
    return std::string(kLanguages[static_cast<size_t>(index)]);
}

void Languages::OnLanguageChanged(int index)
{
    std::optional<std::string> language = languageForIndex(index);
    if (!language)
        return;
    engine::Localization::Result result = engine::Localization::instance().setCurrentLanguage(*language);
    if (!result.ok())
        ZylLogger::Error("Languages: " + result.reason);
}

bool Languages::chooseLanguage(platform::Language language)
{
    engine::Localization::Result result =
        engine::Localization::instance().setCurrentLanguage(platform::SystemLanguage::name(language));
    if (!result.ok())
    {
        ZylLogger::Error("Languages: " + result.reason);
        return false;
    }
    // Stored only after the switch succeeded, so a refused language leaves the earlier number in
    // place.
    engine::PlayerPrefs::SetInt(kLocalePref, static_cast<int>(language));
    return true;
}

void Languages::applyStoredLocale()
{
    if (!engine::PlayerPrefs::HasKey(kLocalePref))
        return;
    const int number = engine::PlayerPrefs::GetInt(kLocalePref);
    // Tested before the cast to the enum. Unknown itself is rejected too, as it bounds the usable
    // numbers from above.
    if (number < 0 || number >= static_cast<int>(platform::Language::Unknown))
    {
        engine::Log::warning("Languages: the stored locale " + std::to_string(number) +
                             " is no language; kept as it is");
        return;
    }
    const std::string name = platform::SystemLanguage::name(static_cast<platform::Language>(number));
    if (engine::Localization::instance().currentLanguage() == name)
        return;
    engine::Localization::Result result = engine::Localization::instance().setCurrentLanguage(name);
    if (!result.ok())
        engine::Log::warning("Languages: the stored language has no table: " + result.reason);
}
