#pragma once
// The one loader and writer of data documents: picks the serializer and knows the two roots,
// the private data folder (saves and table copies) and the packaged assets folder.
#include <optional>
#include <string>
#include <string_view>

#include "data/FileHelper.h"
#include "data/JsonSerializaed.h"
#include "data/SerializaedType.h"

namespace Nq::Game::Data {

class DataManager {
public:
    static DataManager& Instance();

    // The private data folder; documents go to <path>/GameData and <path>/UserData.
    void SetPersistentDataPath(std::string path);
    const std::string& PersistentDataPath() const { return m_PersistentDataPath; }
    // The packaged assets folder that holds GameData/ (assets/ of the source tree by default).
    void SetPackagedDataPath(std::string path);
    const std::string& PackagedDataPath() const { return m_PackagedDataPath; }

    // Tables: the private copy <persistent>/<filePath>/<fileName>.txt first, then the packaged
    // <packaged>/<filePath>/<fileName>.json. None (logged) when neither gives a document.
    template <class T>
    std::optional<T> Load(const std::string& filePath, const std::string& fileName, SerializaedType serType) {
        std::optional<T> result;
        if (serType == SerializaedType::Json) {
            result = JsonSerializaed::Load<T>(FileHelper::Combine(FileHelper::Combine(m_PersistentDataPath, filePath),
                                                                  fileName),
                                              false);
            if (!result) result = JsonSerializaed::Load<T>(filePath, fileName, true);
        } else {
            LogNoSerializer(serType);
        }
        if (!result) LogLoadFailed(filePath, fileName);
        return result;
    }

    template <class T>
    bool Save(const T& t, const std::string& filePath, const std::string& fileName, SerializaedType serType) {
        if (serType == SerializaedType::Json)
            return JsonSerializaed::Save<T>(
                t, FileHelper::Combine(FileHelper::Combine(m_PersistentDataPath, filePath), fileName), false);
        LogNoSerializer(serType);
        return false;
    }

    static void LogLoadFailed(std::string_view filePath, std::string_view fileName);

private:
    DataManager();
    static void LogNoSerializer(SerializaedType serType);

    std::string m_PersistentDataPath;
    std::string m_PackagedDataPath;
};

} // namespace Nq::Game::Data
