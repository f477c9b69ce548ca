/*
 * Turns language codes into names and POSIX locale names into codes, using two constant tables and
 * no other state. The name lookup indexes kNames by the enum's numeric value. The locale lookup
 * cuts the string into parts, settles Chinese by region or script, and scans kCodes for the rest.
 * Input that matches nothing ends as Unknown.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <utility>

namespace TesselEngine {
namespace {

// Position is the code: index 10 is "English" and 42 "Unknown". A name inserted in the middle
// would shift all later ones away from their enum values.
constexpr std::array<const char*, 43> kNames = {
    "Afrikaans", "Arabic",     "Basque",   "Belarusian", "Bulgarian",     "Catalan",   "Chinese",
    "Czech",     "Danish",     "Dutch",    "English",    "Estonian",      "Faroese",   "Finnish",
    "French",    "German",     "Greek",    "Hebrew",     "Hungarian",     "Icelandic", "Indonesian",
    "Italian",   "Japanese",   "Korean",   "Latvian",    "Lithuanian",    "Norwegian", "Polish",
    "Portuguese", "Romanian",  "Russian",  "SerboCroatian", "Slovak",     "Slovenian", "Spanish",
    "Swedish",   "Thai",       "Turkish",  "Ukrainian",  "Vietnamese",    "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

using L = SystemLanguage;
// Matched exactly and case-sensitively. Several codes may share a language ("he" and "iw"); "zh"
// is absent because it is decided before the scan.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", L::Afrikaans},  {"ar", L::Arabic},     {"eu", L::Basque},     {"be", L::Belarusian},
    {"bg", L::Bulgarian},  {"ca", L::Catalan},    {"cs", L::Czech},      {"da", L::Danish},
    {"nl", L::Dutch},      {"en", L::English},    {"et", L::Estonian},   {"fo", L::Faroese},
    {"fi", L::Finnish},    {"fr", L::French},     {"de", L::German},     {"el", L::Greek},
    {"he", L::Hebrew},     {"iw", L::Hebrew},     {"hu", L::Hungarian},  {"is", L::Icelandic},
    {"id", L::Indonesian}, {"it", L::Italian},    {"ja", L::Japanese},   {"ko", L::Korean},
    {"lv", L::Latvian},    {"lt", L::Lithuanian}, {"no", L::Norwegian},  {"nb", L::Norwegian},
    {"nn", L::Norwegian},  {"pl", L::Polish},     {"pt", L::Portuguese}, {"ro", L::Romanian},
    {"ru", L::Russian},    {"sh", L::SerboCroatian}, {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian},
    {"bs", L::SerboCroatian}, {"sk", L::Slovak},  {"sl", L::Slovenian},  {"es", L::Spanish},
    {"sv", L::Swedish},    {"th", L::Thai},       {"tr", L::Turkish},    {"uk", L::Ukrainian},
    {"vi", L::Vietnamese},
};

} // namespace

std::string SystemLanguageName(SystemLanguage language) {
    const int code = static_cast<int>(language);
    // An enum class can hold any int cast to it, so -1 or 43 must be caught before indexing.
    if (code < 0 || code >= static_cast<int>(kNames.size())) return "Unknown";
    return kNames[static_cast<std::size_t>(code)];
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string_view rest = locale.substr(0, locale.find_first_of(".@"));
    // "pt_BR.UTF-8" has become "pt_BR" and gives "pt" and "BR". Without an underscore, find
    // returns npos and the whole of rest is the language.
    const std::string_view lang = rest.substr(0, rest.find('_'));
    const std::string_view region = rest.find('_') == std::string_view::npos ? "" : rest.substr(rest.find('_') + 1);
    if (lang == "zh") {
        // Hant is sought in the full locale, as rest has lost any modifier. "zh_Hant_TW" also
        // needs it: its region is "Hant_TW", not "TW".
        if (region == "TW" || region == "HK" || region == "MO" || locale.find("Hant") != std::string_view::npos)
            return L::ChineseTraditional;
        return L::ChineseSimplified;
    }
    for (const auto& [code, language] : kCodes)
        if (code == lang) return language;
    return L::Unknown;
}

} // namespace TesselEngine
