/*
 * Turns the locale variables of the environment into a Language, and a Language into its English
 * name. current() hands the first filled variable to fromLocale(), which cuts the language code
 * off the front and looks it up in a table; only for Chinese does the rest of the locale name
 * matter too. name() uses the enum's number as an index, so the array of names and the enum must
 * keep the same order.
 */
#include "platform/device/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace platform
{

namespace
{

// Indexed by the number of the Language value: German is 15 and stands at index 15. A new language
// needs its name at the matching position and a larger array size; a size beyond the listed names
// would leave null pointers at the end.
constexpr std::array<const char*, 43> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

/// ISO 639-1 codes (and the old ones some systems still use) to languages.
constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian},    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"cs", Language::Czech},         {"da", Language::Danish},        {"nl", Language::Dutch},
    {"en", Language::English},       {"et", Language::Estonian},      {"fo", Language::Faroese},
    {"fi", Language::Finnish},       {"fr", Language::French},        {"de", Language::German},
    {"el", Language::Greek},         {"he", Language::Hebrew},        {"iw", Language::Hebrew},
    {"hu", Language::Hungarian},     {"is", Language::Icelandic},     {"id", Language::Indonesian},
    {"in", Language::Indonesian},    {"it", Language::Italian},       {"ja", Language::Japanese},
    {"ko", Language::Korean},        {"lv", Language::Latvian},       {"lt", Language::Lithuanian},
    {"nb", Language::Norwegian},     {"nn", Language::Norwegian},     {"no", Language::Norwegian},
    {"pl", Language::Polish},        {"pt", Language::Portuguese},    {"ro", Language::Romanian},
    {"ru", Language::Russian},       {"sh", Language::SerboCroatian}, {"hr", Language::SerboCroatian},
    {"sr", Language::SerboCroatian}, {"bs", Language::SerboCroatian}, {"sk", Language::Slovak},
    {"sl", Language::Slovenian},     {"es", Language::Spanish},       {"sv", Language::Swedish},
    {"th", Language::Thai},          {"tr", Language::Turkish},       {"uk", Language::Ukrainian},
    {"vi", Language::Vietnamese}};

/// Chinese by region or script: Taiwan, Hong Kong, Macau and "Hant" write the traditional script.
Language chineseFor(std::string_view rest)
{
    // The marks are found anywhere in the rest: "zh_TW.UTF-8" leaves "_TW.UTF-8" and gives the
    // traditional script, while "zh_CN.UTF-8" or a bare "zh" gives the simplified one.
    for (std::string_view traditional : {"TW", "HK", "MO", "Hant", "hant"})
        if (rest.find(traditional) != std::string_view::npos)
            return Language::ChineseTraditional;
    return Language::ChineseSimplified;
}

} // namespace

Language SystemLanguage::fromLocale(std::string_view locale)
{
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return Language::English;
    // The code ends at the first separator, so "pt_BR.UTF-8" gives "pt"; a name without one is
    // taken whole.
    const size_t end = locale.find_first_of("_.@-");
    const std::string_view code = locale.substr(0, end);
    // substr(npos) would throw, so a name without a separator gets an empty rest.
    const std::string_view rest = end == std::string_view::npos ? std::string_view() : locale.substr(end);
    if (code == "zh")
        return chineseFor(rest);
    // The comparison is exact: "de" is found, but "DE" ends as Unknown.
    for (const auto& [known, language] : kCodes)
        if (code == known)
            return language;
    return Language::Unknown;
}

Language SystemLanguage::current()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first filled one decides alone, even when its
        // language is Unknown.
        if (value && *value)
            return fromLocale(value);
    }
    return Language::English;
}

std::string SystemLanguage::name(Language language)
{
    const auto index = static_cast<size_t>(language);
    // The unsigned cast makes a negative number huge, so this one check covers both ends of the
    // range.
    return index < kNames.size() ? kNames[index] : "Unknown";
}

} // namespace platform
