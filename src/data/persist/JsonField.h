#pragma once
// Lenient JSON member mapping for the configuration documents. A member that is absent or
// null keeps its default; a member of the wrong JSON type (or out of range) is logged and
// keeps its default. Nothing here throws, so one bad cell never costs the whole table.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/num/IdleNum.h"

namespace Nq::Game::Data {

template <class T>
concept JsonDocumentRow = requires(const nlohmann::json& j, T& t) { ReadFields(j, t); };

class JsonField {
public:
    template <class T>
    static void Read(const nlohmann::json& j, std::string_view name, T& out, std::string_view owner) {
        auto it = j.find(name);
        if (it == j.end() || it->is_null()) return;
        T value = out;
        if (Convert(*it, value)) {
            out = std::move(value);
        } else {
            LogWrongType(owner, name, *it);
        }
    }

    static bool Convert(const nlohmann::json& v, int32_t& out);
    static bool Convert(const nlohmann::json& v, int64_t& out);
    static bool Convert(const nlohmann::json& v, float& out);
    static bool Convert(const nlohmann::json& v, bool& out);
    static bool Convert(const nlohmann::json& v, std::string& out);
    static bool Convert(const nlohmann::json& v, nlohmann::json& out);
    // Units must be in range (value 0..999, type 0 or more); anything else rejects the member.
    static bool Convert(const nlohmann::json& v, NQ::Core::Num::IdleNum& out);

    template <class E>
        requires std::is_enum_v<E>
    static bool Convert(const nlohmann::json& v, E& out) {
        std::underlying_type_t<E> n{};
        if (!Convert(v, n)) return false;
        out = static_cast<E>(n);
        return true;
    }

    template <class T>
    static bool Convert(const nlohmann::json& v, std::vector<T>& out) {
        if (!v.is_array()) return false;
        std::vector<T> list;
        list.reserve(v.size());
        for (const auto& e : v) {
            T item{};
            if (!Convert(e, item)) {
                // A row that is not an object is dropped on its own; the other rows stay.
                if constexpr (JsonDocumentRow<T>) {
                    LogWrongType("row", std::to_string(list.size()), e);
                    continue;
                }
                return false;
            }
            list.push_back(std::move(item));
        }
        out = std::move(list);
        return true;
    }

    template <JsonDocumentRow T>
    static bool Convert(const nlohmann::json& v, T& out) {
        if (!v.is_object()) return false;
        ReadFields(v, out);
        return true;
    }

    static void LogWrongType(std::string_view owner, std::string_view name, const nlohmann::json& v);

    // Names the file being read in the complaints above while it lives.
    class SourceScope {
    public:
        explicit SourceScope(std::string file);
        ~SourceScope();
        SourceScope(const SourceScope&) = delete;
        SourceScope& operator=(const SourceScope&) = delete;

    private:
        std::string previous_;
    };

private:
    static std::string& CurrentSource();
};

} // namespace Nq::Game::Data

#define TW_DATA_FIELD_READ(m) ::Nq::Game::Data::JsonField::Read(tw_j, #m, tw_t.m, tw_owner);

// Declares the JSON mapping of a document or row: members of the same names, read leniently
// (see JsonField) and written with nlohmann's own writer (enums as integers).
#define TW_DATA_FIELDS(Type, ...)                                                                 \
    inline void ReadFields(const nlohmann::json& tw_j, Type& tw_t) {                             \
        [[maybe_unused]] constexpr std::string_view tw_owner = #Type;                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TW_DATA_FIELD_READ, __VA_ARGS__))               \
    }                                                                                            \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                 \
    }
