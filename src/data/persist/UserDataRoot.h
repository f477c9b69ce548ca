#pragma once
// The root of the save stores: creates each store object on first use, files it under the
// store class's name and keeps it for the run; saves every store at pause and quit.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/persist/BaseDataClass.h"

namespace Nq::Game::Data {

class UserDataRoot {
public:
    static constexpr const char* FixedDataFilePath = "GameData";
    static constexpr const char* UserDataFilePath = "UserData";

    static UserDataRoot& Instance();

    template <class T>
    T& GetData() {
        const std::string key(T::kTypeName);
        auto it = m_UserData_Dic.find(key);
        if (it == m_UserData_Dic.end()) {
            auto obj = std::make_unique<T>();
            obj->filePath = UserDataFilePath;
            it = m_UserData_Dic.emplace(key, std::move(obj)).first;
            m_creationOrder.push_back(it->second.get());
        }
        return static_cast<T&>(*it->second);
    }

    // SaveDate of every store created so far, in creation order. A store that fails to write
    // is logged and the stores after it are still written.
    void SaveDate();

    // Lets the record rules reach the rooms, garden and map records of this root and send
    // their analytics events (UserRecordSources); done when the root is first used.
    void PlugRecordSources();

    // Drops every store object, so the next use reads the files again (tests: a new run).
    // References from GetData are invalid afterwards.
    void Clear();

    std::map<std::string, std::unique_ptr<BaseDataClass>> m_UserData_Dic;

private:
    UserDataRoot() { PlugRecordSources(); }

    std::vector<BaseDataClass*> m_creationOrder;
};

} // namespace Nq::Game::Data
