#pragma once
// The handler of the language drop-down: entry i of the drop-down switches the localization to the
// language of that entry; other indexes change nothing.
#include "engine/core/Component.h"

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

    static std::optional<std::string> languageForIndex(int index);
    void OnLanguageChanged(int index);
};
