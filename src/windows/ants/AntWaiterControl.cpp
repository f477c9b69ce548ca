/*
 * Runs the waiter window: choosing a waiter, training it with books, buying books with diamonds
 * and presenting newly unlocked waiters. Enabling reads the current map and branch, loads their
 * records when they differ from the last showing, and binds a message processor that refreshes the
 * book count. View callbacks change the selection or the records, StampAnts hands the ant record
 * back to its store, and UpdateBookNum redraws balances and the train button. Once the view is
 * fully shown, either the waiter tutorial or a diamond unlock offer may follow; disabling undoes
 * the binding and clears leftover new-waiter marks.
 */
#include "windows/ants/AntWaiterControl.h"

#include <algorithm>
#include <string>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/records/WaiterAntInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserShopData.h"
#include "data/tables/AntData.h"
#include "data/tables/ParamsData.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/popup/PopViewInfo.h"
#include "uikit/view/UIManager.h"
#include "windows/ants/WaiterTraining.h"
#include "windows/ants/WaiterUnlockOffer.h"
#include "world/common/PopRequest.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "world/guide/GuideManager.h"

using namespace Nq::Game::Data;

namespace {

constexpr const char* kBookNumKey = "Diamond_Change_Book_BookNum";
constexpr const char* kDiamondNumKey = "Diamond_Change_Book_DiamondNum";
// The timed gift a book gift offers.
constexpr int kBookGiftId = 10;

// Gives a bare pointer without ownership, meant for use within the calling method and not for
// keeping. Null means there is no user record, which callers have to handle.
UserInfo* User() {
    auto info = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    return info.get();
}

// The kind's name as the analytics events spell it.
const char* TypeName(WaiterAntType t) {
    switch (t) {
        case WaiterAntType::CollectMoney:
            return "CollectMoney";
        case WaiterAntType::ClearDust:
            return "ClearDust";
        case WaiterAntType::AutoPublicity:
            return "AutoPublicity";
        default:
            return "None";
    }
}

// Hands the user record, already edited in place, back to its store; StampAnts does the same for
// ants.
void StampUser() {
    auto& store = UserDataRoot::Instance().GetData<UserData>();
    store.UpdateInfo(store.GetInfo(-1), -1);
}

}  // namespace

// The table is built on the first call and shared by all processors of this class; the member
// pointer in it is applied to the instance that receives the message.
const MessageHandlerTable& AntWaiterControl::BindProcesse_AntWaiterControl::GetMessageHandlers() const {
    static const MessageHandlerTable table = [] {
        MessageHandlerTable t("AntWaiterControl+BindProcesse_AntWaiterControl");
        t.On(GameMessageDefine::Dinging_Stone_Add_Book_Of_Branch, "ReceiveMessageUpdateUserBookMsg",
             &BindProcesse_AntWaiterControl::ReceiveMessageUpdateUserBookMsg);
        return t;
    }();
    return table;
}

// arg1 carries the branch, and books added to another branch do not concern this window. m_control
// is null once the control has let go of the processor.
void AntWaiterControl::BindProcesse_AntWaiterControl::ReceiveMessageUpdateUserBookMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
    if (m_control && msg.arg1 == m_control->BranchId) m_control->UpdateBookNum();
}

AntWaiterControl::AntWaiterControl(IAntWaiterView* view) : ViewBaseControl(view) {}

// The back pointer is cleared first, because the processor is shared and may outlive this object;
// a message reaching it later then does nothing. The main object is asked through a reference that
// may already be empty.
AntWaiterControl::~AntWaiterControl() {
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
}

void AntWaiterControl::onViewControlAwake() {
    IAntWaiterView* v = GetInterface();
    v->ButtonAddAction("Exit", [this] { BtnExitClickAction(); });
    v->ButtonAddAction("Train", [this] { BtnTrainClickAction(); });
    v->ButtonAddAction("ExchangeOpen", [this] { BtnExchangeOpenAction(); });
    v->ButtonAddAction("ExchangeOk", [this] { BtnExchangeClickAction(); });
    v->ButtonAddAction("ExchangeClose", [this] { BtnExchangeCloseAction(); });
    v->SetTrainNumTogAction([this](int n) { SelectTrainBookNumAction(n); });
    v->SetSelectWaiterAntAction([this](int i, const WaiterAntInfoPtr& w) { SelectWaiterAntAction(i, w); });
    v->SetLockClickAction([this](int i, const WaiterAntInfoPtr& w) { LockClickAction(i, w); });
    v->SetUnlockSuccessAction([this](int i, const WaiterAntInfoPtr& w) { UnlockSuccessAction(i, w); });
    // One book per training until the view reports another amount; -1 stands for no waiter
    // selected. The showing count starts here, not on enable, so it runs on across reopenings of
    // the same view.
    OnceBookNum = 1;
    CurSelectId = -1;
    OpenVIewCount = 0;
    auto& params = ModelDataRoot::Instance().GetData<ParamsData>();
    // Books gained and diamonds charged per exchange are read once and kept for the panel and the
    // purchase, so both use the same numbers.
    m_ExchangeBookNum = params.GetIntParam(kBookNumKey);
    m_ExchangeDiamondNum = params.GetIntParam(kDiamondNumKey);
}

void AntWaiterControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetStaticTexts();
    // Before the first load the records are not known yet.
    if (MapId != 0) GetInterface()->UpdUIInfo();
}

void AntWaiterControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // 1.
    int map = 0, branch = 0;
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        map = PlayerprefsMg::Entry<int>(*info, "MapId").value_or(0);
        branch = PlayerprefsMg::Entry<int>(*info, "BranchId").value_or(0);
    }
    // The same branch with records already loaded keeps the selection and needs just a redraw.
    // Testing m_UserResInfo forces a load on the first showing even if the ids happen to match.
    if (map == MapId && branch == BranchId && m_UserResInfo) {
        // 2.
        GetInterface()->UpdUIInfo();
        UpdateBookNum();
    } else {
        // 3.
        UserDataRoot& root = UserDataRoot::Instance();
        m_UserResInfo = root.GetData<UserResData>().GetInfo(-1);
        m_UserAntInfos.reset();
        m_AntWiaterEntity_List.clear();
        // Without a map on screen there are no waiters to show (maps count from 1).
        if (map > 0) {
            m_UserAntInfos = root.GetData<UserAllAntData>().GetInfo(map);
            // The table rows are copied, so the pointers RowOf returns point into this list and
            // hold until the next reload clears it.
            for (const AntWaiterEntity* row :
                 ModelDataRoot::Instance().GetData<AntData>().GetBranchAllAntWaiterEntity(map, branch))
                if (row) m_AntWiaterEntity_List.push_back(*row);
        }
        // Both ids are set before BranchInfo below, which looks up the branch by BranchId.
        MapId = map;
        BranchId = branch;
        // Dropping the selection matters beyond tidiness: SelectWaiterAntAction ignores an index
        // equal to the current one, so index 0 of the new branch would be skipped if 0 were still
        // selected.
        CurSelectId = -1;
        CurSelectWaiterAntInfo.reset();
        // An empty list that outlives the call, standing in when the branch has no ant record; the
        // view is then set up with no waiters.
        static const std::vector<WaiterAntInfoPtr> kNone;
        const UserAntInfo* ants = BranchInfo();
        GetInterface()->InitUIInfo(ants ? ants->WaiterAntInfo_List : kNone, m_AntWiaterEntity_List);
        UpdateBookNum();
    }
    // 4.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    // Any earlier binding goes before a new one is made, so that one message does not reach two
    // processors.
    if (GameMain* old = m_BindMain.get()) old->unbindToMessage(m_BindID);
    m_BindProcesser = std::make_shared<BindProcesse_AntWaiterControl>(this);
    m_BindMain.reset();
    m_BindID = 0;
    // Without a main object the id stays 0 and the reference empty, and the later unbinding is
    // skipped.
    if (GameMain* main = GameMain::Instance()) {
        m_BindID = main->bindToMessage(m_BindProcesser);
        m_BindMain = main;
    }
}

// Decides what follows the opening. A new waiter whose tutorial step is not done starts the guide
// and ends here, without counting the showing; otherwise the showing is counted and may bring the
// unlock offer.
void AntWaiterControl::onViewShowComplete() {
    UserAntInfo* ants = BranchInfo();
    // 1. The waiter tutorial presents the first new waiter. The Waiter tab opens only as the main
    // tutorial ends, so the step also comes after it: else a player would never see it.
    const bool mainLineRuns = !TutorialDone();
    if (!WaiterStepDone()) {
        WaiterAntInfo* fresh = nullptr;
        if (ants)
            for (const WaiterAntInfoPtr& w : ants->WaiterAntInfo_List)
                if (w && w->IsNewUnLock) {
                    fresh = w.get();
                    break;
                }
        if (fresh) {
            // The grant is for low balances: above kTutorialBookLimit the books stay as they are.
            if (ants->CurBookNum <= kTutorialBookLimit) {
                ants->CurBookNum += kTutorialBooks;
                StampAnts();
                UpdateBookNum();
            }
            // The mark is cleared and handed to the store before the guide starts, so the next
            // showing does not present this waiter again.
            fresh->IsNewUnLock = false;
            StampAnts();
            if (GuideManager* guide = GuideManager::Instance()) guide->StartGuide(GuideDefine::WaiterAnt, nullptr);
            return;
        }
        // While the main tutorial runs, a showing without a new waiter is not counted.
        if (mainLineRuns) return;
    }
    // 2.
    ++OpenVIewCount;
    JudgeOpenDiamondUnlockWaiterView();
}

void AntWaiterControl::JudgeOpenDiamondUnlockWaiterView() {
    // The caller counts first, so showings 2, 4 and 6 pass and 1, 3 and 5 do not.
    if (OpenVIewCount % 2 != 0) return;
    const WaiterAntInfo* locked = WaiterUnlockOffer::FirstLocked(BranchInfo());
    if (!locked) return;
    // The parameters are stored before the view is fetched and shown, so they are in place when it
    // opens.
    PlayerprefsMg::Set(
        PlayerprefsStr::UNLOCK_WAITER_DIMOND,
        PlayerprefsDic{{"MapId", MapId}, {"BranchId", BranchId}, {"WaiterAntType", locked->WaiterAntType}});
    UIManager* ui = UIManager::Instance();
    TesselEngine::GameObject* view = nullptr;
    // A negative result or a null view means there is nothing to show, and the offer is dropped
    // silently.
    if (ui && ui->GetView(WindowTools::kMainScenePath, "PayWaiterView", view, true) >= 0 && view) ui->ShowView(view);
}

// Messages are cut off first, so none can refresh a view that is closing; the marks are cleared
// afterwards.
void AntWaiterControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // 1.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
    m_BindMain.reset();
    m_BindID = 0;
    m_BindProcesser.reset();
    // 2. Whatever was not presented has been shown now.
    UserAntInfo* ants = BranchInfo();
    if (!ants) return;
    bool cleared = false;
    for (const auto& w : ants->WaiterAntInfo_List)
        if (w && w->IsNewUnLock) {
            w->IsNewUnLock = false;
            cleared = true;
        }
    // The store is told just when a mark really changed.
    if (cleared) StampAnts();
}

// --- buttons ---

void AntWaiterControl::BtnExitClickAction() {
    WindowTools::CloseView(GetInterface()->GetView());
}

// Trains the selected waiter and settles the books. Order matters: Train reports what it used, and
// the gift count, the book balance and the redraw all build on that number.
void AntWaiterControl::BtnTrainClickAction() {
    // 1.
    if (!IsCanTrain()) return;
    // IsCanTrain has made sure that a waiter is selected, which the dereference below relies on.
    UserAntInfo* ants = BranchInfo();
    WaiterAntInfo& waiter = *CurSelectWaiterAntInfo;
    // 2. - 5.
    const AntWaiterEntity* row = RowOf(waiter);
    // The row is tested here again, since IsCanTrain passes a missing one on to CanTrain without
    // checking it.
    if (!ants || !row) return;
    const int spent = WaiterTraining::Train(waiter, *row, OnceBookNum);
    // 6.
    if (UserInfo* user = User()) {
        if (WaiterTraining::CountGiftBooks(user->StageGiftBookNum, spent, UserInfo::StageGiftBookNumIndex))
            OfferBookGift();
        // Handed back whether or not the gift was offered, as the count is kept in the user
        // record.
        StampUser();
    }
    // 7.
    ants->CurBookNum = std::max(0, ants->CurBookNum - spent);
    // The charge is what Train reported, not the amount asked for: 5 books less 3 spent leaves 2,
    // and the floor keeps the balance from going below 0.
    StampAnts();
    // 8.
    GetInterface()->UpdUIInfo();
    UpdateBookNum();
    GetInterface()->PlayTrainEffect();
    // 9.
    CommonTool::NormalGameRecord("B_{0}_WaiterAnt_{1}_train_{2}", BranchId, TypeName(waiter.WaiterAntType),
                                 waiter.AntLv);
}

// Adds the gift to the shop record first and then asks for its popup; without a shop record
// neither happens.
void AntWaiterControl::OfferBookGift() {
    auto& shopStore = UserDataRoot::Instance().GetData<UserShopData>();
    auto shop = shopStore.GetInfo(-1);
    if (!shop) return;
    auto gift = std::make_shared<UserStageGiftInfo>(kBookGiftId);
    shop->UserStageGiftInfoList.push_back(gift);
    shopStore.UpdateInfo(shop, -1);
    // The parameters share the gift object that went into the shop list, so the popup and the
    // record refer to the same gift. They go both to the board and into the popup request.
    PlayerprefsDic param{{"UserStageGiftInfo", gift}};
    PlayerprefsMg::Set(PlayerprefsStr::STAGE_GIFT_VIEW_INFO, param);
    PopRequest::Post(std::make_shared<PopViewInfo>(static_cast<PopViewPriority>(kBookGiftId + 3),
                                                   WindowTools::kMainScenePath, "StageGiftView",
                                                   PlayerprefsStr::STAGE_GIFT_VIEW_INFO, param));
}

void AntWaiterControl::BtnExchangeOpenAction() {
    GetInterface()->SetExchangePanelShow(true, m_ExchangeBookNum, m_ExchangeDiamondNum);
}

// Buys books for diamonds. The checks run from cheapest to final: a price of 0 or less does
// nothing, too few diamonds gives a toast, and the spend itself can still refuse.
void AntWaiterControl::BtnExchangeClickAction() {
    // 1.
    if (m_ExchangeDiamondNum <= 0) return;
    UserAntInfo* ants = BranchInfo();
    // 2.
    if (!m_UserResInfo || m_UserResInfo->Diamond < m_ExchangeDiamondNum) {
        WindowTools::Toast(LanguageDefine::MainNoDiamond);
        return;
    }
    // Tested before the spend, so no diamonds are taken when there is no branch to receive the
    // books.
    if (!ants) return;
    // 3.
    CommonTool::NormalGameRecord("DiaC_{0}_Books_{1}_B_{2}", m_ExchangeDiamondNum, m_ExchangeBookNum, BranchId);
    // 4.
    if (!ResSpend::SpendDiamond(m_ExchangeDiamondNum)) return;
    // 5.
    ants->CurBookNum += std::max(0, m_ExchangeBookNum);
    // Reached just after a successful spend; the raised balance is handed to the store before it
    // is shown.
    StampAnts();
    // 6.
    UpdateBookNum();
}

void AntWaiterControl::BtnExchangeCloseAction() {
    GetInterface()->SetExchangePanelShow(false, m_ExchangeBookNum, m_ExchangeDiamondNum);
}

// --- the view's callbacks ---

void AntWaiterControl::SelectTrainBookNumAction(int bookNum) {
    // An amount of 0 or less keeps the previous choice, so OnceBookNum stays at 1 or more.
    if (bookNum <= 0) return;
    OnceBookNum = bookNum;
    UpdateBtnTrainAction();
}

void AntWaiterControl::SelectWaiterAntAction(int selectId, const WaiterAntInfoPtr& waiterAntInfo) {
    // Choosing the selected waiter again changes nothing and skips the redraw.
    if (selectId == CurSelectId) return;
    CurSelectId = selectId;
    CurSelectWaiterAntInfo = waiterAntInfo;
    GetInterface()->SelectChange(selectId);
    UpdateBtnTrainAction();
}

void AntWaiterControl::LockClickAction(int, const WaiterAntInfoPtr&) {
    WindowTools::Toast(LanguageDefine::WaiterAntLockTip);
}

void AntWaiterControl::UnlockSuccessAction(int, const WaiterAntInfoPtr& waiterAntInfo) {
    // While the waiter tutorial is still to come, it presents the waiter.
    if (!waiterAntInfo || !TutorialDone()) return;
    // With the mark gone, neither a later showing nor the closing treats this waiter as new.
    waiterAntInfo->IsNewUnLock = false;
    StampAnts();
}

// --- helpers ---

bool AntWaiterControl::IsCanTrain() const {
    // Needs a selection, a branch record and CanTrain's consent for the waiter, its table row, the
    // balance and the chosen amount. The button state and the press both ask here, so they cannot
    // disagree on the rule.
    if (CurSelectId == -1 || !CurSelectWaiterAntInfo) return false;
    const UserAntInfo* ants = BranchInfo();
    return ants && WaiterTraining::CanTrain(CurSelectWaiterAntInfo.get(), RowOf(*CurSelectWaiterAntInfo),
                                            ants->CurBookNum, OnceBookNum);
}

void AntWaiterControl::UpdateBtnTrainAction() {
    GetInterface()->SetBtnTrainActive(IsCanTrain());
}

// Missing records show as 0. The train button is refreshed too, because a changed balance can make
// the chosen amount affordable or not.
void AntWaiterControl::UpdateBookNum() {
    const UserAntInfo* ants = BranchInfo();
    GetInterface()->UpdateBookNum(ants ? ants->CurBookNum : 0, m_UserResInfo ? m_UserResInfo->Diamond : 0);
    UpdateBtnTrainAction();
}

// Looked up on each call instead of being kept, so the result follows a change of branch or a
// reload.
UserAntInfo* AntWaiterControl::BranchInfo() const {
    return m_UserAntInfos ? m_UserAntInfos->GetAntInfoByBanchId(BranchId) : nullptr;
}

// Matches by waiter type and takes the first row that fits; null means the branch's table has
// none.
const AntWaiterEntity* AntWaiterControl::RowOf(const WaiterAntInfo& waiter) const {
    for (const AntWaiterEntity& row : m_AntWiaterEntity_List)
        if (row.WaiterAntType == waiter.WaiterAntType) return &row;
    return nullptr;
}

// Looks at the guide list alone. A player with isEndGuide set but no WaiterAnt entry gets false
// here and true from TutorialDone, which lets the waiter step still run after the main tutorial.
// Without a user record both give true, so no guide starts.
bool AntWaiterControl::WaiterStepDone() const {
    const UserInfo* user = User();
    return !user ||
           std::find(user->GuideList.begin(), user->GuideList.end(), GuideDefine::WaiterAnt) != user->GuideList.end();
}

bool AntWaiterControl::TutorialDone() const {
    const UserInfo* user = User();
    if (!user) return true;
    return user->isEndGuide ||
           std::find(user->GuideList.begin(), user->GuideList.end(), GuideDefine::WaiterAnt) != user->GuideList.end();
}

// The branch records live inside the map's record, so the whole of it is handed over under MapId;
// without one there is nothing to do.
void AntWaiterControl::StampAnts() {
    if (m_UserAntInfos) UserDataRoot::Instance().GetData<UserAllAntData>().UpdateInfo(m_UserAntInfos, MapId);
}
