#pragma once
// A save store: caches one document per key (a map id, or -1 for a document not tied to a
// map), read from "UserData/<Document>[_<key>].bytes" on first use and kept for the run.
// GetInfo is virtual: a store may run a rule on every read (and then mark the document).
// Changes are made to the cached document and registered with UpdateInfo; the store writes
// its changed documents when the root saves (at pause and quit).
//
// The change mark of a key is set when its document is created fresh (no file, or a damaged
// one), registered with UpdateInfo or marked with MarkChanged, and is never cleared in a run:
// a document changed once is written at every later save of the run.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "data/persist/BaseDataClass.h"
#include "data/persist/DataManager.h"
#include "data/persist/SerializaedType.h"
#include "data/records/UserInfoTime.h"
#include "engine/base/Debug.h"

namespace Nq::Game::Data {

template <class T>
class UserBaseDate : public BaseDataClass {
public:
    using Document = T;

    ~UserBaseDate() override = default;

    // Never null: a document that cannot be read is a fresh one, marked changed.
    virtual std::shared_ptr<T> GetInfo(int keyId) {
        if (auto it = date_Dic.find(keyId); it != date_Dic.end()) return it->second;
        std::shared_ptr<T> doc = ReadInfo(keyId);
        date_Dic.emplace(keyId, doc);
        return doc;
    }

    // Registers a changed or new document; nothing when `date` is null. A cached key gets its
    // modify time stamped first; either way the key is marked changed.
    void UpdateInfo(std::shared_ptr<T> date, int keyId) {
        if (!date) return;
        auto it = date_Dic.find(keyId);
        if (it != date_Dic.end()) {
            date->LastModifyTime = UserInfoTime::Now();
            it->second = std::move(date);
        } else {
            date_Dic.emplace(keyId, std::move(date));
        }
        m_changed.insert(keyId);
    }

    // For rules that change a document while reading it: the document is written at the next save.
    void MarkChanged(int keyId) {
        if (date_Dic.count(keyId)) m_changed.insert(keyId);
    }
    // Also true when a record rule marked the document itself (UserBaseInfo::MarkChanged).
    bool IsChanged(int keyId) const {
        if (m_changed.count(keyId)) return true;
        auto it = date_Dic.find(keyId);
        return it != date_Dic.end() && it->second && it->second->IsChangeMarked();
    }

    // Writes every changed document; a failed one is logged and the others are still written.
    void SaveDate() override { SaveAll(); }
    // The same, telling whether every write succeeded.
    bool SaveAll() {
        bool ok = true;
        for (const auto& entry : date_Dic)
            if (!SaveInfo(entry.first)) ok = false;
        return ok;
    }

    // Writes the key's document if it is changed. False only when a write was due and failed.
    bool SaveInfo(int keyId) {
        auto it = date_Dic.find(keyId);
        if (it == date_Dic.end() || !it->second || !IsChanged(keyId)) return true;
        if (m_keptDamaged.count(keyId)) {
            TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                           "[UserBaseDate] {0} not written: its damaged file is still in place",
                                           GetRealFileName(keyId));
            return false;
        }
        // A file that read with unknown or missing members is kept as it was before it is
        // first overwritten: what the tolerant read dropped is not lost.
        if (auto p = m_partial.find(keyId); p != m_partial.end()) {
            if (!DataManager::CopyAsidePartial(p->second)) return false;
            m_partial.erase(p);
        }
        return DataManager::Instance().Save<T>(*it->second, FolderPath(), GetRealFileName(keyId),
                                               SerializaedType::Normal);
    }

    std::string GetRealFileName(int keyId) const {
        return keyId == -1 ? fileName : fileName + "_" + std::to_string(keyId);
    }

    std::string fileName{SaveRecordInfo<T>::Get().ShortName()};
    std::map<int, std::shared_ptr<T>> date_Dic;

protected:
    // The document of a key from its file, or a fresh one (marked changed) when there is none.
    std::shared_ptr<T> ReadInfo(int keyId) {
        bool keptDamaged = false;
        NormalSerializaed::LoadResult partial;
        std::shared_ptr<T> doc =
            DataManager::Instance().LoadDocument<T>(FolderPath(), GetRealFileName(keyId), &keptDamaged, &partial);
        if (doc) {
            doc->LastLoadInfoTime = doc->LastModifyTime;
            if (partial.partial()) m_partial.insert_or_assign(keyId, std::move(partial));
            return doc;
        }
        if (keptDamaged) m_keptDamaged.insert(keyId);
        doc = std::make_shared<T>();
        doc->LastModifyTime = UserInfoTime::Now();
        doc->LastLoadInfoTime = "";
        m_changed.insert(keyId);
        return doc;
    }

private:
    std::string FolderPath() const { return filePath.empty() ? std::string("UserData") : filePath; }

    std::set<int> m_changed;
    std::set<int> m_keptDamaged;
    std::map<int, NormalSerializaed::LoadResult> m_partial; // read partially, not yet copied aside
};

} // namespace Nq::Game::Data
