// The room control, second part: the build countdown of a room being built, and its two ways
// to finish sooner (rewarded ads, each taking a fixed time off, and diamonds for the rest).
#include <fmt/format.h>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllBuildData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "rooms/HouseCtrl.h"
#include "services/ads/AdManager.h"
#include "world/common/WindowTools.h"

namespace Nq::Game {

using Data::UserDataRoot;
using Tools::DateTimeTool;

namespace {

// Jobs are keyed by map and branch, not by room, so the one returned may belong to another room of
// the branch. It is null when the map has no build list or the branch has no job, and callers test
// for that.
Data::UserBuildInfo* BranchJob(int mapId, int branchId) {
    auto builds = UserDataRoot::Instance().GetData<Data::UserAllBuildData>().GetInfo(mapId);
    return builds ? builds->GetUserBuildInfo(branchId) : nullptr;
}

void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

void Toggle(TesselEngine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Whole units of `unit` seconds that cover `remain` seconds (none for a remaining time of 0
// or less).
int UnitsCovering(int remain, int unit) {
    // The guard also keeps a zero unit out of the division. With a unit of 600, a remaining 600
    // gives 1 and 601 gives 1 + 1 = 2, as a started unit counts in full.
    if (remain <= 0 || unit <= 0) return 0;
    return remain / unit + (remain % unit != 0 ? 1 : 0);
}

}  // namespace

// Safe to call again while a countdown runs: the old routine is stopped first, otherwise two of
// them would write different times into the same text. Without a job the running countdown is left
// alone.
void HouseCtrl::BuildTimeCountdown() {
    const Data::UserBuildInfo* job = BranchJob(m_MapId, m_BranchId);
    if (!job) return;
    StopRoutine(buildReaminTimeCor);
    buildReaminTimeCor =
        StartCoroutine(TimeCountdown(DateTimeTool::GetNowDiffTime(job->BuildOverTime)), "TimeCountdown");
}

TesselEngine::Routine HouseCtrl::TimeCountdown(int remainTime) {
    // Counts its own waits and never reads the clock again, so a changed end time shows only after
    // BuildTimeCountdown restarts it. A start of 3 shows 3, 2, 1, 0; a negative start shows
    // nothing.
    for (int s = remainTime; s >= 0; --s) {
        SetTextAt(Txt_BuildRemainTime, DateTimeTool::SecondToString(s));
        co_await TesselEngine::WaitForSeconds{1.0f};
    }
}

TesselEngine::Routine HouseCtrl::SkipBuildCheck() {
    // The loop has no exit, so this flag stays set until code outside the routine stops it and
    // clears the flag.
    isCheckingBuildSkip = true;
    while (true) {
        co_await TesselEngine::WaitForSeconds{1.0f};
        SetAdSkipStatus();
        SetDiamondSkipStatus();
    }
}

bool HouseCtrl::IsAdCanSkip() const {
    const Data::UserHouseInfo* info = Record();
    AdManager* ads = AdManager::Instance();
    // The count rises by one for each rewarded ad, so with a maximum of 3 the counts 0 to 2 pass
    // and 3 is refused.
    return ads && ads->IsReadyAd(AdPlayType::Reward) && info && info->CurBuildAdPlayCount < m_AdPlayMaxNum;
}

int HouseCtrl::GetAdPlayMaxNum() const {
    const Data::UserBuildInfo* job = BranchJob(m_MapId, m_BranchId);
    if (!job) return m_AdPlayMaxNum;
    // With 600 s per ad and a maximum of 5, 1500 s left gives 3 ads, while 4000 s needs 7 and is
    // cut to 5. The inner max keeps the upper bound from falling below 1, which std::clamp
    // requires.
    const int q = UnitsCovering(DateTimeTool::GetNowDiffTime(job->BuildOverTime), m_OnceAdReduceTime);
    return std::clamp(q, 1, std::max(1, m_AdPlayMaxNum));
}

void HouseCtrl::SetAdSkipStatus() {
    const Data::UserHouseInfo* info = Record();
    const bool can = IsAdCanSkip();
    const std::string text = fmt::format("({0}/{1})", info ? info->CurBuildAdPlayCount : 0, GetAdPlayMaxNum());
    // The two states have separate labels, so the text goes to the one about to be shown; the two
    // objects are then switched to opposite states.
    SetTextAt(can ? Txt_CanAdNum : Txt_NoAdNum, text);
    Toggle(canAdGo.get(), can);
    Toggle(noAdGo.get(), !can);
}

int HouseCtrl::CalSkipBuildNeedDiamond() const {
    const Data::UserBuildInfo* job = BranchJob(m_MapId, m_BranchId);
    // -1 means "no price" and is kept apart from 0, the price of a build already due. At 5
    // diamonds per 300 s, 700 s left makes 3 units and costs 15.
    if (!job || job->HouseId != m_HouseId) return -1;
    // A build whose end has passed costs nothing, never a negative price.
    return m_DiamondReduceNum * UnitsCovering(DateTimeTool::GetNowDiffTime(job->BuildOverTime), m_DiamondReduceTime);
}

bool HouseCtrl::IsDiamondCanSkip() const {
    return CurNeedDiamond != -1 && m_UserResInfo && m_UserResInfo->Diamond >= CurNeedDiamond;
}

void HouseCtrl::SetDiamondSkipStatus() {
    // Must come before IsDiamondCanSkip, which compares the balance with this stored price.
    // DiamondSkipBuild charges the same stored value, so the player pays what was last displayed.
    CurNeedDiamond = CalSkipBuildNeedDiamond();
    const bool can = IsDiamondCanSkip();
    SetTextAt(can ? Txt_CanDiamondNum : Txt_NoDiamondNum, std::to_string(CurNeedDiamond));
    Toggle(canDiamondGo.get(), can);
    Toggle(noDiamondGo.get(), !can);
}

void HouseCtrl::AdPlaySkipBuild() {
    // 1.
    if (!IsAdCanSkip()) {
        WindowTools::Toast(120);
        IsShowAd = false;
        return;
    }
    // IsAdCanSkip has just proved that both the record and the ad manager exist, which is why
    // neither is tested again here.
    const Data::UserHouseInfo* info = Record();
    const int branch = info->BranchId, number = info->NumHouseId, count = info->CurBuildAdPlayCount;
    // 2.
    CommonTool::NormalGameRecord("Room_{0}_{1}_Ads_Click_{2}", branch, number, count);
    // 3.
    Ref<HouseCtrl> self(this);
    // The result may arrive after this control is gone, so the callback holds a Ref instead of a
    // bare pointer, and looks the record up afresh.
    AdManager::Instance()->ShowAd(AdPlayType::Reward, [self](AdResultType result) {
        HouseCtrl* me = self.get();
        if (!me) return;
        Data::UserHouseInfo* room = me->Record();
        if (result == AdResultType::Reward && room) {
            // Logged before the count goes up, so it carries the same number as the click record
            // of this ad.
            CommonTool::NormalGameRecord("Room_{0}_{1}_Ads_Impression_{2}", room->BranchId, room->NumHouseId,
                                         room->CurBuildAdPlayCount);
            room->CurBuildAdPlayCount += 1;
            me->SaveHouse();
            if (Data::UserBuildInfo* job = BranchJob(me->m_MapId, me->m_BranchId)) {
                const std::int64_t shortened =
                    DateTimeTool::AddSecondToNowTime(static_cast<float>(me->m_OnceAdReduceTime));
                // With 600 s per ad and 1000 s left, now + 600 lies before the end, so the end
                // moves to now + 400. With 600 s or less left, the ad covers the rest and the
                // build manager is asked to finish the build.
                if (shortened < job->BuildOverTime) {
                    const int remain = DateTimeTool::GetNowDiffTime(job->BuildOverTime);
                    job->BuildOverTime =
                        DateTimeTool::AddSecondToNowTime(static_cast<float>(remain - me->m_OnceAdReduceTime));
                    auto& store = UserDataRoot::Instance().GetData<Data::UserAllBuildData>();
                    store.UpdateInfo(store.GetInfo(me->m_MapId), me->m_MapId);
                    // The running countdown still holds the old number of seconds, so it has to be
                    // started again from the new end.
                    me->BuildTimeCountdown();
                } else {
                    Post(MessageFactory::CreateMessage(GameMessageDefine::Skip_Build_House_Time, me->m_BranchId,
                                                       me->m_HouseId));
                }
            }
        } else if (result == AdResultType::Play && room) {
            CommonTool::NormalGameRecord("Room_{0}_{1}_Ads_Play_{2}", room->BranchId, room->NumHouseId,
                                         room->CurBuildAdPlayCount);
        }
        me->IsShowAd = false;
    });
}

void HouseCtrl::DiamondSkipBuild() {
    // 1.
    if (CurNeedDiamond == -1 || !m_UserResInfo || m_UserResInfo->Diamond < CurNeedDiamond) {
        WindowTools::Toast(122);
        return;
    }
    const Data::UserHouseInfo* info = Record();
    // Copied before the message goes out, so nothing its handling does to CurNeedDiamond can alter
    // the charge.
    const int price = CurNeedDiamond;
    // The diamonds go only for a build that really ends: ask the build manager first, then
    // charge once the room has opened.
    Post(MessageFactory::CreateMessage(GameMessageDefine::Skip_Build_House_Time, m_BranchId, m_HouseId));
    // Read again to see the outcome of the message. This relies on the message being handled
    // before Post returns; if it were queued, the room would still be building here and the skip
    // would be reported as failed.
    info = Record();
    if (!info || info->HouseStatus == Data::UserHouseStatus::UHS_Building) {
        TesselEngine::Debug::LogError(
            fmt::format("HouseCtrl: the build of room {0}/{1} did not end; no diamonds taken", m_BranchId, m_HouseId));
        return;
    }
    // 2.-4.
    CommonTool::NormalGameRecord("DiaC_{0}_RoomSkip_{1}_{2}", price, m_BranchId, info->NumHouseId);
    // The balance is changed and saved before the update message, so that listeners read the new
    // amount.
    m_UserResInfo->Diamond -= price;
    SaveRes();
    Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Diamond, false));
}

}  // namespace Nq::Game
