#include "data/persist/UserDataRoot.h"

#include <exception>

#include "core/save/SaveFile.h"
#include "core/tools/CommonTool.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserMapData.h"
#include "data/persist/UserRecordSources.h"
#include "engine/base/Debug.h"

namespace Nq::Game::Data {

UserDataRoot& UserDataRoot::Instance() {
    static UserDataRoot instance;
    return instance;
}

void UserDataRoot::SaveDate() {
    // A copy: a store's save may create another store, which then waits for the next save.
    const std::vector<BaseDataClass*> stores = m_creationOrder;
    // Each failed write is logged where it failed; a changed document keeps its mark, so what
    // failed (a full disk) is written at the next save. One line says so.
    const std::uint64_t failedBefore = SaveFile::FailedWrites();
    for (BaseDataClass* store : stores) {
        // One store that throws must not keep the others from being written.
        try {
            store->SaveDate();
        } catch (const std::exception& e) {
            TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "[UserDataRoot] save failed: {0}", e.what());
        }
    }
    if (const std::uint64_t failed = SaveFile::FailedWrites() - failedBefore; failed > 0)
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Warning,
                                       "[UserDataRoot] {0} save files were not written; they are tried again at the "
                                       "next save",
                                       failed);
}

void UserDataRoot::PlugRecordSources() {
    UserRecordSources::HouseInfos() = [](int mapId) {
        return Instance().GetData<UserAllHouseData>().GetInfo(mapId).get();
    };
    UserRecordSources::GardenInfo() = [](int mapId) { return Instance().GetData<UserGardenData>().GetInfo(mapId).get(); };
    UserRecordSources::MapInfos() = [] { return Instance().GetData<UserMapData>().GetInfo(-1).get(); };
    // The records' own events go out like every other analytics event (dropped before login).
    UserRecordSources::Events() = [](const std::string& eventName) { CommonTool::NormalGameRecord(eventName); };
}

void UserDataRoot::Clear() {
    m_creationOrder.clear();
    m_UserData_Dic.clear();
}

} // namespace Nq::Game::Data
