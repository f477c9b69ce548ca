/*
 * Turns a prop into extra ants for the branch on screen. The check compares the map's ant total
 * with its places; then each ant is appended to the map's record, stored and announced on its own,
 * and one closing message follows the last of them.
 */
#include "world/prop/NormalAntPropType.h"

#include <any>
#include <memory>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/stores/UserAllAntData.h"

namespace Nq::Game::Prop {

bool NormalAntPropType::IsCanUseProp(int propId, int propNum) {
    if (propNum <= 0 || !GetPropInfo(propId)) return false;
    const auto ants = Data::UserDataRoot::Instance().GetData<Data::UserAllAntData>().GetInfo(MapId());
    // Widened to long long so a huge propNum cannot overflow the sum. With 8 ants and 10 places, 2
    // more are accepted and 3 are refused.
    return static_cast<long long>(ants->CurTotalAntNum()) + propNum <= ants->CurTotalMaxAntNum();
}

bool NormalAntPropType::UseProp(int propId, int propNum) {
    if (!IsCanUseProp(propId, propNum)) return false;
    // Needs no null check: IsCanUseProp has already refused an id without a row.
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    auto& store = Data::UserDataRoot::Instance().GetData<Data::UserAllAntData>();
    const auto ants = store.GetInfo(MapId());
    for (int i = 0; i < propNum; ++i) {
        ++ants->CurExtraAntNum;
        auto ant = std::make_shared<Data::NormalAntInfo>(BranchId(), row->PropParam, Data::AntType::Normal);
        ants->CurTotalAntInfoList.push_back(ant);
        store.UpdateInfo(ants, MapId());
        // The message shares the ant object that the list holds; it is not a copy.
        if (GameMain* main = GameMain::Instance())
            main->sendMessageToClient(
                MessageFactory::CreateMessage(GameMessageDefine::Add_One_Ant, BranchId(), std::any(ant)));
    }
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Update_User_All_Ant_Data_Msg));
    return true;
}

}  // namespace Nq::Game::Prop
