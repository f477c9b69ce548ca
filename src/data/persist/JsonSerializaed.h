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
    template <class T>
    static std::optional<T> Load(const std::string& path, bool isResPath) {
        std::optional<nlohmann::json> j = LoadJson(path, isResPath, T::kFullName);
        if (!j) return std::nullopt;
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

    // The file behind a load path.
    static std::string ResolvePath(const std::string& path, bool isResPath);
    static std::optional<nlohmann::json> LoadJson(const std::string& path, bool isResPath, std::string_view typeName);
    static bool SaveJson(const nlohmann::json& j, const std::string& path, bool isResPath, std::string_view typeName);
};

} // namespace Nq::Game::Data
