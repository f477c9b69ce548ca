/*
 * Turns a text id into the wording for the player's language. An id given as a string is parsed
 * first and then takes the same path as a numeric one: LanguageType picks the language and TextIn
 * reads the table row. Nothing is cached here, so a changed language shows from the next call on.
 * Failed lookups are logged and return the id itself, so the caller gets something visible instead
 * of an empty text.
 */
#pragma once
// Stand-in until the language texts land: the texts the player reads, by numeric id from the
// language table, in the language of the player record (read on each call). The real
// LanguageManager replaces this file.
#include <charconv>
#include <string>

#include "core/app/SingletonOfMono.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserData.h"
#include "data/tables/LanguageTextData.h"
#include "engine/base/Debug.h"
#include "engine/platform/SystemLanguage.h"

class LanguageManager : public SingletonOfMono<LanguageManager> {
public:
    using Language = TesselEngine::SystemLanguage;

    Language LanguageType() const {
        return Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserData>().GetInfo(-1)->Language;
    }
    static bool IsChinese(Language language) {
        return language == Language::Chinese || language == Language::ChineseSimplified ||
               language == Language::ChineseTraditional;
    }
    static std::string TextIn(int textId, Language language) {
        auto& table = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::LanguageTextData>();
        const Nq::Game::Data::LanguageTextBaseInfo* row = table.GetLanguageTextBaseInfo(textId);
        // An id without a row, say 1234, comes back as the text "1234".
        if (!row) {
            TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "空语言版本文本信息->id:{0}", textId);
            return std::to_string(textId);
        }
        // There are two columns only: the three Chinese values share one, and every other language
        // reads the English text.
        return IsChinese(language) ? row->CNText : row->ENText;
    }
    std::string GetTextInfo(int textId) const { return TextIn(textId, LanguageType()); }
    std::string GetTextInfo(const std::string& textId) const {
        int id = 0;
        const auto [end, ec] = std::from_chars(textId.data(), textId.data() + textId.size(), id);
        // The whole string must be a number. "12a" parses to 12 but stops early and is refused, as
        // are " 12", "+12", an empty string and a value too large for int; "-5" passes. Refused
        // text is returned unchanged.
        if (ec != std::errc() || end != textId.data() + textId.size() || textId.empty()) {
            TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "无法格式化语言版本文本信息id:{0}", textId);
            return textId;
        }
        return GetTextInfo(id);
    }
};
