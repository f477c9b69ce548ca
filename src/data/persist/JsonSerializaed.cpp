/*
 * Moves JSON documents between text files and memory. LoadJson resolves the path, reads the text
 * and parses it; a failure at any step gives none, which lets the caller try its next source.
 * WrongListMember and LogWrongShape find and report a document that parsed but lacks a list its
 * type has. SaveJson writes to private paths only.
 */
#include "data/persist/JsonSerializaed.h"

#include <algorithm>

#include "data/persist/DataManager.h"
#include "engine/base/Debug.h"

namespace Nq::Game::Data {

using TesselEngine::Debug;

std::string JsonSerializaed::ResolvePath(const std::string& path, bool isResPath) {
    // A packaged path is relative to the assets root, so "GameData/x" becomes "assets/GameData/x"
    // plus its extension under the default root. A private path arrives complete and gains just
    // the extension.
    return isResPath ? FileHelper::Combine(DataManager::Instance().PackagedDataPath(), path) +
                           std::string(packagedExtension)
                     : path + std::string(extension);
}

std::optional<nlohmann::json> JsonSerializaed::LoadJson(const std::string& path, bool isResPath,
                                                        std::string_view typeName) {
    const std::string file = ResolvePath(path, isResPath);
    std::optional<std::string> text = FileHelper::ReadFile(file);
    // No log here: a table without a private copy is normal, and DataManager::Load then tries the
    // packaged one.
    if (!text) return std::nullopt;
    Debug::Log(std::string("[JsonSerializaed Load][TYPE]:") + std::string(typeName));
    Debug::Log("[File]:" + file);
    Debug::Log("[FileContent]:" + *text);
    std::optional<nlohmann::json> j = ParseDocument(*text);
    if (!j) {
        // A broken document is treated as missing, so the next source (or an empty document) serves.
        Debug::LogFormat(TesselEngine::LogKind::Error, "[JsonSerializaed Load] not a JSON document, ignored [File]:{0}",
                         file);
        return std::nullopt;
    }
    return j;
}

std::optional<nlohmann::json> JsonSerializaed::ParseDocument(std::string_view text) {
    int depth = 0;
    nlohmann::json::parser_callback_t track = [&depth](int d, nlohmann::json::parse_event_t, nlohmann::json&) {
        depth = std::max(depth, d);
        return true;
    };
    // The callback returns true throughout, so it drops nothing and only records the deepest
    // level. The false turns off exceptions; a syntax error yields a discarded value instead.
    nlohmann::json j = nlohmann::json::parse(text, track, false);
    if (j.is_discarded() || !j.is_object() || depth > kMaxDepth) return std::nullopt;
    return j;
}

std::string JsonSerializaed::WrongListMember(const nlohmann::json& shape, const nlohmann::json& doc) {
    if (!shape.is_object()) return {};
    for (const auto& [name, value] : shape.items()) {
        if (!value.is_array()) continue;
        auto it = doc.find(name);
        // Only top-level lists of shape are checked. With shape {"rows":[],"n":0}, the document
        // {"rows":null} returns "rows", while a missing n passes. An empty result means no
        // mismatch.
        if (it == doc.end() || !it->is_array()) return name;
    }
    return {};
}

void JsonSerializaed::LogWrongShape(const std::string& file, std::string_view typeName, const std::string& member) {
    Debug::LogFormat(TesselEngine::LogKind::Error,
                     "[JsonSerializaed Load] not a JSON document of {0}: its {1} is missing or not a list, ignored "
                     "[File]:{2}",
                     typeName, member, file);
}

bool JsonSerializaed::SaveJson(const nlohmann::json& j, const std::string& path, bool isResPath,
                               std::string_view typeName) {
    if (isResPath) {
        Debug::LogFormat(TesselEngine::LogKind::Error, "[JsonSerializaed Save] packaged assets are read-only: {0}", path);
        return false;
    }
    // Must stay the same extension ResolvePath adds for private paths, or LoadJson would not find
    // the file again.
    const std::string file = path + std::string(extension);
    Debug::Log(std::string("[JsonSerializaed Save][TYPE]:") + std::string(typeName));
    Debug::Log("[File]:" + file);
    // Invalid UTF-8 in a text cell is replaced rather than thrown.
    return FileHelper::WriteFile(j.dump(1, '\t', false, nlohmann::json::error_handler_t::replace), file);
}

} // namespace Nq::Game::Data
