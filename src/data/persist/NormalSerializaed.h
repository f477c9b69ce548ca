#pragma once
// Binary save documents: one save-format stream per file, the document as its root.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/SaveCodec.h"
#include "data/persist/FileHelper.h"

namespace Nq::Game::Data {

class NormalSerializaed {
public:
    static constexpr std::string_view extension = ".bytes";

    // What a load found.
    enum class LoadState { Missing, Read, Damaged };
    struct LoadResult {
        LoadState state = LoadState::Missing;
        std::string file;  // the file looked at
        std::string error; // why a present file could not be read back
        // A document read with members of the file skipped or members missing from it
        // ("Class.member"); its bytes as read are kept so the file can be copied aside.
        std::vector<std::string> unknownMembers;
        std::vector<std::string> missingMembers;
        std::vector<uint8_t> bytes;
        bool partial() const { return !unknownMembers.empty() || !missingMembers.empty(); }
    };

    // isResPath false: `path` is a file path without extension (".bytes" is appended).
    // isResPath true: a relative path under the packaged folder (saves are never packaged).
    // Null when there is no file or it cannot be read back as a T; `result` says which.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, bool isResPath, LoadResult* result = nullptr) {
        LoadResult local;
        LoadResult& r = result ? *result : local;
        r = {};
        r.file = ResolvePath(path, isResPath);
        LogLoad(SaveRecordInfo<T>::Get().Name(), r.file);
        std::vector<uint8_t> bytes;
        if (!ReadBytes(r, bytes)) return nullptr;
        SaveReadResult<T> doc = SaveCodec::Read<T>(bytes);
        if (!doc.ok()) {
            r.state = LoadState::Damaged;
            r.error = doc.error;
            return nullptr;
        }
        r.state = LoadState::Read;
        if (doc.partial()) {
            r.unknownMembers = std::move(doc.unknownMembers);
            r.missingMembers = std::move(doc.missingMembers);
            r.bytes = std::move(bytes);
        }
        return doc.document;
    }
    template <class T>
    static std::shared_ptr<T> Load(const std::string& folder, const std::string& fileName, bool isResPath,
                                   LoadResult* result = nullptr) {
        return Load<T>(FileHelper::Combine(folder, fileName), isResPath, result);
    }

    // Replaces the file atomically (see SaveFile). False, logged, when it cannot be written.
    template <class T>
    static bool Save(const T& t, const std::string& path) {
        const std::string file = path + std::string(extension);
        if (!FileHelper::CreateDirectory(file, true)) return false;
        LogSave(SaveRecordInfo<T>::Get().Name(), file);
        NrbfWriteResult w = SaveCodec::Write(t);
        if (!w.ok()) return LogSaveFailed(file, w.error);
        return WriteBytes(file, w.bytes);
    }
    template <class T>
    static bool Save(const T& t, const std::string& folder, const std::string& fileName) {
        return Save<T>(t, FileHelper::Combine(folder, fileName));
    }

    // Moves an unreadable save out of the way as "<file>.damaged-<UTC stamp>", never
    // deleting it. The new name, or empty (logged) when it could not be moved.
    static std::string SetAside(const std::string& file);
    // Writes `bytes` (a partial file as it was read) beside `file` as
    // "<file>.partial-<UTC stamp>". The new name, or empty (logged) when it cannot be written.
    static std::string CopyAside(const std::string& file, std::span<const uint8_t> bytes);

    static std::string ResolvePath(const std::string& path, bool isResPath);

private:
    static void LogLoad(std::string_view typeName, const std::string& file);
    static void LogSave(std::string_view typeName, const std::string& file);
    static bool LogSaveFailed(const std::string& file, const std::string& why);
    // False when there is nothing to read (state Missing) or the file is unreadable (Damaged).
    static bool ReadBytes(LoadResult& r, std::vector<uint8_t>& bytes);
    static bool WriteBytes(const std::string& file, std::span<const uint8_t> bytes);
    // "<file>.<tag>-<UTC stamp>", with "-<n>" added while that name is taken.
    static std::string AsideName(const std::string& file, const std::string& tag);
};

} // namespace Nq::Game::Data
