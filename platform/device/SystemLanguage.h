#pragma once
// The device's language, numbered and named as the game's platform numbers and names its languages
// (the number is stored in the preference "locale"). On this desktop it comes from the locale
// variables: LC_ALL, then LC_MESSAGES, then LANG ("de_DE.UTF-8" -> German).
#include <string>
#include <string_view>

namespace platform
{

enum class Language
{
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42
};

class SystemLanguage
{
public:
    /// The language of this device's locale settings.
    static Language current();
    /// The language of a POSIX locale name; "C", "POSIX" and empty give English (the desktop default).
    static Language fromLocale(std::string_view locale);
    /// The English name: "English", "German", "ChineseSimplified", ...
    static std::string name(Language language);
};

} // namespace platform
