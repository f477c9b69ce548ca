#pragma once
// JSON text documents: the configuration tables and their private copies.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/persist/FileHelper.h"
#include "data/persist/JsonField.h"

namespace Nq::Game::Data {

class JsonSerializaed {
public:
    static constexpr std::string_view extension = ".txt";
    // Packaged tables are stored as .json files in the assets folder.
    static constexpr std::string_view packagedExtension = ".json";

    // isResPath false: `path` is a file path without extension (".txt" is appended).
    // isResPath true: `path` is an asset path ("GameData/Name") under the packaged folder.
    // None when the file is missing or its text is not a JSON object (the latter is logged).
    // A private copy must also have the table's shape: each list of the document present as
    // a JSON array. One that does not counts as unparsable (logged), so the packaged table is
    // read instead; members of the rows keep their lenient reading.
    template <class T>
    static std::optional<T> Load(const std::string& path, bool isResPath) {
        std::optional<nlohmann::json> j = LoadJson(path, isResPath, T::kFullName);
        if (!j) return std::nullopt;
        if (!isResPath) {
            const std::string wrong = WrongListMember(nlohmann::json(T{}), *j);
            if (!wrong.empty()) {
                LogWrongShape(ResolvePath(path, isResPath), T::kFullName, wrong);
                return std::nullopt;
            }
        }
        JsonField::SourceScope source(ResolvePath(path, isResPath));
        T t;
        ReadFields(*j, t);
        return t;
    }
    template <class T>
    static std::optional<T> Load(const std::string& folder, const std::string& fileName, bool isResPath) {
        return Load<T>(FileHelper::Combine(folder, fileName), isResPath);
    }

    template <class T>
    static bool Save(const T& t, const std::string& path, bool isResPath) {
        nlohmann::json j = t;
        return SaveJson(j, path, isResPath, T::kFullName);
    }
    template <class T>
    static bool Save(const T& t, const std::string& folder, const std::string& fileName, bool isResPath) {
        return Save<T>(t, FileHelper::Combine(folder, fileName), isResPath);
    }

    // A JSON object from text, or none when the text is not JSON, not an object, or nested
    // deeper than any document is (deep nesting would exhaust the stack when copied).
    static std::optional<nlohmann::json> ParseDocument(std::string_view text);
    static constexpr int kMaxDepth = 64;

    // The first list member of `shape` (a document as written) that `doc` lacks or holds as
    // something other than an array; empty when there is none.
    static std::string WrongListMember(const nlohmann::json& shape, const nlohmann::json& doc);

    // The file behind a load path.
    static std::string ResolvePath(const std::string& path, bool isResPath);
    static std::optional<nlohmann::json> LoadJson(const std::string& path, bool isResPath, std::string_view typeName);
    static bool SaveJson(const nlohmann::json& j, const std::string& path, bool isResPath, std::string_view typeName);

private:
    static void LogWrongShape(const std::string& file, std::string_view typeName, const std::string& member);
};

} // namespace Nq::Game::Data
