#pragma once
// The one loader and writer of data documents: picks the serializer (JSON for tables, the
// binary save format for save documents) and knows the two roots, the private data folder
// (saves and table copies) and the packaged assets folder.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/persist/FileHelper.h"
#include "data/persist/JsonSerializaed.h"
#include "data/persist/NormalSerializaed.h"
#include "data/persist/SerializaedType.h"

namespace Nq::Game::Data {

class DataManager {
public:
    static DataManager& Instance();

    // The private data folder; documents go to <path>/GameData and <path>/UserData.
    // Until set (or after setting it empty) it is the app's persistent data path, so the
    // program's --data-dir reaches the saves.
    void SetPersistentDataPath(std::string path);
    const std::string& PersistentDataPath() const;
    // The packaged assets folder that holds GameData/ (assets/ of the source tree by default).
    void SetPackagedDataPath(std::string path);
    const std::string& PackagedDataPath() const { return m_PackagedDataPath; }

    // Tables: the private copy <persistent>/<filePath>/<fileName>.txt first, then the packaged
    // <packaged>/<filePath>/<fileName>.json. Save documents: <persistent>/<filePath>/<fileName>.bytes
    // (see LoadDocument). None (logged) when neither gives a document.
    template <class T>
    std::optional<T> Load(const std::string& filePath, const std::string& fileName, SerializaedType serType) {
        std::optional<T> result;
        if (serType == SerializaedType::Json) {
            if constexpr (kIsTable<T>) {
                result = JsonSerializaed::Load<T>(PrivatePath(filePath, fileName), false);
                if (!result) result = JsonSerializaed::Load<T>(filePath, fileName, true);
            } else {
                LogNoSerializer(serType);
            }
        } else if (serType == SerializaedType::Normal) {
            if constexpr (SaveRecord<T>) {
                if (std::shared_ptr<T> doc = LoadDocument<T>(filePath, fileName)) result = std::move(*doc);
                return result; // LoadDocument has logged a failure
            } else {
                LogNoSerializer(serType);
            }
        } else {
            LogNoSerializer(serType);
        }
        if (!result) LogLoadFailed(filePath, fileName);
        return result;
    }

    // A save document, shared as the codec made it. A file that is there but cannot be read
    // back is moved aside (never deleted) and logged; the caller then starts a fresh document.
    // `keptDamaged` is set when such a file could not be moved and must not be overwritten.
    // `partial` receives the read of a file that held unknown members or lacked some (see
    // CopyAsidePartial); it is left empty otherwise.
    template <class T>
        requires SaveRecord<T>
    std::shared_ptr<T> LoadDocument(const std::string& filePath, const std::string& fileName,
                                    bool* keptDamaged = nullptr, NormalSerializaed::LoadResult* partial = nullptr) {
        if (keptDamaged) *keptDamaged = false;
        NormalSerializaed::LoadResult r;
        std::shared_ptr<T> doc = NormalSerializaed::Load<T>(PrivatePath(filePath, fileName), false, &r);
        if (!doc && r.state == NormalSerializaed::LoadState::Damaged && !SetAsideDamaged(r) && keptDamaged)
            *keptDamaged = true;
        if (doc && r.partial() && partial) *partial = std::move(r);
        if (!doc) doc = NormalSerializaed::Load<T>(filePath, fileName, true, &r);
        if (!doc) LogLoadFailed(filePath, fileName);
        return doc;
    }

    template <class T>
    bool Save(const T& t, const std::string& filePath, const std::string& fileName, SerializaedType serType) {
        if (serType == SerializaedType::Json) {
            if constexpr (kIsTable<T>) return JsonSerializaed::Save<T>(t, PrivatePath(filePath, fileName), false);
        } else if (serType == SerializaedType::Normal) {
            if constexpr (SaveRecord<T>) return NormalSerializaed::Save<T>(t, PrivatePath(filePath, fileName));
        }
        LogNoSerializer(serType);
        return false;
    }

    static void LogLoadFailed(std::string_view filePath, std::string_view fileName);

    // Before the first overwrite of a save that was read partially: its bytes as read are
    // copied aside as "<file>.partial-<UTC stamp>", with one log line naming the members.
    // False (logged) when the copy cannot be written; the file must then not be overwritten.
    static bool CopyAsidePartial(const NormalSerializaed::LoadResult& partial);

private:
    template <class T>
    static constexpr bool kIsTable = requires { T::kFullName; };

    DataManager();
    static void LogNoSerializer(SerializaedType serType);
    std::string PrivatePath(const std::string& filePath, const std::string& fileName) const {
        return FileHelper::Combine(FileHelper::Combine(PersistentDataPath(), filePath), fileName);
    }
    // False when the file could not be moved.
    static bool SetAsideDamaged(const NormalSerializaed::LoadResult& r);

    std::string m_PersistentDataPath;
    std::string m_PackagedDataPath;
};

} // namespace Nq::Game::Data
