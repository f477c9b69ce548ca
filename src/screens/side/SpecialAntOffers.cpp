// The special-ant offers of the right menu: the rotation of the ant team and the super ants,
// the wait for the next offer by the branch's dig time, the offer, the ad and the call.
#include <fmt/format.h>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/SpecialAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserBuildTime.h"
#include "data/stores/UserAllBuildData.h"
#include "data/tables/HouseBaseInfos.h"
#include "data/tables/HouseData.h"
#include "engine/base/Debug.h"
#include "services/ads/AdManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/lang/LanguageDefine.h"
#include "screens/side/RightMenuControl.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;
using Nq::Tools::DateTimeTool;

namespace {
// A missing ad manager counts as not ready, which makes the view show the cover.
bool AdReady() {
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsReadyAd(AdPlayType::Reward);
}
// Start of the analytics ids; a kind other than SuperAnt gets the ant team's prefix.
const char* Prefix(AntType kind) {
    return kind == AntType::SuperAnt ? "Antscar" : "Antsufo";
}
}  // namespace

// Finds the table row of the room being dug in the current branch. The result is null when the
// branch has no dig job, so callers must test it before using the effect times.
const HouseBaseNumInfo* RightMenuControl::DugRoom() const {
    auto builds = UserDataRoot::Instance().GetData<UserAllBuildData>().GetInfo(mapId);
    const UserBuildInfo* job = builds ? builds->GetUserBuildInfo(branchId) : nullptr;
    if (!job) return nullptr;
    return ModelDataRoot::Instance().GetData<HouseData>().GetHouseBaseNumInfo(mapId, branchId, job->NumHouseId);
}

// Map 1, branch 2 and an effect time of 30 give "1_2_30", which fills the single {0} of an event
// id.
std::string RightMenuControl::OfferTriple(AntType kind, const HouseBaseNumInfo& row) const {
    return fmt::format("{}_{}_{}", mapId, branchId,
                       kind == AntType::SuperAnt ? row.SuperAntEffectTime : row.TeamAntEffectTime);
}

// Brings the buttons in line with the user's record: everything off while too few rooms are open,
// a countdown when a special ant is still at work, and otherwise the wait for the next offer.
void RightMenuControl::RefreshSuper() {
    // The third open room of the first branch unlocks the offers.
    if (SideTools::FirstBranchOpenRooms() <= 2) {
        Stop(enumerator_SuperTime);
        Stop(enumerator_SuperDisapper);
        Stop(enumerator_Super);
        GetInterface()->SetAntType(false, AntType::Normal, true, nullptr);
        return;
    }
    // Picks the first team or super entry whose end still lies ahead; expired entries and other
    // ant types are passed over.
    const SpecialAntInfo* running = nullptr;
    if (userAntInfo)
        for (const auto& s : userAntInfo->SpecialAntInfo_List)
            if (s && (s->AntType == AntType::AntTeam || s->AntType == AntType::SuperAnt) &&
                DateTimeTool::GetNowDiffTime(s->EndTime) > 0) {
                running = s.get();
                break;
            }
    if (!running) {
        StopSuper();
        return;
    }
    // Index 0 stands for the ant team and 1 for the super ants, here and in OnSuperShow.
    antTypeIndex = running->AntType == AntType::SuperAnt ? 1 : 0;
    Stop(enumerator_Super);
    // Takes the full effect time and what is left of it, so a countdown picked up halfway still
    // knows its whole length.
    Start(enumerator_SuperTime,
          Time_IE(running->AntType, running->TotalEffectTime, DateTimeTool::GetNowDiffTime(running->EndTime)));
    Stop(enumerator_SuperDisapper);
    GetInterface()->SetSuperTimeText(running->TotalEffectTime);
    GetInterface()->SetSuperImageTime(1.0f);
    GetInterface()->SetAntTeamImageTime(1.0f);
    // The null action removes the click while the effect is running.
    GetInterface()->SetAntType(true, antTypeList[static_cast<size_t>(antTypeIndex)], AdReady(), nullptr);
}

// Ends countdown and offer, hides both buttons and starts the wait for the next offer. Called
// whenever there is nothing to show, including when no room is being dug.
void RightMenuControl::StopSuper() {
    Stop(enumerator_SuperTime);
    Stop(enumerator_SuperDisapper);
    GetInterface()->SetAntType(false, AntType::Normal, true, nullptr);
    // -1 means no type has been chosen yet and cannot be used as an index.
    if (antTypeIndex == -1) antTypeIndex = 0;
    // The wait goes by the type at the current index, before the rotation moves on.
    const int wait = antTypeList[static_cast<size_t>(antTypeIndex)] == AntType::SuperAnt
                         ? SideTools::WaitParam("super_ants2_show_time")
                         : SideTools::WaitParam("super_ants1_show_time");
    Start(enumerator_Super, Super_IE(wait));
}

// Sets the branch's dig counter to zero, then checks it once a second until it reaches the wait.
// Time is therefore measured by DigTime_SuperAnt and not by the clock: while that counter stands
// still, no offer comes.
TesselEngine::Routine RightMenuControl::Super_IE(int wait) {
    auto& store = UserDataRoot::Instance().GetData<UserAllBuildData>();
    if (auto builds = store.GetInfo(mapId))
        if (UserBuildTime* t = builds->GetUserBuildTime(branchId)) {
            t->DigTime_SuperAnt = 0;
            store.UpdateInfo(builds, mapId);
        }
    while (true) {
        // Fetched again on each pass, as the record may change between waits; a missing record
        // just means waiting on.
        auto builds = store.GetInfo(mapId);
        const UserBuildTime* t = builds ? builds->GetUserBuildTime(branchId) : nullptr;
        if (t && t->DigTime_SuperAnt >= wait) break;
        co_await TesselEngine::WaitForSeconds{1.0f};
    }
    // Cleared before the post, because OnSuperShow stops enumerator_Super and must not find this
    // routine there.
    enumerator_Super = {};
    SideTools::Post(MessageFactory::CreateMessage(GameMessageDefine::RightMenuViewSuperShowMsg, branchId));
}

// The first call from -1 gives the ant team. Later calls move one step and wrap round: with two
// entries, 0 leads to 1 and 1 back to 0.
AntType RightMenuControl::GetAntType() {
    if (antTypeIndex == -1) {
        antTypeIndex = 0;
        return AntType::AntTeam;
    }
    antTypeIndex = (antTypeIndex + 1) % static_cast<int>(antTypeList.size());
    return antTypeList[static_cast<size_t>(antTypeIndex)];
}

// Opens an offer: settles the type, checks that a room is being dug, shows the button with its
// click action and starts the routine that takes the offer away again.
void RightMenuControl::OnSuperShow(int, const std::any& obj) {
    // 1.
    Stop(enumerator_Super);
    // 2.
    AntType kind = AntType::Normal;
    bool chosen = false;
    if (obj.has_value()) {
        // The message may name the type as an AntType or as an int; with another payload, or none,
        // the rotation decides.
        if (const auto* t = std::any_cast<AntType>(&obj)) {
            kind = *t;
            chosen = true;
        } else if (const auto* i = std::any_cast<int>(&obj)) {
            kind = static_cast<AntType>(*i);
            chosen = true;
        } else {
            TesselEngine::Debug::LogWarning(std::string("格式化AntType枚举失败：") + obj.type().name());
        }
    }
    // A request for a type that is neither team nor super also falls back to the rotation.
    if (!chosen || (kind != AntType::AntTeam && kind != AntType::SuperAnt)) kind = GetAntType();
    // 3.
    ReadRecords();
    auto holds = [this](AntType t) {
        if (!userAntInfo) return false;
        for (const auto& s : userAntInfo->SpecialAntInfo_List)
            if (s && s->AntType == t) return true;
        return false;
    };
    // A type already on the user's list gives way to the other one, and the index moves with it so
    // that the rotation continues from what is really offered.
    if (kind == AntType::AntTeam && holds(AntType::AntTeam)) {
        kind = AntType::SuperAnt;
        antTypeIndex = 1;
    } else if (kind == AntType::SuperAnt && holds(AntType::SuperAnt)) {
        kind = AntType::AntTeam;
        antTypeIndex = 0;
    } else {
        antTypeIndex = kind == AntType::SuperAnt ? 1 : 0;
    }
    // 4.
    const HouseBaseNumInfo* row = DugRoom();
    if (!row) {
        StopSuper();
        return;
    }
    // 5.
    GetInterface()->SetSuperImageValue(1.0f);
    // The click can come after this controller is gone; the token is tested before this is
    // touched.
    std::weak_ptr<int> alive = m_alive;
    GetInterface()->SetAntType(true, kind, AdReady(), [this, alive, kind] {
        if (!alive.expired()) SuperClickAction(kind);
    });
    Stop(enumerator_SuperDisapper);
    if (kind == AntType::AntTeam)
        GetInterface()->SetAntTeamTimeText(row->TeamAntEffectTime);
    else
        GetInterface()->SetSuperTimeText(row->SuperAntEffectTime);
    // How long the offer stays up, at least one second thanks to WaitParam.
    const int display =
        SideTools::WaitParam(kind == AntType::SuperAnt ? "super_ants2_interval_time" : "super_ants1_interval_time");
    // The {0} is left in the text for NormalGameRecord to fill, giving for example
    // "Antscar_1_2_30_popup".
    CommonTool::NormalGameRecord(std::string(Prefix(kind)) + "_{0}_popup", OfferTriple(kind, *row));
    // 6, 7.
    Start(enumerator_SuperDisapper, Disapper_IE(kind, display));
}

void RightMenuControl::SuperClickAction(AntType kind) {
    AdManager* ads = AdManager::Instance();
    // Asked again at the click, since the answer may have changed while the offer was up. Without
    // an ad the player gets a toast and the offer stays open.
    if (!ads || !ads->IsReadyAd(AdPlayType::Reward)) {
        WindowTools::Toast(LanguageDefine::ADNotReady);
        return;
    }
    ReadRecords();
    if (const HouseBaseNumInfo* row = DugRoom())
        CommonTool::NormalGameRecord(std::string(Prefix(kind)) + "_{0}_click", OfferTriple(kind, *row));
    std::weak_ptr<int> alive = m_alive;
    ads->ShowAd(AdPlayType::Reward, [this, alive, kind](AdResultType r) {
        if (!alive.expired()) OnSuperAdResult(kind, r);
    });
}

// Handles two results: Play only records that the ad started, while Reward calls the ants. Other
// results leave the offer as it is.
void RightMenuControl::OnSuperAdResult(AntType offered, AdResultType result) {
    if (result != AdResultType::Play && result != AdResultType::Reward) return;
    ReadRecords();
    const HouseBaseNumInfo* row = DugRoom();
    if (result == AdResultType::Play) {
        if (row)
            CommonTool::NormalGameRecord(std::string(Prefix(offered)) + "_{0}_Ads_Play", OfferTriple(offered, *row));
        return;
    }
    // 1, 2.
    if (row)
        CommonTool::NormalGameRecord(std::string(Prefix(offered)) + "_{0}_Ads_mpression", OfferTriple(offered, *row));
    if (antTypeIndex < 0) antTypeIndex = 0;
    // The ants to call follow the current index; the offered kind is used for the ad events only.
    const AntType kind = antTypeList[static_cast<size_t>(antTypeIndex)];
    if (!row) {
        // The dig ended while the ad played: no room to call the ants to.
        TesselEngine::Debug::LogWarning("没有正在挖掘的房间");
        StopSuper();
        return;
    }
    // 3.
    GetInterface()->SetAntType(true, kind, true, nullptr);
    // 4.
    const bool super = kind == AntType::SuperAnt;
    const int effect = super ? row->SuperAntEffectTime : row->TeamAntEffectTime;
    // The order for the ants travels as a dictionary, so its keys must match what the receiver
    // reads. The ant team has a fixed DIG_ONCE_NUM of 1; the super ants take theirs from the
    // room's row.
    PlayerprefsDic call{{"ANT_TYPE", kind},
                        {"ANT_NUM", SideTools::Param(super ? "super_ants2_num" : "super_ants1_num")},
                        {"DIG_ONCE_NUM", super ? row->SuperAntDigNum : 1},
                        {"EFFECT_TIME", effect},
                        {"SOURCE_TYPE", 0}};
    SideTools::Post(MessageFactory::CreateMessage(GameMessageDefine::Appera_Special_Type_Ant_N, branchId,
                                                  std::any(std::move(call))));
    // 5.
    Stop(enumerator_SuperDisapper);
    GetInterface()->SetSuperImageTime(1.0f);
    GetInterface()->SetAntTeamImageTime(1.0f);
    // 6.
    if (!super) {
        // The effect starts now, so total and remaining time are the same.
        Start(enumerator_SuperTime, Time_IE(AntType::AntTeam, effect, effect));
        CommonTool::NormalGameRecord("Antsufo_{0}_Adstoget", OfferTriple(kind, *row));
    } else {
        // No countdown is started here for the super ants, and one left from before is stopped.
        Stop(enumerator_SuperTime);
        CommonTool::NormalGameRecord("Antscar_{0}_Adstoget", OfferTriple(kind, *row));
    }
}

// Returns to waiting when an effect ends; StopSuper takes the length of the wait from the current
// index.
void RightMenuControl::OnSuperClose(int) {
    Stop(enumerator_SuperTime);
    GetInterface()->SetAntType(false, AntType::Normal, true, nullptr);
    StopSuper();
}
