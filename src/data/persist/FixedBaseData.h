#pragma once
// A configuration table: caches one read-only document per key (a map id, or -1 for a
// document not tied to a map), read from file on first use and kept for the run.
#include <map>
#include <memory>
#include <string>

#include "data/persist/BaseDataClass.h"
#include "data/persist/DataManager.h"
#include "data/persist/SerializaedType.h"

namespace Nq::Game::Data {

template <class T>
class FixedBaseData : public BaseDataClass {
public:
    // Never null: a document that cannot be had is an empty one (and the load logged why).
    std::shared_ptr<T> GetInfo(int keyId) {
        if (auto it = date_Dic.find(keyId); it != date_Dic.end()) return it->second;
        std::optional<T> loaded =
            DataManager::Instance().Load<T>(FolderPath(), GetRealFileName(keyId), SerializaedType::Json);
        auto doc = loaded ? std::make_shared<T>(std::move(*loaded)) : std::make_shared<T>();
        date_Dic.emplace(keyId, doc);
        return doc;
    }

    // Replaces or adds the cached document; nothing when `date` is null.
    void UpdateInfo(std::shared_ptr<T> date, int keyId) {
        if (!date) return;
        date_Dic[keyId] = std::move(date);
    }

    void SaveDate() override {
        for (const auto& entry : date_Dic) SaveInfo(entry.first);
    }

    // Writes the cached document as the private copy, which later runs read first.
    bool SaveInfo(int keyId) {
        auto it = date_Dic.find(keyId);
        if (it == date_Dic.end() || !it->second) return false;
        return DataManager::Instance().Save<T>(*it->second, FolderPath(), GetRealFileName(keyId),
                                               SerializaedType::Json);
    }

    std::string GetRealFileName(int keyId) const {
        return keyId == -1 ? fileName : fileName + "_" + std::to_string(keyId);
    }

    std::string fileName{T::kTypeName};
    std::map<int, std::shared_ptr<T>> date_Dic;

private:
    std::string FolderPath() const { return filePath.empty() ? std::string("GameData") : filePath; }
};

} // namespace Nq::Game::Data
