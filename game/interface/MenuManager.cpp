/*
 * Looks up an operation name in one fixed table and hands the matching language to
 * Languages::chooseLanguage. The button methods pass their own name as a string to choose(), so
 * the spelling in the table and in the method must agree letter for letter, "SetPortugese"
 * included.
 */
#include "game/interface/MenuManager.h"

#include "game/foundation/Languages.h"

const std::array<MenuManager::Choice, 25>& MenuManager::choices()
{
    using L = platform::Language;
    // Built on the first call and shared by later ones. The size is part of the return type, so
    // adding a language means changing 25 here and in the header.
    static const std::array<Choice, 25> table{{
        {"SetEnglish", L::English},
        {"SetItalian", L::Italian},
        {"SetGerman", L::German},
        {"SetChinese", L::ChineseSimplified},
        {"SetChineseT", L::ChineseTraditional},
        {"SetSpanish", L::Spanish},
        {"SetFrench", L::French},
        {"SetPortugese", L::Portuguese},
        {"SetRussian", L::Russian},
        {"SetArabic", L::Arabic},
        {"SetThai", L::Thai},
        {"SetTurkish", L::Turkish},
        {"SetJapanese", L::Japanese},
        {"SetKorean", L::Korean},
        {"SetIcelandic", L::Icelandic},
        {"SetGreek", L::Greek},
        {"SetPolish", L::Polish},
        {"SetSwedish", L::Swedish},
        {"SetHungarian", L::Hungarian},
        {"SetBulgarian", L::Bulgarian},
        {"SetDanish", L::Danish},
        {"SetSlovak", L::Slovak},
        {"SetVietnamese", L::Vietnamese},
        {"SetFinnish", L::Finnish},
        {"SetCzech", L::Czech},
    }};
    return table;
}

bool MenuManager::choose(std::string_view operation)
{
    // The comparison is exact and case-sensitive: "setgerman" matches nothing and falls through to
    // false.
    for (const Choice& choice : choices())
        if (choice.operation == operation)
            return Languages::chooseLanguage(choice.language);
    return false;
}
