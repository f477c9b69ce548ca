/*
 * Drives the left menu between the saved records and its view: it draws three boost buttons and a
 * gift banner, and writes back what ads, unlocks and the free tip grant. Enabling picks the
 * branch, reads the records, checks the unlocks, binds the bus handlers and then draws. From there
 * messages reach BindProcesser_LMC, which calls back into the control to update it. The setters
 * draw from cached records, so ReadRecords has to run before them, and SaveTime has to follow a
 * change to a boost. Ad, tip and banner callbacks check m_alive before they touch the control.
 */
#include "screens/side/LeftMenuControl.h"

#include <fmt/format.h>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/records/UserTimeInfo.h"
#include "data/stores/UserData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/stores/UserShopData.h"
#include "data/stores/UserTimeData.h"
#include "data/tables/GuideBaseInfos.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "services/ads/AdManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/view/ViewClass.h"
#include "world/common/PopRequest.h"
#include "world/common/WindowTools.h"
#include "windows/shop/ShopGiftType.h"
#include "world/TimeManager.h"

using namespace Nq::Game::Data;
using Nq::Tools::DateTimeTool;

namespace {
// These names are keys shared with the view, which uses the same strings for its button map and
// its child paths. A change on one side alone cuts a button off from its action and its drawing.
constexpr const char* kDoubleProfits = "DoubleProfits";
constexpr const char* kAutoClean = "AutoClean";
constexpr const char* kAutoCollect = "AutoCollect";
// This one is matched for equality with the GuideId in a guide message. The next is a limit for
// the user's saved GuideValue, above which the button unlocks without that message.
constexpr int kFreeGiftGuide = 54;
constexpr int kDoubleProfitsGuideStep = 51;
// The tip's opening event names five minutes, whatever the gift grants.
constexpr int kFreePopupEventSeconds = 300;

std::string Format(int textId, int value) {
    const std::string t = WindowTools::Text(textId);
    // The pattern comes from the text table at run time, so fmt cannot check it at compile time. A
    // broken placeholder throws, and the raw text is then shown instead of the exception escaping
    // from a redraw.
    try {
        return fmt::format(fmt::runtime(t), value);
    } catch (const fmt::format_error&) {
        return t;
    }
}

UserDataRoot& Root() {
    return UserDataRoot::Instance();
}

const GuideBaseInfo* GuideOf(const std::any& obj) {
    // any_cast matches the exact stored type, so a value, both kinds of pointer and a shared
    // pointer each need their own try. An empty or foreign payload ends in null. The result may
    // point into the message itself, so use it only while the message is being handled.
    if (const auto* g = std::any_cast<GuideBaseInfo>(&obj)) return g;
    if (const auto* g = std::any_cast<const GuideBaseInfo*>(&obj)) return *g;
    if (const auto* g = std::any_cast<GuideBaseInfo*>(&obj)) return *g;
    if (const auto* g = std::any_cast<std::shared_ptr<GuideBaseInfo>>(&obj)) return g->get();
    return nullptr;
}
}  // namespace

// --- the bus ---

const MessageHandlerTable& LeftMenuControl::BindProcesser_LMC::GetMessageHandlers() const {
    using D = GameMessageDefine;
    using B = BindProcesser_LMC;
    // Built once, on the first call, and shared by later processors: the entries are member
    // pointers and hold no particular control.
    static const MessageHandlerTable table = [] {
        MessageHandlerTable t("LeftMenuControl+BindProcesser_LMC");
        t.On(D::End_Build_House, "ReceiveMessageEndBuildHouseMsg", &B::ReceiveMessageEndBuildHouseMsg);
        t.On(D::Collect_House_Rent_Gold_Num, "ReceiveMessageCollectOnceHouseRentGoldMsg",
             &B::ReceiveMessageCollectOnceHouseRentGoldMsg);
        t.On(D::Swtich_Map_Branch_Success_Msg, "ReceiveMessageSwitchMapBranchSuccessMsg",
             &B::ReceiveMessageSwitchMapBranchSuccessMsg);
        t.On(D::Guide_Message_Show_Over_Msg, "ReceiveMessageGuideMessageShoeOverMsg",
             &B::ReceiveMessageGuideMessageShoeOverMsg);
        t.On(D::DoubleProfitsTimeMsg, "ReceiveMessageDoubleProfitsTimeMsg", &B::ReceiveMessageDoubleProfitsTimeMsg);
        t.On(D::AutoCleanTimeMsg, "ReceiveMessageAutoCleanTimeMsg", &B::ReceiveMessageAutoCleanTimeMsg);
        t.On(D::AutoCollectTimeMsg, "ReceiveMessageAutoCollectTimeMsg", &B::ReceiveMessageAutoCollectTimeMsg);
        t.On(D::Update_User_All_Shop_Info_Msg, "ReceiveMessageUpdateUserAllShopInfoMsg",
             &B::ReceiveMessageUpdateUserAllShopInfoMsg);
        return t;
    }();
    return table;
}

void LeftMenuControl::BindProcesser_LMC::ReceiveMessageEndBuildHouseMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
    // m_control is null once the menu is disabled or destroyed, so a message that still arrives
    // here does nothing.
    if (m_control) m_control->JudgeUnlockOnBuild();
}

void LeftMenuControl::BindProcesser_LMC::ReceiveMessageCollectOnceHouseRentGoldMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
    // The time ticker lowered the count when it collected: the menu only shows what is left.
    if (m_control) m_control->Redraw(&LeftMenuControl::SetAutoCollect);
}

void LeftMenuControl::BindProcesser_LMC::ReceiveMessageSwitchMapBranchSuccessMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
    if (!m_control) return;
    // The new ids must be set before UpdatePanel, which looks up the boost record by them.
    m_control->mapId = msg.arg1;
    m_control->branchId = msg.arg2;
    m_control->UpdatePanel();
}

void LeftMenuControl::BindProcesser_LMC::ReceiveMessageGuideMessageShoeOverMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
    if (!m_control) return;
    // Messages for other guide steps come through here as well; GrantFreeDoubleProfits sorts them
    // out by the id.
    if (const GuideBaseInfo* g = GuideOf(msg.obj)) m_control->GrantFreeDoubleProfits(g->GuideId);
}

void LeftMenuControl::BindProcesser_LMC::ReceiveMessageDoubleProfitsTimeMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息" + std::to_string(msg.what));
    if (!m_control) return;
    m_control->Redraw(&LeftMenuControl::SetDoubleprofits);
}

void LeftMenuControl::BindProcesser_LMC::ReceiveMessageAutoCleanTimeMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息" + std::to_string(msg.what));
    if (!m_control) return;
    m_control->Redraw(&LeftMenuControl::SetAutoClean);
}

void LeftMenuControl::BindProcesser_LMC::ReceiveMessageAutoCollectTimeMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息" + std::to_string(msg.what));
    if (!m_control) return;
    m_control->Redraw(&LeftMenuControl::SetAutoCollect);
}

void LeftMenuControl::BindProcesser_LMC::ReceiveMessageUpdateUserAllShopInfoMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息 " + std::to_string(msg.what));
    if (!m_control) return;
    // SetBanner fetches the shop record only when it has none, so the fresh one has to be put in
    // place first or the old offers would be drawn again.
    m_control->userAllShopInfo = Root().GetData<UserShopData>().GetInfo(-1);
    m_control->SetBanner();
}

// --- life cycle ---

LeftMenuControl::~LeftMenuControl() {
    // The processor is shared and may outlive the control, so its back pointer is cleared before
    // the control is gone.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
}

void LeftMenuControl::onViewControlAwake() {
    ILeftMenuView* v = GetInterface();
    v->ButtonAddAction(kDoubleProfits, [this] { DoubleProfitsClickAction(); });
    v->ButtonAddAction(kAutoClean, [this] { AutoCleanClickAction(); });
    v->ButtonAddAction(kAutoCollect, [this] { AutoCollectClickAction(); });
    v->ButtonAddAction("TipOK", [this] {
        // fristDoubleTime is in minutes and the event takes seconds: 3 is recorded as 180.
        CommonTool::NormalGameRecord("Doubleprofits_{0}_Free_Cilck", fristDoubleTime * 60);
        TipClickAction();
    });
    v->ButtonAddAction("TipExit", [this] {
        CommonTool::NormalGameRecord("Doubleprofits_{0}_Free_Close", fristDoubleTime * 60);
        TipClickAction();
    });
    // The branch comes first, since ReadRecords looks up the boost record by mapId and branchId.
    SideTools::ReadShownBranch(mapId, branchId);
    ReadRecords();
}

void LeftMenuControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // The branch may have changed while the menu was hidden (it hears no -578 then).
    SideTools::ReadShownBranch(mapId, branchId);
    // The Main tab shows the menu as the scene starts, before the rooms and the tutorial have
    // moved on: every show checks the unlocks and a free-gift tip still due, not just the first.
    ReadRecords();
    // Runs before UpdatePanel, so a button unlocked just now is already drawn by this show.
    JudgeUnlockAtStart();
    // If the menu is enabled twice without a disable between, the old processor must stop calling
    // in, or one message would be handled twice.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    m_BindProcesser = std::make_shared<BindProcesser_LMC>(this);
    m_Binding.Bind(m_BindProcesser);
    m_BindID = m_Binding.id();
    AdManager* ads = AdManager::Instance();
    // Without an ad manager the boosts count as not ready. The value is set here so that
    // UpdatePanel draws the right covers at once instead of waiting for the routine.
    isAdReady = ads && ads->IsReadyAd(AdPlayType::Reward);
    UpdatePanel();
    ViewClass* view = GetInterface()->GetViewComponent();
    // Stopping the earlier routine keeps a repeated enable from leaving two of them polling.
    if (enumerator_AdReady) view->StopCoroutine(enumerator_AdReady);
    enumerator_AdReady = {};
    if (view->gameObject()->activeInHierarchy()) enumerator_AdReady = view->StartCoroutine(AdReady_IE(), "AdReady_IE");
}

void LeftMenuControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    m_Binding.Unbind();
    m_BindProcesser.reset();
    m_BindID = 0;
    enumerator_AdReady = {};
    m_TipOpen = false;
}

void LeftMenuControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetText(kDoubleProfits, WindowTools::Text(LanguageDefine::DoubleProfitsTitle));
    GetInterface()->SetText(kAutoClean, WindowTools::Text(LanguageDefine::AutoCleanTitle));
    GetInterface()->SetText(kAutoCollect, WindowTools::Text(LanguageDefine::AutoCollectTitle));
    // The value texts follow the language too, once the records have been read.
    if (userBranchTimeInfo) {
        SetDoubleprofits();
        SetAutoClean();
        SetAutoCollect();
    }
}

void LeftMenuControl::Redraw(void (LeftMenuControl::*button)()) {
    // The setters work on the cached pointers, so a change made elsewhere shows only after this
    // read.
    ReadRecords();
    (this->*button)();
}

void LeftMenuControl::ReadRecords() {
    userAllTimeInfo = Root().GetData<UserTimeData>().GetInfo(-1);
    // A raw pointer that is null when there is no record for this branch. It is looked up anew
    // together with userAllTimeInfo, so do not keep a copy of it across a read.
    userBranchTimeInfo = userAllTimeInfo ? userAllTimeInfo->GetUserBranchTimeInfo(mapId, branchId) : nullptr;
    userInfo = Root().GetData<UserData>().GetInfo(-1);
}

void LeftMenuControl::SaveTime() {
    // The whole time record is handed to the store, not just the branch's part. Without a record
    // there is nothing to save.
    if (userAllTimeInfo) Root().GetData<UserTimeData>().UpdateInfo(userAllTimeInfo, -1);
}

std::string LeftMenuControl::Triple(const char* tunable) const {
    // Map 1, branch 2 and a parameter of 300 give "1_2_300", the middle part of the ad events.
    return fmt::format("{}_{}_{}", mapId, branchId, SideTools::Param(tunable));
}

// --- the panel ---

void LeftMenuControl::UpdatePanel() {
    ReadRecords();
    userAllShopInfo = Root().GetData<UserShopData>().GetInfo(-1);
    ILeftMenuView* v = GetInterface();
    const UserBranchTimeInfo* rec = userBranchTimeInfo;
    // With no boost record for the branch, all three buttons are hidden.
    v->SetActive(kDoubleProfits, rec && rec->isDoubleProfitsActive);
    v->SetActive(kAutoClean, rec && rec->isAutoCleanActive);
    v->SetActive(kAutoCollect, rec && rec->isAutoCollectActive);
    // The setters come after the three SetActive calls because they hide a button again when the
    // shop record has its permanent version; the other order would bring that button back.
    SetDoubleprofits();
    SetAutoCollect();
    SetAutoClean();
    v->SetButtonColorStatus(isAdReady);
    SetBanner();
}

void LeftMenuControl::SetDoubleprofits() {
    if (Root().GetData<UserShopBuyData>().GetInfo(-1)->IsDobleIcome) {
        GetInterface()->SetActive(kDoubleProfits, false);
        return;
    }
    if (!userBranchTimeInfo || !userBranchTimeInfo->DoubleProfits) return;
    const UserTimeInfo& t = *userBranchTimeInfo->DoubleProfits;
    // The view gets the seconds left and the full span, from which it draws the fill. The
    // parameter is in seconds while the text takes whole minutes, so 330 would read as 5.
    GetInterface()->SetADInfo(kDoubleProfits, DateTimeTool::GetNowDiffTime(t.EndTime),
                              static_cast<float>(DateTimeTool::GetDiffTime(t.StartTime, t.EndTime)),
                              Format(LanguageDefine::DoubleProfitsValue, SideTools::Param("double_profits_time") / 60),
                              true);
}

void LeftMenuControl::SetAutoClean() {
    if (Root().GetData<UserShopBuyData>().GetInfo(-1)->IsCleanForever) {
        GetInterface()->SetActive(kAutoClean, false);
        return;
    }
    if (!userBranchTimeInfo || !userBranchTimeInfo->AutoClean) return;
    const UserTimeInfo& t = *userBranchTimeInfo->AutoClean;
    GetInterface()->SetADInfo(kAutoClean, DateTimeTool::GetNowDiffTime(t.EndTime),
                              static_cast<float>(DateTimeTool::GetDiffTime(t.StartTime, t.EndTime)),
                              Format(LanguageDefine::AutoCleanValue, SideTools::Param("auto_clean_time") / 60), true);
}

void LeftMenuControl::SetAutoCollect() {
    if (Root().GetData<UserShopBuyData>().GetInfo(-1)->IsCollectMoneyForever) {
        GetInterface()->SetActive(kAutoCollect, false);
        return;
    }
    if (!userBranchTimeInfo || !userBranchTimeInfo->AutoCollect) return;
    const UserTimeInfo& t = *userBranchTimeInfo->AutoCollect;
    // This boost runs on a count: what is left is drawn against the total set at the last grant,
    // and no countdown is started.
    GetInterface()->SetCollectInfo(t.ContinuedCount, t.AccumulationCount,
                                   Format(LanguageDefine::AutoCollectValue, SideTools::Param("auto_collect_times")),
                                   true, 0.0f);
}

TesselEngine::Routine LeftMenuControl::AdReady_IE() {
    while (true) {
        AdManager* ads = AdManager::Instance();
        const bool ready = ads && ads->IsReadyAd(AdPlayType::Reward);
        // The manager is asked every five seconds, but the covers are redrawn only when the answer
        // changes. ShowBoostAd relies on the same flag, so it can lag by up to one wait.
        if (ready != isAdReady) {
            isAdReady = ready;
            GetInterface()->SetButtonColorStatus(isAdReady);
        }
        co_await TesselEngine::WaitForSeconds{5.0f};
    }
}

// --- the boosts ---

void LeftMenuControl::DoubleProfitsClickAction() {
    CommonTool::NormalGameRecord("Doubleprofits_Cilck");
    ShowBoostAd(LeftMenuEnumType::DoubleProfits);
}

void LeftMenuControl::AutoCleanClickAction() {
    CommonTool::NormalGameRecord("Autoclean_Cilck");
    ShowBoostAd(LeftMenuEnumType::AutoClean);
}

void LeftMenuControl::AutoCollectClickAction() {
    CommonTool::NormalGameRecord("Autocollect_Cilck");
    ShowBoostAd(LeftMenuEnumType::AutoCollect);
}

void LeftMenuControl::ShowBoostAd(LeftMenuEnumType type) {
    AdManager* ads = AdManager::Instance();
    // The cached flag decides, so a click agrees with the cover the player sees on the button.
    if (!isAdReady || !ads) {
        WindowTools::Toast(LanguageDefine::ADNotReady);
        return;
    }
    // The ad can finish after the control is gone. The weak pointer expires with m_alive, and the
    // captured this is not touched after that.
    std::weak_ptr<int> alive = m_alive;
    ads->ShowAd(AdPlayType::Reward, [this, alive, type](AdResultType r) {
        if (!alive.expired()) OnAdResult(type, r);
    });
}

void LeftMenuControl::OnAdResult(LeftMenuEnumType type, AdResultType result) {
    const char* prefix = type == LeftMenuEnumType::DoubleProfits ? "Double profits"
                         : type == LeftMenuEnumType::AutoClean   ? "Auto clean"
                                                                 : "Auto collect";
    const char* tunable = type == LeftMenuEnumType::DoubleProfits ? "double_profits_time"
                          : type == LeftMenuEnumType::AutoClean   ? "auto_clean_time"
                                                                  : "auto_collect_times";
    // One ad can report more than one result: its start is only recorded, a reward grants the
    // boost, and other results change nothing.
    if (result == AdResultType::Play) {
        CommonTool::NormalGameRecord(std::string(prefix) + "_{0}_Ads_Play", Triple(tunable));
        return;
    }
    if (result != AdResultType::Reward) return;
    TesselEngine::Debug::Log(type == LeftMenuEnumType::DoubleProfits ? "双倍奖励"
                             : type == LeftMenuEnumType::AutoClean   ? "自动清理"
                                                                     : "自动收集");
    // The records may have changed while the ad was on screen, so the grant is added to a fresh
    // read.
    ReadRecords();
    if (!userBranchTimeInfo) return;
    const int amount = SideTools::Param(tunable);
    const std::int64_t now = DateTimeTool::GetNowTimeStamp();
    if (type == LeftMenuEnumType::AutoCollect) {
        UserTimeInfo& t = *userBranchTimeInfo->AutoCollect;
        if (!t.IsActive) {
            t.IsActive = true;
            // An inactive boost starts from the plain amount, and any count left in the record is
            // overwritten.
            t.ContinuedCount = amount;
        } else {
            t.ContinuedCount += amount;
        }
        // The total follows the new count, so the bar is full after a grant: 3 left plus 10 gives
        // 13 of 13.
        t.AccumulationCount = t.ContinuedCount;
    } else {
        UserTimeInfo& t = *(type == LeftMenuEnumType::DoubleProfits ? userBranchTimeInfo->DoubleProfits
                                                                    : userBranchTimeInfo->AutoClean);
        if (!t.IsActive) {
            t.IsActive = true;
            t.StartTime = now;
            t.EndTime = now + amount;
        } else {
            // An extension moves the start to now and adds to the old end. With 100 seconds left
            // and a grant of 300, both the remaining time and the span become 400, so the bar is
            // full again.
            t.StartTime = now;
            t.EndTime = DateTimeTool::AddSecondToTimeStamp(t.EndTime, amount);
        }
    }
    SaveTime();
    // Only the button concerned is redrawn. No new read is needed, since the change was made
    // through the cached pointer.
    if (type == LeftMenuEnumType::DoubleProfits) SetDoubleprofits();
    if (type == LeftMenuEnumType::AutoClean) SetAutoClean();
    if (type == LeftMenuEnumType::AutoCollect) SetAutoCollect();
    CommonTool::NormalGameRecord(std::string(prefix) + "_{0}_Ads_Impression", Triple(tunable));
    CommonTool::NormalGameRecord(std::string(prefix) + "_{0}_Adstoget", Triple(tunable));
}

// --- unlocks and the free gift ---

void LeftMenuControl::JudgeUnlockAtStart() {
    // Relies on ReadRecords having run just before; without both records no unlock can be judged.
    if (!userBranchTimeInfo || !userInfo) return;
    UserBranchTimeInfo& rec = *userBranchTimeInfo;
    bool changed = false;
    // A tip still due is offered again at every start, even when the button was unlocked
    // before the player left: the gift is never lost to an early quit.
    if (userInfo->isFirstShowDoubleProfits) {
        ScheduleTip();
    } else if (!(userInfo->GuideValue <= kDoubleProfitsGuideStep && !userInfo->isEndGuide) &&
               !rec.isDoubleProfitsActive) {
        // Reached when GuideValue is above 51 or isEndGuide is set. A value of 51 with the
        // tutorial still open keeps the button locked, while 52 unlocks it.
        rec.isDoubleProfitsActive = true;
        CommonTool::NormalGameRecord("Main_Doubleprofits_icon_Appear");
        changed = true;
    }
    const int n = SideTools::FirstBranchOpenRooms();
    // Above 2 and above 3 are the same limits as the "at least 3" and "at least 4" in
    // JudgeUnlockOnBuild; change them together. The flag in the record keeps the appear event from
    // being sent again at the next show.
    if (n > 2 && !rec.isAutoCleanActive) {
        rec.isAutoCleanActive = true;
        CommonTool::NormalGameRecord("Main_Autoclean_icon_Appear");
        changed = true;
    }
    if (n > 3 && !rec.isAutoCollectActive) {
        rec.isAutoCollectActive = true;
        CommonTool::NormalGameRecord("Main_Autocollect_icon_Appear");
        changed = true;
    }
    // One save covers all the flags set above, and a show that unlocks nothing writes nothing.
    if (changed) SaveTime();
}

void LeftMenuControl::JudgeUnlockOnBuild() {
    SideTools::ReadShownBranch(mapId, branchId);
    ReadRecords();
    const int n = SideTools::FirstBranchOpenRooms();
    // The flags go into the record of map 1, branch 1, even when mapId and branchId name another
    // branch.
    if (UserBranchTimeInfo* first = userAllTimeInfo ? userAllTimeInfo->GetUserBranchTimeInfo(1, 1) : nullptr) {
        bool changed = false;
        if (n >= 3 && !first->isAutoCleanActive) {
            first->isAutoCleanActive = true;
            CommonTool::NormalGameRecord("Main_Autoclean_icon_Appear");
            changed = true;
        }
        if (n >= 4 && !first->isAutoCollectActive) {
            first->isAutoCollectActive = true;
            CommonTool::NormalGameRecord("Main_Autocollect_icon_Appear");
            changed = true;
        }
        if (changed) SaveTime();
    }
    const auto shop = Root().GetData<UserShopBuyData>().GetInfo(-1);
    // The buttons follow the room count directly, without a full UpdatePanel. A boost owned for
    // good stays hidden however many rooms are open.
    GetInterface()->SetActive(kAutoClean, n >= 3 && !shop->IsCleanForever);
    GetInterface()->SetActive(kAutoCollect, n >= 4 && !shop->IsCollectMoneyForever);
}

void LeftMenuControl::GrantFreeDoubleProfits(int guideId) {
    if (guideId != kFreeGiftGuide) return;
    ReadRecords();
    // The active flag makes the grant happen once: a repeated message for the same step finds it
    // set and leaves.
    if (!userBranchTimeInfo || !userInfo || userBranchTimeInfo->isDoubleProfitsActive) return;
    userBranchTimeInfo->isDoubleProfitsActive = true;
    SaveTime();
    CommonTool::NormalGameRecord("Main_Doubleprofits_icon_Appear");
    leftMenuEnumType = LeftMenuEnumType::DoubleProfits;
    // Saved before the wait begins and cleared when the tip opens. If the game is left in between,
    // JudgeUnlockAtStart finds it and schedules the tip again.
    userInfo->isFirstShowDoubleProfits = true;
    Root().GetData<UserData>().UpdateInfo(userInfo, -1);
    ScheduleTip();
    GetInterface()->SetActive(kDoubleProfits, true);
}

void LeftMenuControl::ScheduleTip() {
    TimeManager* tm = TesselEngine::Object::FindObjectOfType<TimeManager>();
    // With no running time manager nothing is scheduled and m_TipScheduled stays false, so a later
    // show can try again.
    if (!tm || !tm->gameObject()->activeInHierarchy() || m_TipScheduled) return;
    m_TipScheduled = true;
    std::weak_ptr<int> alive = m_alive;
    // The wait runs on the time manager and not on the menu's view, so hiding the menu does not
    // end it. It can therefore outlast the control, which is why the weak pointer is checked
    // first.
    tm->StartCoroutine(tm->Invoke_IE(30.0f, [this, alive] {
        if (alive.expired()) return;
        // Cleared before OpenTipView, which may call ScheduleTip again; with the flag still set
        // that call would be refused.
        m_TipScheduled = false;
        OpenTipView();
    }));
}

void LeftMenuControl::OpenTipView() {
    if (Root().GetData<UserShopBuyData>().GetInfo(-1)->IsDobleIcome) {
        GetInterface()->SetActive(kDoubleProfits, false);
        return;
    }
    // Hidden behind another tab the window could not be seen: it stays due and asks again.
    if (!GetInterface()->GetView()->activeInHierarchy()) {
        ScheduleTip();
        return;
    }
    CommonTool::NormalGameRecord("Doubleprofits_{0}_Free_Popup", kFreePopupEventSeconds);
    // The text takes minutes, so fristDoubleTime goes in as it is, without the factor of 60 used
    // for the grant.
    GetInterface()->SetTipView(WindowTools::Text(LanguageDefine::DoubleProfitsTitle),
                               Format(LanguageDefine::DoubleProfitsValue, fristDoubleTime));
    m_TipOpen = true;
    // Half a minute or more has passed since the flag was set, so the user record is read again
    // before it is changed and saved.
    userInfo = Root().GetData<UserData>().GetInfo(-1);
    userInfo->isFirstShowDoubleProfits = false;
    Root().GetData<UserData>().UpdateInfo(userInfo, -1);
}

void LeftMenuControl::TipClickAction() {
    // OK and Exit both grant the gift, once per opened tip.
    if (!m_TipOpen) return;
    // Cleared before anything else, so a second click while the window is still flying to its
    // button grants nothing.
    m_TipOpen = false;
    GetInterface()->MoveTipView(LeftMenuEnumType::DoubleProfits);
    ReadRecords();
    if (!userBranchTimeInfo) return;
    UserTimeInfo& t = *userBranchTimeInfo->DoubleProfits;
    const std::int64_t now = DateTimeTool::GetNowTimeStamp();
    // The end time counts in seconds: 3 minutes make 180.
    const int gift = fristDoubleTime * 60;
    if (t.IsActive) {
        // The same rule as for an ad reward: with 60 seconds still running the boost now lasts
        // 240, counted from a start of now.
        t.StartTime = now;
        t.EndTime = DateTimeTool::AddSecondToTimeStamp(t.EndTime, gift);
    } else {
        t.IsActive = true;
        t.StartTime = now;
        t.EndTime = now + gift;
    }
    SaveTime();
    SetDoubleprofits();
    CommonTool::NormalGameRecord("Doubleprofits_{0}_Freetoget", gift);
}

// --- the gift banner ---

void LeftMenuControl::SetBanner() {
    // Fetches only when nothing is cached. Callers that want newer offers replace userAllShopInfo
    // beforehand.
    if (!userAllShopInfo) userAllShopInfo = Root().GetData<UserShopData>().GetInfo(-1);
    std::weak_ptr<int> alive = m_alive;
    // The list is passed by reference, and the view drops its null entries and sorts it in place,
    // so the order inside the cached shop record changes too.
    GetInterface()->SetBannerInfo(userAllShopInfo->UserStageGiftInfoList,
                                  [this, alive](const std::shared_ptr<UserStageGiftInfo>& offer) {
                                      if (!alive.expired()) BannerClickAction(offer);
                                  });
}

void LeftMenuControl::BannerClickAction(const std::shared_ptr<UserStageGiftInfo>& offer) {
    if (!offer) return;
    if (offer->isDailyGift) {
        // The settings are stored before the window is asked for, so they are there when it opens.
        // The daily gift leads to the shop, the other offers to their own window.
        PlayerprefsMg::Set(PlayerprefsStr::SHOP_VIEW_INFO, PlayerprefsDic{{"GiftType", ShopGiftType::Ant}});
        PopRequest::Post(
            std::make_shared<PopViewInfo>(PopViewPriority::PVP_ShopView, WindowTools::kMainScenePath, "ShopView"));
        return;
    }
    PlayerprefsDic dic{{"UserStageGiftInfo", offer}};
    PlayerprefsMg::Set(PlayerprefsStr::STAGE_GIFT_VIEW_INFO, dic);
    // The priority is worked out from the gift's id, so a GiftId of 2 asks with 5. New ids or
    // changes to the enum have to keep this offset in step.
    PopRequest::Post(std::make_shared<PopViewInfo>(static_cast<PopViewPriority>(offer->GiftId + 3),
                                                   WindowTools::kMainScenePath, "StageGiftView",
                                                   PlayerprefsStr::STAGE_GIFT_VIEW_INFO, dic));
}
