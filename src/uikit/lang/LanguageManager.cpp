#include "uikit/lang/LanguageManager.h"

#include <algorithm>
#include <charconv>

#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/stores/UserData.h"
#include "data/tables/LanguageTextData.h"
#include "engine/base/Debug.h"

using TesselEngine::Debug;
using TesselEngine::LogKind;

bool LanguageManager::IsChinese(Language language) {
    return language == Language::Chinese || language == Language::ChineseSimplified ||
           language == Language::ChineseTraditional;
}

std::string LanguageManager::TextIn(int textId, Language language) {
    auto& table = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::LanguageTextData>();
    const Nq::Game::Data::LanguageTextBaseInfo* row = table.GetLanguageTextBaseInfo(textId);
    if (!row) {
        Debug::LogFormat(LogKind::Error, "空语言版本文本信息->id:{0}", textId);
        return std::to_string(textId);
    }
    // Languages without a column of their own read English, like a new save does.
    return IsChinese(language) ? row->CNText : row->ENText;
}

std::string LanguageManager::GetTextInfo(int textId) const {
    return TextIn(textId, languageType);
}

std::string LanguageManager::Format(int textId, const fmt::dynamic_format_arg_store<fmt::format_context>& store) const {
    const std::string pattern = GetTextInfo(textId);
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error& e) {
        Debug::LogFormat(LogKind::Error, "语言文本{0}无法格式化: {1}", textId, e.what());
        return pattern;
    }
}

std::string LanguageManager::GetTextInfoArgs(int textId, const std::vector<std::string>& pramArray) const {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& a : pramArray) store.push_back(a);
    return Format(textId, store);
}

std::string LanguageManager::GetTextInfo(const std::string& textId) const {
    int id = 0;
    const char* first = textId.data();
    const char* last = first + textId.size();
    // A leading '+' is accepted as the number's sign, as a decimal parse of a table cell would.
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, id);
    if (ec != std::errc{} || end != last || first == last) {
        Debug::LogFormat(LogKind::Error, "无法格式化语言版本文本信息id:{0}", textId);
        return textId;
    }
    return GetTextInfo(id);
}

void LanguageManager::ChangeLanguage(Language systemLanguage) {
    if (systemLanguage == languageType) return;
    CommonTool::NormalGameRecord("Main_Language_Ori_{0}", TesselEngine::SystemLanguageName(languageType));
    languageType = systemLanguage;
    Raise(languageType);
    CommonTool::NormalGameRecord("Main_Language_Set_{0}", TesselEngine::SystemLanguageName(languageType));
}

int LanguageManager::AddLanguageChangeEvent(Handler handler) {
    const int h = nextHandle_++;
    handlers_.emplace_back(h, std::move(handler));
    return h;
}

void LanguageManager::RemoveLanguageChangeEvent(int handle) {
    std::erase_if(handlers_, [handle](const auto& p) { return p.first == handle; });
}

void LanguageManager::Raise(Language language) {
    // A handler may add or remove handlers (a view shown or hidden by a refill).
    const auto snapshot = handlers_;
    for (const auto& [h, fn] : snapshot) {
        const bool stillThere =
            std::any_of(handlers_.begin(), handlers_.end(), [h = h](const auto& p) { return p.first == h; });
        if (stillThere && fn) fn(language);
    }
}

void LanguageManager::Awake() {
    live_ = this;
    // Taken on waking rather than at Start, so texts asked for in the first frame are already in
    // the player's language.
    languageType = Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserData>().GetInfo(-1)->Language;
}

void LanguageManager::Start() {
    if (!handlers_.empty()) Raise(languageType);
}

void LanguageManager::OnDisable() {
    handlers_.clear();
}
