#pragma once
// The root of the configuration tables: creates each table object on first use and keeps it
// for the run, filed under the table class's name.
#include <map>
#include <memory>
#include <string>

#include "data/persist/BaseDataClass.h"

namespace Nq::Game::Data {

class ModelDataRoot {
public:
    static constexpr const char* FixedDataFilePath = "GameData";
    static constexpr const char* UserDataFilePath = "UserData";

    static ModelDataRoot& Instance();

    template <class T>
    T& GetData() {
        const std::string key(T::kTypeName);
        auto it = m_UserData_Dic.find(key);
        if (it == m_UserData_Dic.end()) {
            auto obj = std::make_unique<T>();
            obj->filePath = FixedDataFilePath;
            it = m_UserData_Dic.emplace(key, std::move(obj)).first;
        }
        return static_cast<T&>(*it->second);
    }

    // Reads every table of a map (and the tables not tied to a map) now rather than on first use.
    void LoadAllTables(int mapId);

    // Drops every table object, so the next use reads the documents again (tests, data reload).
    // References from GetData are invalid afterwards.
    void Clear() { m_UserData_Dic.clear(); }

    std::map<std::string, std::unique_ptr<BaseDataClass>> m_UserData_Dic;

private:
    ModelDataRoot() = default;
};

} // namespace Nq::Game::Data
