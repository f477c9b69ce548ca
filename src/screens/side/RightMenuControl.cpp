/*
 * Turns bus messages, taps and saved records into calls on the right menu's view. The nested
 * processer receives the messages and forwards them to the control, which re-reads the records and
 * redraws the gift-pack button, the speed-up and the special-ant offers. Timed parts run as
 * routines on the view component, and their handles are kept in the control so that a new state
 * can replace or stop an old countdown. Messages are bound on enable and unbound on disable; the
 * panel is first filled on start, and refilled on later enables.
 */
#include "screens/side/RightMenuControl.h"

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "world/guide/GuideManager.h"
#include "uikit/view/ViewClass.h"
#include "world/common/PopRequest.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;
using Nq::Tools::DateTimeTool;

namespace {
// The tutorial step of the special-ant offers.
constexpr int kSuperGuide = -101;

void Logged(const Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
}
}  // namespace

// --- the bus ---

const MessageHandlerTable& RightMenuControl::BindProcesser_RMC::GetMessageHandlers() const {
    using D = GameMessageDefine;
    using B = BindProcesser_RMC;
    // Built once, on the first call, and then shared by every processer. It holds member pointers
    // rather than a control, so it stays valid when a processer is replaced.
    static const MessageHandlerTable table = [] {
        MessageHandlerTable t("RightMenuControl+BindProcesser_RMC");
        t.On(D::End_Build_House, "ReceiveMessageEndBuildHouseMsg", &B::ReceiveMessageEndBuildHouseMsg);
        t.On(D::Swtich_Map_Branch_Success_Msg, "ReceiveMessageSwitchMapBranchSuccessMsg",
             &B::ReceiveMessageSwitchMapBranchSuccessMsg);
        t.On(D::Active_Ant_Add_Speed_Msg, "ReceiveMessageActiveAddSpeedwMsg", &B::ReceiveMessageActiveAddSpeedwMsg);
        t.On(D::Ant_Add_Speed_Buf_Over_Msg, "ReceiveMessageActiveAddSpeedBufOverwMsg",
             &B::ReceiveMessageActiveAddSpeedBufOverwMsg);
        t.On(D::Check_Check_Gift_Button, "ReceiveMessageCheckGiftButtonMsg", &B::ReceiveMessageCheckGiftButtonMsg);
        t.On(D::RightMenuViewSpeedShowMsg, "ReceiveMessageRightMenuViewSpeedShowMsg",
             &B::ReceiveMessageRightMenuViewSpeedShowMsg);
        t.On(D::RightMenuViewSuperShowMsg, "ReceiveMessageRightMenuViewSuperShowMsg",
             &B::ReceiveMessageRightMenuViewSuperShowMsg);
        t.On(D::Right_Menu_View_Super_Close_Msg, "ReceiveMessageApperaSpcialTypeAntNMsg",
             &B::ReceiveMessageApperaSpcialTypeAntNMsg);
        return t;
    }();
    return table;
}

void RightMenuControl::BindProcesser_RMC::ReceiveMessageEndBuildHouseMsg(Message& msg) {
    Logged(msg);
    if (m_control) m_control->OnEndBuildHouse();
}

void RightMenuControl::BindProcesser_RMC::ReceiveMessageSwitchMapBranchSuccessMsg(Message& msg) {
    Logged(msg);
    if (m_control) m_control->UpdatePanel(true);
}

void RightMenuControl::BindProcesser_RMC::ReceiveMessageActiveAddSpeedwMsg(Message& msg) {
    Logged(msg);
    if (m_control) m_control->OnActiveAddSpeed(msg.arg2);
}

void RightMenuControl::BindProcesser_RMC::ReceiveMessageActiveAddSpeedBufOverwMsg(Message& msg) {
    Logged(msg);
    if (m_control) m_control->OnAddSpeedOver(msg.arg1);
}

void RightMenuControl::BindProcesser_RMC::ReceiveMessageCheckGiftButtonMsg(Message& msg) {
    Logged(msg);
    if (m_control) m_control->RefreshGiftButton();
}

void RightMenuControl::BindProcesser_RMC::ReceiveMessageRightMenuViewSpeedShowMsg(Message& msg) {
    Logged(msg);
    if (m_control) m_control->ShowSpeedOffer();
}

// arg1 carries the branch. The check comes before the log call, so a message for another branch is
// dropped without leaving a log line.
void RightMenuControl::BindProcesser_RMC::ReceiveMessageRightMenuViewSuperShowMsg(Message& msg) {
    if (!m_control || msg.arg1 != m_control->branchId) return;
    Logged(msg);
    m_control->OnSuperShow(msg.arg1, msg.obj);
}

void RightMenuControl::BindProcesser_RMC::ReceiveMessageApperaSpcialTypeAntNMsg(Message& msg) {
    if (!m_control || msg.arg1 != m_control->branchId) return;
    Logged(msg);
    m_control->OnSuperClose(msg.arg1);
}

// --- life cycle ---

RightMenuControl::RightMenuControl(IRightMenuView* view)
    : ViewBaseControl(view), antTypeList{AntType::AntTeam, AntType::SuperAnt} {}

// The processer is held by shared_ptr and may outlive the control. Clearing its back pointer makes
// the null checks in the handlers swallow a late message instead of reaching a destroyed object.
RightMenuControl::~RightMenuControl() {
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
}

void RightMenuControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Gift", [this] { GiftClickAction(); });
    antTypeIndex = -1;
}

void RightMenuControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // Cuts off a processer left from an earlier enable before it is replaced, so that two of them
    // can't both drive this control.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    m_BindProcesser = std::make_shared<BindProcesser_RMC>(this);
    m_Binding.Bind(m_BindProcesser);
    m_BindID = m_Binding.id();
    // Shown again after another tab: the countdowns and offers stopped with the view; they
    // restart from the records, without queueing the gift-pack shop once more.
    if (m_Started) UpdatePanel(false);
}

void RightMenuControl::onViewControlStart() {
    // Until this is set, enabling the menu only binds the bus. That keeps the first display from
    // filling the panel twice, once on enable and once here.
    m_Started = true;
    UpdatePanel(true);
}

void RightMenuControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    m_Binding.Unbind();
    m_BindProcesser.reset();
    m_BindID = 0;
    // The view stopped every routine.
    enumerator_SpeedTime = enumerator_SpeedDisapper = {};
    enumerator_Super = enumerator_SuperTime = enumerator_SuperDisapper = {};
}

// Refreshes the shown map and branch first, because the ant lookups depend on them. userAntInfo is
// a raw pointer obtained through userAntInfos, so read both together and don't keep it across a
// refresh. It is null when the map has no ant record, and callers must check for that.
void RightMenuControl::ReadRecords() {
    SideTools::ReadShownBranch(mapId, branchId);
    UserDataRoot& root = UserDataRoot::Instance();
    userInfo = root.GetData<UserData>().GetInfo(-1);
    userAntInfos = root.GetData<UserAllAntData>().GetInfo(mapId);
    userAntInfo = userAntInfos ? userAntInfos->GetAntInfoByBanchId(branchId) : nullptr;
}

// Takes the handle by reference and empties it, so stopping twice is harmless and an empty handle
// means nothing is running.
void RightMenuControl::Stop(TesselEngine::RoutineHandle& h) {
    if (h) GetInterface()->GetViewComponent()->StopCoroutine(h);
    h = {};
}

// Stops the routine already in the handle first, so one handle never has two countdowns writing to
// the same image. If the view's object is inactive nothing starts and the handle stays empty.
void RightMenuControl::Start(TesselEngine::RoutineHandle& h, TesselEngine::Routine r) {
    Stop(h);
    ViewClass* view = GetInterface()->GetViewComponent();
    if (view->gameObject()->activeInHierarchy()) h = view->StartCoroutine(std::move(r));
}

// --- the panel ---

void RightMenuControl::UpdatePanel(bool withGiftPopup) {
    // 1.
    ReadRecords();
    // 2.
    if (withGiftPopup && SideTools::FirstBranchOpenRooms() >= 2) {
        // antlibao3 wins when both flags are set. The pack is then compared with what
        // CheckShopGift reports, and the shop is queued only when the two agree.
        const ShopGiftType expected = userInfo->antlibao3   ? ShopGiftType::libaoC
                                      : userInfo->antlibao4 ? ShopGiftType::libaoD
                                                            : ShopGiftType::Null;
        if (expected != ShopGiftType::Null && static_cast<ShopGiftType>(userInfo->CheckShopGift()) == expected) {
            // The chosen pack is stored before the window is requested, so it is already in place
            // when the shop opens.
            PlayerprefsMg::Set(PlayerprefsStr::SHOP_VIEW_INFO, PlayerprefsDic{{"GiftType", expected}});
            PopRequest::Post(
                std::make_shared<PopViewInfo>(PopViewPriority::PVP_ShopView, WindowTools::kMainScenePath, "ShopView"));
        }
    }
    // 3.
    RefreshGiftButton();
    // 4.
    const bool speeding = userAntInfo && userAntInfo->IsActiveAddSpeed;
    // Resumes a running speed-up from its saved end time. The full length and the remaining
    // seconds are passed separately, so the fill continues where it should. The offer's display
    // countdown has to stop here, since its end would hide the button in the middle of the
    // speed-up.
    if (speeding) {
        Start(enumerator_SpeedTime, Time_IE(AntType::Normal, SideTools::Param("speed_ants1_interval_time"),
                                            DateTimeTool::GetNowDiffTime(userAntInfo->AddSpeedEndTime)));
        Stop(enumerator_SpeedDisapper);
        GetInterface()->SetSpeedImageTime(1.0f);
    }
    GetInterface()->SetSpeedAnt(speeding, nullptr);
    // 5.
    RefreshSuper();
}

// --- the gift-pack button ---

void RightMenuControl::RefreshGiftButton() {
    // Reads the record again because this also runs straight from a bus message, without
    // ReadRecords before it. With no pack on offer the view gets zero seconds and the Null type.
    userInfo = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    const int t = userInfo->CheckShopGift();
    if (t != 0)
        GetInterface()->SetGiftTime(DateTimeTool::GetNowDiffTime(userInfo->shopGiftTime),
                                    static_cast<ShopGiftType>(userInfo->CheckShopGift()));
    else
        GetInterface()->SetGiftTime(0, ShopGiftType::Null);
}

void RightMenuControl::GiftClickAction() {
    Gift();
}

void RightMenuControl::Gift() {
    userInfo = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    PlayerprefsMg::Set(PlayerprefsStr::SHOP_VIEW_INFO,
                       PlayerprefsDic{{"GiftType", static_cast<ShopGiftType>(userInfo->CheckShopGift())}});
    PopRequest::Post(
        std::make_shared<PopViewInfo>(PopViewPriority::PVP_ShopView, WindowTools::kMainScenePath, "ShopView"));
}

void RightMenuControl::OnEndBuildHouse() {
    const int n = SideTools::FirstBranchOpenRooms();
    userInfo = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    // These are exact counts, not thresholds: with 3 or 4 open rooms no shop pops up and only the
    // button is refreshed. At 2 the shop opens whatever the pack; at 5 it needs libaoD to be on
    // offer.
    if (n == 2) Gift();
    if (n == 5 && static_cast<ShopGiftType>(userInfo->CheckShopGift()) == ShopGiftType::libaoD) Gift();
    RefreshGiftButton();
}

// --- the shared countdowns ---

TesselEngine::Routine RightMenuControl::Time_IE(AntType antType, int timer, int count) {
    // timer is the full length and count the seconds left. With timer 300 and count 120, elapsed
    // starts at 180 and the first share is 1 - 180/300 = 0.4. A count of zero or less ends a
    // Normal or AntTeam countdown at once, without a wait.
    int elapsed = timer - count;
    while (true) {
        // Resetting to -1 on every pass keeps elapsed below any timer of zero or more, so for
        // SuperAnt the loop idles in one-second steps and updates no image.
        if (antType == AntType::SuperAnt) elapsed = -1;  // ended by the ant manager's -1026
        if (elapsed >= timer) break;
        const float share = timer > 0 ? 1.0f - static_cast<float>(elapsed) / static_cast<float>(timer) : 0.0f;
        if (antType == AntType::Normal) GetInterface()->SetSpeedImageValue(share);
        if (antType == AntType::AntTeam) GetInterface()->SetAntTeamImageValue(share);
        co_await TesselEngine::WaitForSeconds{1.0f};
        ++elapsed;
    }
    if (antType == AntType::Normal) {
        // The handle is emptied before the view is touched, so a later Stop won't act on a routine
        // that is already finishing.
        enumerator_SpeedTime = {};
        GetInterface()->SetSpeedAnt(false, nullptr);
    } else {
        enumerator_SuperTime = {};
        StopSuper();
    }
}

TesselEngine::Routine RightMenuControl::Disapper_IE(AntType antType, int timer) {
    co_await TesselEngine::EndOfFrame{};
    // The tutorial's step on the special-ant offers, once the ant-team offer shows.
    if (GetInterface()->GetAntTeam() && userInfo &&
        std::find(userInfo->GuideList.begin(), userInfo->GuideList.end(), kSuperGuide) == userInfo->GuideList.end())
        GuideManager::Instance()->StartGuide(kSuperGuide, nullptr);
    // With timer 4 the shares are 1, 0.75, 0.5 and 0.25, one second apart, and the offer closes
    // after the fourth second. A timer of zero skips the loop, so there is no division by zero and
    // the offer closes immediately.
    for (int elapsed = 0; elapsed < timer; ++elapsed) {
        const float share = 1.0f - static_cast<float>(elapsed) / static_cast<float>(timer);
        if (antType == AntType::Normal) GetInterface()->SetSpeedImageTime(share);
        if (antType == AntType::AntTeam) GetInterface()->SetAntTeamImageTime(share);
        if (antType == AntType::SuperAnt) GetInterface()->SetSuperImageTime(share);
        co_await TesselEngine::WaitForSeconds{1.0f};
    }
    if (antType == AntType::Normal) {
        enumerator_SpeedDisapper = {};
        GetInterface()->SetSpeedAnt(false, nullptr);
        GuideManager::Instance()->SkipGuide(kSuperGuide);
    } else {
        enumerator_SuperDisapper = {};
        GetInterface()->SetAntType(false, AntType::Normal, true, nullptr);
        StopSuper();
    }
}

// --- the free speed-up ---

void RightMenuControl::ShowSpeedOffer() {
    ViewClass* view = GetInterface()->GetViewComponent();
    // Started by name, without a handle in the control. While the menu is inactive the request is
    // dropped, not kept for later.
    if (view->gameObject()->activeInHierarchy()) view->StartCoroutine(Speed_IE(), "Speed_IE");
}

TesselEngine::Routine RightMenuControl::Speed_IE() {
    co_await TesselEngine::EndOfFrame{};
    CommonTool::NormalGameRecord("Antspeedup_{0}_popup", SideTools::Param("speed_ants1_interval_time"));
    GetInterface()->SetSpeedImageValue(1.0f);
    // The view holds this callback and could call it after the control is gone. The weak pointer
    // expires together with m_alive, which makes such a tap do nothing.
    std::weak_ptr<int> alive = m_alive;
    GetInterface()->SetSpeedAnt(true, [this, alive] {
        if (!alive.expired()) SpeedClickAction();
    });
    Start(enumerator_SpeedDisapper, Disapper_IE(AntType::Normal, SideTools::WaitParam("speed_ants1_disapper_time")));
}

void RightMenuControl::SpeedClickAction() {
    const int seconds = SideTools::Param("speed_ants1_interval_time");
    CommonTool::NormalGameRecord("Antspeedup_{0}_click", seconds);
    GetInterface()->SetSpeedAnt(true, nullptr);
    // The tap doesn't start the countdown itself. It posts the branch and the seconds, and this
    // class's own handler for the same message starts it through OnActiveAddSpeed.
    SideTools::Post(MessageFactory::CreateMessage(GameMessageDefine::Active_Ant_Add_Speed_Msg, branchId, seconds));
    // Without this the offer's display time would run out during the speed-up and hide the button.
    Stop(enumerator_SpeedDisapper);
    GetInterface()->SetSpeedImageTime(1.0f);
}

void RightMenuControl::OnActiveAddSpeed(int seconds) {
    // Passing the same value twice means nothing has elapsed yet, so the fill starts at 1.
    Start(enumerator_SpeedTime, Time_IE(AntType::Normal, seconds, seconds));
    CommonTool::NormalGameRecord("Antspeedup_{0}_clicktoget", SideTools::Param("speed_ants1_interval_time"));
}

void RightMenuControl::OnAddSpeedOver(int branch) {
    // Only the end of the shown branch's speed-up ends what the button shows.
    if (branch != branchId) return;
    Stop(enumerator_SpeedTime);
    Stop(enumerator_SpeedDisapper);
    GetInterface()->SetSpeedAnt(false, nullptr);
}
