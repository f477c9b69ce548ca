/*
 * Runs a once-a-second pass over the opened branches that ends boosts and does the collecting and
 * cleaning for the branch on show. Init loads the player record and starts the loop; each pass
 * fetches the time, map and shop records afresh, changes the time record in place and marks its
 * store afterwards. Invoke_IE is separate from the pass: it holds an action back until the screen
 * has settled.
 */
#include "world/TimeManager.h"

#include <climits>

#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/stores/UserData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/stores/UserTimeData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "uikit/popup/WindowManager.h"
#include "uikit/view/UIManager.h"
#include "uikit/view/ViewClass.h"
#include "world/GameManager.h"
#include "world/MapManager.h"
#include "world/common/IPublicityMask.h"

using Nq::Game::Data::UserDataRoot;
using Nq::Game::Data::UserTimeInfo;
using Nq::Tools::DateTimeTool;

namespace {

// The tutorial step that teaches collecting by hand: no boost collects meanwhile.
constexpr int kCollectGuideStep = 41;

// Without a GameMain the message is dropped.
void Post(int what, int arg1, int arg2) {
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(MessageFactory::CreateMessage(what, arg1, arg2));
}

// The map and branch on show, as the orchestrator holds them.
void ShownBranch(int& mapId, int& branchId) {
    // The manager's ids win; the globals serve only while no GameManager is found.
    if (const auto* gm = TesselEngine::Object::FindObjectOfType<Nq::Game::GameManager>()) {
        mapId = gm->MapId;
        branchId = gm->BranchId;
    } else {
        mapId = GameGlobal::MapId;
        branchId = GameGlobal::BranchId;
    }
}

// Looked up on each call and possibly null, so every caller checks it before use.
Nq::Game::MapManager* Map() {
    return TesselEngine::Object::FindObjectOfType<Nq::Game::MapManager>();
}

}  // namespace

void TimeManager::Init(int mapId_, int branchId_) {
    mapId = m_CurMapId = mapId_;
    branchId = m_CurBranchId = branchId_;
    // Must be read before the routine starts, since the first pass already checks the tutorial
    // step.
    m_UserInfo = UserDataRoot::Instance().GetData<Nq::Game::Data::UserData>().GetInfo(-1);
    // Without this a second Init would leave two loops running, and counts would be spent twice as
    // fast.
    StopAllCoroutines();
    StartCoroutine(BranchTimeInfo_IE(), "BranchTimeInfo_IE");
}

void TimeManager::OnDisable() {
    StopAllCoroutines();
}

TesselEngine::Routine TimeManager::BranchTimeInfo_IE() {
    while (true) {
        BranchTimeInfoPass();
        // The wait comes after the pass, so the gap is one second plus the time the pass itself
        // takes.
        co_await TesselEngine::WaitForSeconds{1.0f};
    }
}

void TimeManager::BranchTimeInfoPass() {
    UserDataRoot& root = UserDataRoot::Instance();
    auto& timeStore = root.GetData<Nq::Game::Data::UserTimeData>();
    const auto timeDoc = timeStore.GetInfo(-1);
    const auto mapDoc = root.GetData<Nq::Game::Data::UserMapData>().GetInfo(-1);
    // Bought in the shop; read now, so a purchase works from the next second on.
    const auto shop = root.GetData<Nq::Game::Data::UserShopBuyData>().GetInfo(-1);
    // With no player record the tutorial holds nothing back.
    const bool guideHolds = m_UserInfo && m_UserInfo->GuideValue == kCollectGuideStep;
    int shownMap = 0, shownBranch = 0;
    ShownBranch(shownMap, shownBranch);

    bool ended = false;
    // Kept apart from `ended` because the collecting step below marks the store itself; the mark
    // at the end of the pass is then needed only for changes made after that.
    bool unmarked = false;  // changed since the store was last marked
    for (const auto& map : mapDoc->UserMapInfo_List) {
        if (!map) continue;
        for (const auto& b : map->CurOpenBranchs) {
            if (!b) continue;
            Nq::Game::Data::UserBranchTimeInfo* rec = timeDoc->GetUserBranchTimeInfo(b->MapId, b->BranchId);
            if (!rec) continue;
            const bool shown = b->MapId == shownMap && b->BranchId == shownBranch;
            // Ends a boost whose remaining time is 0 or less. Clearing IsActive first makes the
            // later passes return early, so the message goes out once per boost. Missing and
            // inactive boosts are skipped.
            auto endByTime = [&](UserTimeInfo* t, int message) {
                if (!t || !t->IsActive || DateTimeTool::GetNowDiffTime(t->EndTime) > 0) return;
                t->IsActive = false;
                Post(message, b->MapId, b->BranchId);
                ended = unmarked = true;
            };
            // 1, 2.
            endByTime(rec->AutoPublicity.get(), GameMessageDefine::AutoPublicityEndMsg);
            endByTime(rec->DoubleProfits.get(), GameMessageDefine::DoubleProfitsTimeEndMsg);

            // 3. The permanent collection takes every room and spends no count.
            const bool collectForever = shown && shop->IsCollectMoneyForever;
            // INT_MAX lifts the limit on rooms. During the tutorial step the collecting is
            // skipped, so the rent stays for the player to take by hand.
            if (collectForever && !guideHolds) {
                if (Nq::Game::MapManager* mm = Map()) {
                    const int n = mm->CollectHouseRentGold(b->BranchId, INT_MAX);
                    if (n > 0) Post(GameMessageDefine::Collect_House_Rent_Gold_Num, b->BranchId, n);
                }
            }
            if (UserTimeInfo* collect = rec->AutoCollect.get(); collect && collect->IsActive) {
                // The timed boost collects only when the permanent one is absent, so a shop
                // owner's remaining count isn't used up. A hidden branch keeps its count too.
                if (!collectForever && shown && collect->ContinuedCount > 0 && !guideHolds) {
                    if (Nq::Game::MapManager* mm = Map()) {
                        const int n = mm->CollectHouseRentGold(b->BranchId, collect->ContinuedCount);
                        if (n > 0) {
                            // Only rooms really collected are charged: a count of 5 with 3 rooms
                            // collected leaves 2, and a pass that finds no rent costs nothing.
                            collect->ContinuedCount -= n;
                            if (collect->ContinuedCount <= 0) {
                                collect->IsActive = false;
                                collect->ContinuedCount = 0;
                                collect->AccumulationCount = 0;
                            }
                            timeStore.UpdateInfo(timeDoc, -1);
                            // The record was marked as a whole just now, which covers boosts ended
                            // earlier in this pass as well.
                            unmarked = false;
                            Post(GameMessageDefine::Collect_House_Rent_Gold_Num, b->BranchId, n);
                        }
                    }
                }
                // Reached right after the last room was collected, but also by an active boost
                // that came in with a count of 0, on hidden branches and during the tutorial too.
                if (collect->ContinuedCount < 1) {
                    // Still active here means the collecting step didn't store the end, so the
                    // final mark has to.
                    if (collect->IsActive) unmarked = true;
                    collect->IsActive = false;
                    Post(GameMessageDefine::AutoCollectTimeEndMsg, b->MapId, b->BranchId);
                    ended = true;
                }
            }

            // 4. Cleaning works on the branch on show; the permanent one as the timed one does.
            bool cleaned = false;
            if (UserTimeInfo* clean = rec->AutoClean.get(); clean && clean->IsActive) {
                if (shown)
                    if (Nq::Game::MapManager* mm = Map()) {
                        mm->ClearHouseDust(b->BranchId);
                        cleaned = true;
                    }
                // Comes after the cleaning, so a boost that runs out in this pass still clears the
                // dust one last time.
                endByTime(clean, GameMessageDefine::AutoCleanTimeEndMsg);
            }
            // `cleaned` keeps a branch with both the timed and the permanent boost from being
            // cleared twice in a pass.
            if (shown && shop->IsCleanForever && !cleaned)
                if (Nq::Game::MapManager* mm = Map()) mm->ClearHouseDust(b->BranchId);
        }
    }
    // 5. One mark for everything that ended in the pass.
    if (ended && unmarked) timeStore.UpdateInfo(timeDoc, -1);
}

// Without a UI manager or a centre container nothing can cover the screen, so it counts as quiet.
// Views on the function layer or below don't disturb it.
bool TimeManager::ScreenQuiet() {
    UIManager* ui = UIManager::Instance();
    TesselEngine::Transform* center = ui ? ui->GetContainerTf(UIContainerType::UICT_Center) : nullptr;
    if (!center) return true;
    for (ViewClass* view : center->gameObject()->GetComponentsInChildren<ViewClass>(false))
        if (view->gameObject()->activeInHierarchy() &&
            static_cast<int>(view->m_UILayer) > static_cast<int>(UILayerType::UILT_Function))
            return false;
    return true;
}

// The conditions are awaited one after another, and one that has passed isn't tested again.
// Stopping this manager's routines, as Init and OnDisable do, drops the action without running it.
TesselEngine::Routine TimeManager::Invoke_IE(float time, std::function<void()> action) {
    co_await TesselEngine::WaitForSeconds{time};
    co_await TesselEngine::WaitUntil{[] {
        WindowManager* windows = WindowManager::Instance();
        return !windows || windows->IsShowActOver();
    }};
    co_await TesselEngine::WaitUntil{[] { return ScreenQuiet(); }};
    // Looked up only after the waits, so it finds the view that exists by then. If there is none,
    // the mask counts as down and the action runs at once.
    TesselEngine::GameObject* mainGo = TesselEngine::GameObject::Find("MainView(Clone)");
    // Frame by frame rather than through an awaited predicate holding the handle: the compiler
    // destroys such a temporary twice when it sits in a nested block of a coroutine.
    TesselEngine::ObjectRef<TesselEngine::GameObject> ref(mainGo);
    // The reference is resolved anew each frame, so a main view destroyed during the wait ends it
    // instead of leaving a dangling pointer.
    auto maskShown = [&ref] {
        TesselEngine::GameObject* go = ref.get();
        IPublicityMask* mask = go ? go->GetComponent<IPublicityMask>() : nullptr;
        return mask && mask->GetMaskActive();
    };
    while (maskShown()) co_await TesselEngine::NextFrame{};
    if (action) action();
}
