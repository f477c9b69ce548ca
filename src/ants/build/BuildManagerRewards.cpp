// What digging and an opened room give: skill books for dug stones, the tutorial milestones of
// the first branch, the ant place, the tutorial rooms with their menu tabs and stage gifts, and
// the build sound.
#include "ants/BuildManager.h"

#include <algorithm>

#include "ants/build/BuildManagerDetail.h"
#include "core/app/GameGlobal.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/AudioManager.h"
#include "core/tools/CommonTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserShopData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/world/Camera.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/effect/AnimPlayManager.h"
#include "world/guide/GuideManager.h"
#include "uikit/popup/PopViewInfo.h"
#include "world/MapCameraControl.h"

namespace Nq::Game {

using Data::UserDataRoot;
using TesselEngine::Debug;
using TesselEngine::LogKind;
using namespace BuildDetail;

namespace {

constexpr const char* kMainScenePath = "Prefab/UI/MainScene";
// StartBuildAudio and StopBuildAudio find the routine by this name, so both must use the same one
// or the sound would go on after the build.
constexpr const char* kBuildAudioRoutine = "BuildAudioPlay";
// Tutorial chapters and steps started by digging and by opened rooms.
constexpr int kGuideSpeedUp = 21;
constexpr int kGuideHouseEngage = 31;
constexpr int kGuideHouserResearch = -51;
constexpr int kGuideMapBranch = 91;
constexpr int kGuideSuperAnt = -101;

void UnlockMenuTab(MainMenuViewTipType tab) {
    Post(MessageFactory::CreateMessage(GameMessageDefine::Unlock_Main_Menu_Msg, std::any(tab)));
}

// A dug stone's world position as a point of the user interface: to the screen by the map
// camera, back into the world by the UI camera (the screen point itself when there is none).
TesselEngine::Vector3 BookFlightStart(const TesselEngine::Vector3& digPos) {
    TesselEngine::Vector3 p = digPos;
    if (MapCameraControl* cam = MapCameraControl::Instance())
        if (TesselEngine::Camera* map = cam->MapCamera()) p = map->WorldToScreenPoint(digPos);
    if (TesselEngine::GameObject* ui = TesselEngine::GameObject::Find("UIRoot/UICamera"))
        if (auto* uiCam = ui->GetComponent<TesselEngine::Camera>()) p = uiCam->ScreenToWorldPoint(p);
    return p;
}

// Counts a routine in while it lives, out when it ends or is stopped.
struct RunningCount {
    // Shared with the manager, so the destructor still has a valid counter if the routine's frame
    // outlives the manager.
    std::shared_ptr<int> count;
    explicit RunningCount(std::shared_ptr<int> c) : count(std::move(c)) { ++*count; }
    ~RunningCount() { --*count; }
    // A copy would count out twice after counting in once.
    RunningCount(const RunningCount&) = delete;
    RunningCount& operator=(const RunningCount&) = delete;
};

}  // namespace

// --- skill books ---

void BuildManager::DigStoneCount(int branchId, int digNum, const Vector3& digPos) {
    // 1. Books come once the first branch of the first map has four opened rooms.
    if (digNum <= 0) return;
    UserDataRoot& root = UserDataRoot::Instance();
    // Asks about branch 1 of map 1 whichever map is shown. Stones dug before that point are not
    // stored, so they do not count later.
    if (root.GetData<Data::UserAllHouseData>().GetInfo(1)->GetOpenHouseNum(1) < 4) return;
    // 2.
    auto& antStore = root.GetData<Data::UserAllAntData>();
    const auto ants = antStore.GetInfo(m_CurMapId);
    Data::UserAntInfo* info = ants->GetAntInfoByBanchId(branchId);
    if (!info) {
        Debug::LogFormat(LogKind::Error, "BuildManager: map {0} has no ant record of branch {1}", m_CurMapId, branchId);
        return;
    }
    info->DigStoneCount += digNum;
    // Whole batches only. With 10 stones per batch, 2 books each, 7 stones carried over and 15 new
    // ones, the sum is 22: that makes 4 books and leaves 2 stones.
    const int books = (info->DigStoneCount / WaiterAnt_DigStoneNum) * WaiterAnt_BookNum;
    // The rest counts toward the next batch and is saved below even when no book came out.
    info->DigStoneCount %= WaiterAnt_DigStoneNum;
    // 3.
    if (books >= 1) {
        info->CurBookNum += books;
        Post(MessageFactory::CreateMessage(GameMessageDefine::Dinging_Stone_Add_Book_Of_Branch, branchId, books));
        // The books are credited in any case; they fly only when the player is looking at this
        // branch in the main scene and effects are not hidden.
        if (branchId == m_CurBranchId && GameGlobal::IntoUISceneType == UISceneType::Main && !GameGlobal::IsHideEffect)
            if (AnimPlayManager* anim = AnimPlayManager::Instance())
                anim->DoBookFlyAnim(BookFlightStart(digPos), GameGlobal::WaiterIconPos, books, 1.0f, nullptr);
        CommonTool::NormalGameRecord("Skillbook_Get_{0}", books);
    }
    // 4.
    antStore.UpdateInfo(ants, m_CurMapId);
}

// --- tutorial milestones while digging ---

bool BuildManager::GuideListHas(int guideId) const {
    // Without a user record the answer is false, so callers treat the guide as not seen yet.
    return m_UserInfo && std::find(m_UserInfo->GuideList.begin(), m_UserInfo->GuideList.end(), guideId) !=
                             m_UserInfo->GuideList.end();
}

void BuildManager::StartGuide(int guideId) {
    if (GuideManager* guide = GuideManager::Instance()) guide->StartGuide(guideId, nullptr);
}

// Fires on exact counts, so the job must already include the new chunk and the call must come once
// per chunk: a skipped number loses its milestone, a repeated one fires it again. Only branch 1 of
// map 1 has milestones.
void BuildManager::DigMilestones(int branchId, const Data::UserBuildInfo& job, StoneType type) {
    if (m_CurMapId != 1 || branchId != 1) return;
    const int num = job.NumHouseId;
    if (type == StoneType::HouseStone) {
        // House chunks matter only for the first room, where the fourth places a chest. The other
        // steps go by road chunks.
        if (num == 1 && job.HaveDigHouseCount() == 4) AddOneBaoxiang(1);
        return;
    }
    const int road = job.HaveDigRoadCount();
    if (num == 1 && road == 4) {
        if (!GuideListHas(kGuideSpeedUp)) StartGuide(kGuideSpeedUp);
    } else if (num == 1 && road == 8) {
        // Placed whether or not the timer has run out or an ad is ready.
        AddOneBaoxiang(1);
    } else if (num == 2 && road == 10) {
        Post(MessageFactory::CreateMessage(GameMessageDefine::RightMenuViewSpeedShowMsg));
    } else if (num == 3 && road == 5) {
        const bool over = m_UserInfo && m_UserInfo->isEndGuide;
        if (!over && !GuideListHas(kGuideSuperAnt))
            Post(MessageFactory::CreateMessage(GameMessageDefine::RightMenuViewSuperShowMsg, 1));
    }
}

// --- what an opened room unlocks ---

void BuildManager::AddAntPlace(int branchId, int numHouseId) {
    // Only the first branch adds places, and only from the room number given by the tables on.
    if (branchId != 1 || numHouseId < BeginAddAntNumHouseId) return;
    auto& store = UserDataRoot::Instance().GetData<Data::UserAllAntData>();
    const auto ants = store.GetInfo(m_CurMapId);
    // Each room number is good for one place. With a first number of 3 and 5 ants at the start,
    // room 3 raises the maximum from 5 to 6; a second call for room 3 finds 6 > 5 and returns,
    // while room 4 raises it to 7.
    if (ants->CurMaxHaveAntNum > numHouseId - BeginAddAntNumHouseId + InitHaveAntNum) return;
    if (ants->CurMaxHaveAntNum >= MaxHaveAntNum) return;
    // The place is added to the maximum and to the ants waiting to be unlocked; the two rise
    // together.
    ++ants->CurMaxHaveAntNum;
    ++ants->CurWaitUnlockAntNum;
    store.UpdateInfo(ants, m_CurMapId);
}

void BuildManager::TutorialRoomOpened(int branchId, int houseId) {
    if (m_CurMapId != 1 || branchId != 1) return;
    // Goes by the room's id, unlike AddAntPlace, which goes by the order of opening.
    switch (houseId) {
        case 1:
            // The check covers the guide alone; the shop tab is announced either way. For room 4 a
            // known guide holds back the tab as well.
            if (!GuideListHas(kGuideHouseEngage)) StartGuide(kGuideHouseEngage);
            UnlockMenuTab(MainMenuViewTipType::Shop);
            break;
        case 2:
            StartGuide(kGuideHouserResearch);
            break;
        case 3:
            UnlockMenuTab(MainMenuViewTipType::Garden);
            OfferStageGift(7);
            break;
        case 4:
            if (GuideListHas(kGuideMapBranch)) break;
            UnlockMenuTab(MainMenuViewTipType::Map);
            StartGuide(kGuideMapBranch);
            break;
        case 5:
        case 7:
        case 10:
        case 13:
        case 15:
            OfferStageGift(9);
            break;
        default:
            break;
    }
}

// The gift is added to the shop record and saved before its window is queued, so it is kept even
// if the window has not been shown yet.
void BuildManager::OfferStageGift(int giftId) {
    auto& store = UserDataRoot::Instance().GetData<Data::UserShopData>();
    const auto shop = store.GetInfo(-1);
    auto gift = std::make_shared<Data::UserStageGiftInfo>(giftId);
    shop->UserStageGiftInfoList.push_back(gift);
    store.UpdateInfo(shop, -1);
    PlayerprefsDic param{{"UserStageGiftInfo", gift}};
    PlayerprefsMg::Set(PlayerprefsStr::STAGE_GIFT_VIEW_INFO, param);
    // The priority is derived from the gift: gift 7 gets 10 and gift 9 gets 12. A new gift id
    // therefore needs a fitting value in PopViewPriority.
    auto pop = std::make_shared<PopViewInfo>(static_cast<PopViewPriority>(giftId + 3), kMainScenePath, "StageGiftView",
                                             PlayerprefsStr::STAGE_GIFT_VIEW_INFO, param);
    Post(MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, std::any(PopViewInfoPtr(pop))));
}

// --- the build sound ---

bool BuildManager::IsBuildAudioPlaying() const {
    // A count, not a flag: if a new routine starts before the old one is gone, the count goes from
    // 2 to 1 and the answer stays true, where a flag would have been cleared by the old routine.
    return *m_BuildAudioRunning > 0;
}

void BuildManager::StartBuildAudio(int branchId) {
    StartCoroutine(BuildAudioPlay(branchId), kBuildAudioRoutine);
}

void BuildManager::StopBuildAudio() {
    StopCoroutine(std::string(kBuildAudioRoutine));
}

// Never ends by itself; StopBuildAudio has to stop it. Each round plays at 0, 0.5 and 1 second and
// the next round starts at 6.5, as the last short wait adds to the long one.
TesselEngine::Routine BuildManager::BuildAudioPlay(int branchId) {
    // Lives in the routine's frame, so stopping the routine at one of its waits lowers the count
    // too.
    RunningCount running(m_BuildAudioRunning);
    while (true) {
        for (int i = 0; i < 3; ++i) {
            // Checked before each sound: leaving the branch silences it, and coming back lets it
            // be heard again without a new start.
            if (branchId == m_CurBranchId)
                if (AudioManager* audio = AudioManager::Instance())
                    audio->PlayEffectAudio(AudioEffectResType::AERT_GS_BUILD_HOUSE, 1);
            co_await TesselEngine::WaitForSeconds{0.5f};
        }
        co_await TesselEngine::WaitForSeconds{5.0f};
    }
}

}  // namespace Nq::Game
