/*
 * Gives the side menus short ways to the game's shared objects: the parameter board, the parameter
 * table, the user's houses and the message bus. Binding pairs each bindToMessage with one
 * unbindToMessage and holds the receiver in between.
 */
#include "screens/side/SideTools.h"

#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfos.h"
#include "data/stores/UserAllHouseData.h"
#include "data/tables/ParamsData.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"

namespace SideTools {

void ReadShownBranch(int& mapId, int& branchId) {
    if (auto scene = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        // Each entry falls back by itself: a board with only "MapId" changes mapId and leaves
        // branchId alone.
        mapId = PlayerprefsMg::Entry<int>(*scene, "MapId").value_or(mapId);
        branchId = PlayerprefsMg::Entry<int>(*scene, "BranchId").value_or(branchId);
    }
}

int Param(std::string_view key) {
    return Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ParamsData>().GetIntParam(key);
}

int WaitParam(std::string_view key) {
    const int seconds = Param(key);
    if (seconds > 0) return seconds;
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "等待时间参数不大于0，按1秒计 ： {0} = {1}", key,
                                   seconds);
    return 1;
}

void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

int FirstBranchOpenRooms() {
    auto houses = Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserAllHouseData>().GetInfo(1);
    return houses ? houses->GetOpenHouseNum(1) : 0;
}

void Binding::Bind(std::shared_ptr<IBindable> receiver) {
    // Drops an earlier binding first, so one object never holds two; with no GameMain it then
    // stays unbound with id 0.
    Unbind();
    GameMain* main = GameMain::Instance();
    if (!main) return;
    m_Receiver = std::move(receiver);
    m_BindID = main->bindToMessage(m_Receiver);
    m_Main = main;
}

void Binding::Unbind() {
    // Needs both a live GameMain and a non-zero id, so a second call, such as the destructor's,
    // does nothing.
    if (GameMain* main = m_Main.get(); main && m_BindID != 0) main->unbindToMessage(m_BindID);
    m_Main.reset();
    m_BindID = 0;
    m_Receiver.reset();
}

}  // namespace SideTools
