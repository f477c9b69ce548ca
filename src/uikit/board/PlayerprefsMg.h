#pragma once
// The in-memory parameter board between openers and views (and across the change of scene).
// Each value is a map from entry name to value: numbers, flags and enum members by value,
// records and big numbers by shared pointer (shared with their owner, never copied).
// Nothing on the board is saved; nothing is ever removed.
#include <any>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/base/Debug.h"

using PlayerprefsDic = std::map<std::string, std::any>;

class PlayerprefsMg {
public:
    // Puts the value under the key, replacing an earlier one; an unlisted key is logged and ignored.
    static void Set(const std::string& strKey, std::any objValue);
    // The value last put under the key, or empty. `defaultValue` is never returned.
    static std::any Get(const std::string& strKey, const std::any& defaultValue = {});

    // The typed read; a value of another type is logged and read as empty.
    template <class T>
    static std::optional<T> Get(const std::string& strKey, const std::any& defaultValue = {}) {
        std::any v = Get(strKey, defaultValue);
        if (!v.has_value()) return std::nullopt;
        if (const T* p = std::any_cast<T>(&v)) return *p;
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                       "PlayerprefsMg Key值为{0} 对应类型为{1} 但是获取类型为{2}", strKey,
                                       v.type().name(), typeid(T).name());
        TesselEngine::Debug::LogError("bad any cast");
        return std::nullopt;
    }

    // One entry of a board value, unboxed to T; empty when the entry is absent or of another type.
    template <class T>
    static std::optional<T> Entry(const PlayerprefsDic& dic, const std::string& name) {
        auto it = dic.find(name);
        if (it == dic.end()) return std::nullopt;
        if (const T* p = std::any_cast<T>(&it->second)) return *p;
        return std::nullopt;
    }

    // Empties the board (a fresh run; tests).
    static void Clear();

private:
    static bool IsKey(const std::string& strKey);
};
