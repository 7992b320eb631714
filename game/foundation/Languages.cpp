#include "game/foundation/Languages.h"

#include "engine/core/Localization.h"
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
