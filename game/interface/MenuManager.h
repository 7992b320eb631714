#pragma once
// The language buttons of the settings' language page, one operation per language (named as the
// buttons are); each makes its language current and keeps it for the next start. The page stays
// open.
#include "engine/core/Component.h"
#include "platform/device/SystemLanguage.h"

#include <array>
#include <string_view>

class MenuManager : public engine::Component
{
public:
    struct Choice
    {
        std::string_view operation;
        platform::Language language;
    };
    static const std::array<Choice, 25>& choices();

    /// The operation by its name ("SetGerman"); false for an unknown name.
    bool choose(std::string_view operation);

    void SetEnglish() { choose("SetEnglish"); }
    void SetItalian() { choose("SetItalian"); }
    void SetGerman() { choose("SetGerman"); }
    void SetChinese() { choose("SetChinese"); }
    void SetChineseT() { choose("SetChineseT"); }
    void SetSpanish() { choose("SetSpanish"); }
    void SetFrench() { choose("SetFrench"); }
    void SetPortugese() { choose("SetPortugese"); }
    void SetRussian() { choose("SetRussian"); }
    void SetArabic() { choose("SetArabic"); }
    void SetThai() { choose("SetThai"); }
    void SetTurkish() { choose("SetTurkish"); }
    void SetJapanese() { choose("SetJapanese"); }
    void SetKorean() { choose("SetKorean"); }
    void SetIcelandic() { choose("SetIcelandic"); }
    void SetGreek() { choose("SetGreek"); }
    void SetPolish() { choose("SetPolish"); }
    void SetSwedish() { choose("SetSwedish"); }
    void SetHungarian() { choose("SetHungarian"); }
    void SetBulgarian() { choose("SetBulgarian"); }
    void SetDanish() { choose("SetDanish"); }
    void SetSlovak() { choose("SetSlovak"); }
    void SetVietnamese() { choose("SetVietnamese"); }
    void SetFinnish() { choose("SetFinnish"); }
    void SetCzech() { choose("SetCzech"); }
};
