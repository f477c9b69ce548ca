#pragma once
// The texts the player reads, by numeric id from the language table, in the current language,
// and the event that tells every enabled view controller when the language changes.
//
// Chinese (6, 40, 41) reads the Chinese column; every other code reads the English one (the
// table has only those two columns). The language is taken from the save when the manager
// wakes; ChangeLanguage does not write it back.
#include <fmt/args.h>
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/SingletonOfMono.h"
#include "engine/object/ObjectRef.h"
#include "engine/platform/SystemLanguage.h"

class LanguageManager : public SingletonOfMono<LanguageManager> {
public:
    using Language = TesselEngine::SystemLanguage;
    using Handler = std::function<void(Language)>;

    Language LanguageType() const { return languageType; }

    // The text of the id in the current language; for an id without a row, the error
    // "空语言版本文本信息->id:{0}" and the id's digits.
    std::string GetTextInfo(int textId) const;
    // The text used as a format ("{0}", "{1}", ...) filled with the arguments' text forms.
    // A text that is no valid format for them comes back unfilled, with an error.
    template <typename... Args>
    std::string GetTextInfo(int textId, Args&&... pramArray) const {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(ToArg(std::forward<Args>(pramArray))), ...);
        return Format(textId, store);
    }
    std::string GetTextInfoArgs(int textId, const std::vector<std::string>& pramArray) const;
    // The text form of an id, as configuration tables hold them; a text that is no integer is
    // returned unchanged after the error "无法格式化语言版本文本信息id:{0}".
    std::string GetTextInfo(const std::string& textId) const;
    std::string GetTextInfo(const char* textId) const { return GetTextInfo(std::string(textId ? textId : "")); }

    // The text of an id in a given language (the same lookup as GetTextInfo).
    static std::string TextIn(int textId, Language language);
    // Whether a language reads the Chinese column.
    static bool IsChinese(Language language);

    // Switches the language, records the analytics events of the change and tells the
    // handlers. Nothing when it is the current one.
    void ChangeLanguage(Language systemLanguage);

    // LanguageChangeEvent: add gives a handle for remove. Handlers added or removed while the
    // event runs take effect from its next run.
    int AddLanguageChangeEvent(Handler handler);
    void RemoveLanguageChangeEvent(int handle);
    size_t LanguageChangeEventCount() const { return handlers_.size(); }
    // The live manager, never making one (for handlers that leave when the scene goes).
    static LanguageManager* Live() { return live_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    static std::string ToArg(const std::string& s) { return s; }
    static std::string ToArg(std::string_view s) { return std::string(s); }
    static std::string ToArg(const char* s) { return s ? s : ""; }
    template <typename T>
    static std::string ToArg(const T& v) {
        return fmt::format("{}", v);
    }
    std::string Format(int textId, const fmt::dynamic_format_arg_store<fmt::format_context>& store) const;
    void Raise(Language language);

    Language languageType = Language::English;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextHandle_ = 1;
    static inline TesselEngine::ObjectRef<LanguageManager> live_;
};
