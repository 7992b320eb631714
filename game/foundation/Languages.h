#pragma once
// The handler of the language drop-down: entry i of the drop-down switches the localization to the
// language of that entry; other indexes change nothing.
#include "engine/core/Component.h"
#include "platform/device/SystemLanguage.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class Languages : public engine::Component
{
public:
    /// The table names of the drop-down's entries, in entry order.
    static constexpr std::array<std::string_view, 8> kLanguages{"English",    "German",  "Spanish", "ChineseSimplified",
                                                                "Portuguese", "Italian", "French",  "Russian"};

    /// The preference that keeps the chosen language's number (platform::Language).
    static constexpr const char* kLocalePref = "locale";

    static std::optional<std::string> languageForIndex(int index);
    /// Makes the language current and keeps its number in "locale"; false (logged) when its table
    /// cannot be read, the current language then staying.
    static bool chooseLanguage(platform::Language language);
    /// Applies the language kept in "locale"; nothing without one, a number outside the platform's
    /// languages or a language without a table is logged and ignored.
    static void applyStoredLocale();
    void OnLanguageChanged(int index);
};
