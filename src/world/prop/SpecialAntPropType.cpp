/*
 * Checks whether a group of special ants can join the branch on screen and, if so, sends the
 * client a message that describes it. MakeCall holds the rules and also works out the numbers.
 * IsCanUseProp only asks whether it returns a call, and UseProp runs it again to fill the payload.
 * Nothing here writes to the ant record: the message is the whole effect of a use.
 */
#include "world/prop/SpecialAntPropType.h"

#include <algorithm>
#include <any>
#include <optional>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfos.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/tables/HouseData.h"
#include "data/tables/ParamsData.h"
#include "uikit/board/PlayerprefsMg.h"

namespace Nq::Game::Prop {

namespace {

constexpr int kTeam = 1, kSuper = 2;
// The call comes from a prop (0 would be a free or ad offer).
constexpr int kSourceProp = 1;

// The numbers of one group, filled in by MakeCall and copied into the message payload by UseProp.
struct Call {
    Data::AntType type = Data::AntType::AntTeam;
    int num = 0;
    int effectTime = 0;
    int digOnceNum = 1;
};

// The call the prop makes now, or none when it cannot be made (see IsCanUseProp).
std::optional<Call> MakeCall(const Data::PropBaseInfo& row, int mapId, int branchId) {
    if (row.PropParam != kTeam && row.PropParam != kSuper) return std::nullopt;
    Data::UserDataRoot& root = Data::UserDataRoot::Instance();
    // Only a branch that digs can take diggers: a built or finished job has nothing left to dig.
    const Data::UserBuildInfo* job = root.GetData<Data::UserAllBuildData>().GetInfo(mapId)->GetUserBuildInfo(branchId);
    // A paused dig passes as well as a running one; a missing job or any other build type ends the
    // call here.
    if (!job || (job->BuildType != Data::BuildType::BT_DigComp && job->BuildType != Data::BuildType::BT_DigPause))
        return std::nullopt;
    // The row depends on the room the job is working on, so the same prop can give another effect
    // time in another room.
    const Data::HouseBaseNumInfo* room = Data::ModelDataRoot::Instance().GetData<Data::HouseData>().GetHouseBaseNumInfo(
        mapId, branchId, job->NumHouseId);
    if (!room) return std::nullopt;
    const Data::AntType type = row.PropParam == kSuper ? Data::AntType::SuperAnt : Data::AntType::AntTeam;
    const auto ants = root.GetData<Data::UserAllAntData>().GetInfo(mapId);
    // A branch without an ant record has no group that could be in the way, so the test is skipped
    // rather than the call refused.
    if (const Data::UserAntInfo* branch = ants->GetAntInfoByBanchId(branchId)) {
        // Only a group of the same type blocks the call: a team already present does not stop
        // super ants. Null entries are passed over.
        const bool present = std::any_of(branch->SpecialAntInfo_List.begin(), branch->SpecialAntInfo_List.end(),
                                         [&](const auto& s) { return s && s->AntType == type; });
        if (present) return std::nullopt;
    }
    auto& params = Data::ModelDataRoot::Instance().GetData<Data::ParamsData>();
    Call call;
    call.type = type;
    if (type == Data::AntType::SuperAnt) {
        call.num = params.GetIntParam("super_ants2_num");
        call.effectTime = room->SuperAntEffectTime;
        call.digOnceNum = room->SuperAntDigNum;
    } else {
        // The count is one tunable for all rooms, while the time comes from the room row. A team
        // has a fixed dig number of 1, where super ants take theirs from the row.
        call.num = params.GetIntParam("super_ants1_num");
        call.effectTime = room->TeamAntEffectTime;
        call.digOnceNum = 1;
    }
    // A call of no ants would use the prop up for nothing.
    if (call.num <= 0) return std::nullopt;
    return call;
}

}  // namespace

bool SpecialAntPropType::IsCanUseProp(int propId, int propNum) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    // The count must be exactly 1, so 2 is refused even when a single call could be made. The row
    // is tested first because MakeCall takes it by reference.
    return row && propNum == 1 && MakeCall(*row, MapId(), BranchId()).has_value();
}

bool SpecialAntPropType::UseProp(int propId, int propNum) {
    if (!IsCanUseProp(propId, propNum)) return false;
    // IsCanUseProp has just run the same MakeCall with the same row, map and branch, so the row
    // and the call are both present. Without that check the dereferences here and below would be
    // undefined.
    const auto call = MakeCall(*GetPropInfo(propId), MapId(), BranchId());
    PlayerprefsDic payload{{"ANT_NUM", call->num},
                           {"DIG_ONCE_NUM", call->digOnceNum},
                           {"EFFECT_TIME", call->effectTime},
                           {"ANT_TYPE", call->type},
                           {"SOURCE_TYPE", kSourceProp}};
    // The payload is moved into the message, so it must not be read after this.
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Appera_Special_Type_Ant_N,
                                                                BranchId(), std::any(std::move(payload))));
    return true;
}

}  // namespace Nq::Game::Prop
