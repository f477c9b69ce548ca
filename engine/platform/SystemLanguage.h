#pragma once
// The engine's language enumeration. The numeric codes are stored in saves, so they are fixed.
#include <string>
#include <string_view>

namespace TesselEngine {

enum class SystemLanguage : int {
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
    Unknown = 42,
};

// The enumerator's name ("English", "ChineseSimplified"); "Unknown" for codes outside the list.
std::string SystemLanguageName(SystemLanguage language);

// From a POSIX locale name ("zh_CN.UTF-8", "pt_BR", "sr@latin"): the language part picks the
// language; for Chinese, region TW/HK/MO or script Hant means traditional, anything else
// simplified. "C", "POSIX", empty or unlisted: Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

} // namespace TesselEngine
