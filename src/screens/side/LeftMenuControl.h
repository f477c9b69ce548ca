#pragma once
// The left menu's rules: the three boosts of the branch on show (double profits and auto
// clean for a time, auto collect for a count), each started or extended by a rewarded ad and
// written straight into the branch's boost record; their unlocks as the game progresses; the
// free three-minute double-profits gift with its tip window; the gift banner's offers. The
// time ticker applies and ends the boosts; the menu only shows and asks.
#include <cstdint>
#include <memory>
#include <string>

#include "core/bus/IBindable.h"
#include "core/bus/MessageHandlerTable.h"
#include "engine/routine/RoutineHandle.h"
#include "services/ads/AdResultType.h"
#include "screens/side/ILeftMenuView.h"
#include "screens/side/LeftMenuEnumType.h"
#include "screens/side/SideTools.h"
#include "uikit/view/ViewBaseControl.h"

namespace Nq::Game::Data {
class UserAllTimeInfo;
class UserBranchTimeInfo;
class UserAllShopInfo;
class UserInfo;
class UserStageGiftInfo;
}  // namespace Nq::Game::Data

class LeftMenuControl : public ViewBaseControl<ILeftMenuView> {
public:
    class BindProcesser_LMC : public IBindable {
    public:
        explicit BindProcesser_LMC(LeftMenuControl* control) : m_control(control) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;

        void ReceiveMessageEndBuildHouseMsg(Message& msg);
        void ReceiveMessageCollectOnceHouseRentGoldMsg(Message& msg);
        void ReceiveMessageSwitchMapBranchSuccessMsg(Message& msg);
        void ReceiveMessageGuideMessageShoeOverMsg(Message& msg);
        void ReceiveMessageDoubleProfitsTimeMsg(Message& msg);
        void ReceiveMessageAutoCleanTimeMsg(Message& msg);
        void ReceiveMessageAutoCollectTimeMsg(Message& msg);
        void ReceiveMessageUpdateUserAllShopInfoMsg(Message& msg);

        LeftMenuControl* m_control = nullptr;
    };

    using ViewBaseControl::ViewBaseControl;
    ~LeftMenuControl() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    // Rereads the records and redraws every button, the covers and the banner.
    void UpdatePanel();
    void SetDoubleprofits();
    void SetAutoClean();
    void SetAutoCollect();
    void SetBanner();
    // Rereads the records, then redraws one button.
    void Redraw(void (LeftMenuControl::*button)());

    void DoubleProfitsClickAction();
    void AutoCleanClickAction();
    void AutoCollectClickAction();
    void OnAdResult(LeftMenuEnumType type, AdResultType result);

    void OpenTipView();
    void TipClickAction();
    void BannerClickAction(const std::shared_ptr<Nq::Game::Data::UserStageGiftInfo>& offer);

    // The unlock rules at start, and on a finished build.
    void JudgeUnlockAtStart();
    void JudgeUnlockOnBuild();
    // The free gift's button, granted by the end of tutorial step 54.
    void GrantFreeDoubleProfits(int guideId);

    int mapId = 1;
    int branchId = 1;
    std::shared_ptr<Nq::Game::Data::UserAllTimeInfo> userAllTimeInfo;
    Nq::Game::Data::UserBranchTimeInfo* userBranchTimeInfo = nullptr;
    std::shared_ptr<Nq::Game::Data::UserAllShopInfo> userAllShopInfo;
    std::shared_ptr<Nq::Game::Data::UserInfo> userInfo;
    LeftMenuEnumType leftMenuEnumType = LeftMenuEnumType::DoubleProfits;
    bool isAdReady = false;
    TesselEngine::RoutineHandle enumerator_AdReady;
    int fristDoubleTime = 3;
    std::shared_ptr<BindProcesser_LMC> m_BindProcesser;
    int m_BindID = 0;

private:
    void ReadRecords();
    void SaveTime();
    void ShowBoostAd(LeftMenuEnumType type);
    void ScheduleTip();
    std::string Triple(const char* tunable) const;
    TesselEngine::Routine AdReady_IE();

    SideTools::Binding m_Binding;
    bool m_TipOpen = false;
    // A free-gift tip is waiting on the time ticker: showing the menu again asks no second one.
    bool m_TipScheduled = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
