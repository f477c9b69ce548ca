/*
 * Drives a reward pop-up from showing to payout. Enabling reads the boxed sum from the board,
 * opens an offer on the claim and starts the tint poll. The buttons and the ad callback then end
 * in Grant, which acts only if the claim still yields a sum. The claim is thus the one shared
 * state that stops double payment, and the handlers keep no flags of their own for it.
 */
#pragma once
// The rules shared by the upgrade reward and offline earnings windows, told apart by their
// RewardWindowSpec: the payload's sum is taken plain (Cancel, close) or multiplied after a
// completed rewarded ad (OK); each showing grants exactly once and then closes, flying the coins
// from the sum and moving the pop-up queue on. While shown, the OK button's tint follows the
// ad's readiness, checked every second of game time.
#include <any>
#include <memory>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/num/IdleNum.h"
#include "core/tools/CommonTool.h"
#include "engine/base/Debug.h"
#include "engine/routine/Routine.h"
#include "services/ads/AdManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/popup/WindowManager.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/view/ViewBaseControl.h"
#include "uikit/view/ViewClass.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "windows/reward/IRewardWindowView.h"
#include "windows/reward/RewardClaim.h"

// What differs between the windows. The strings are held as bare pointers, so they must outlive
// the control; string literals do.
struct RewardWindowSpec {
    const char* boardKey;
    int multiplier;
    int titleId, okId, cancelId;
    const char* errorLine;
    const char* shownEvent;
    const char* okEvent;
    const char* playEvent;
    const char* rewardEvent;
    const char* cancelEvent;
    const char* exitEvent;
};

template <typename I>
class RewardWindowControl : public ViewBaseControl<I> {
public:
    using IdleNum = NQ::Core::Num::IdleNum;
    static constexpr float kPollSeconds = 1.0f;

    RewardWindowControl(I* view, const RewardWindowSpec& spec) : ViewBaseControl<I>(view), m_spec(spec) {}

    void onViewControlAwake() override {
        this->GetInterface()->ButtonAddAction("Exit", [this] { ExitAction(); });
        this->GetInterface()->ButtonAddAction("OK", [this] { OKAction(); });
        this->GetInterface()->ButtonAddAction("Cancel", [this] { CancelAction(); });
    }
    void LanguageChange(TesselEngine::SystemLanguage) override {
        this->GetInterface()->SetText("Title", WindowTools::Text(m_spec.titleId));
        this->GetInterface()->SetText("OK", WindowTools::Text(m_spec.okId));
        this->GetInterface()->SetText("Cancel", WindowTools::Text(m_spec.cancelId));
    }
    void onViewControlEnable() override {
        ViewBaseControl<I>::onViewControlEnable();
        // 1.
        std::optional<IdleNum> sum;
        if (auto payload = PlayerprefsMg::Get<PlayerprefsDic>(m_spec.boardKey)) {
            auto it = payload->find("Price");
            if (it != payload->end()) sum = RewardClaim::PriceOf(it->second);
        }
        // No payload, no Price entry and a price of another type all end here. The window still
        // posts its close, so the queue does not wait on a pop-up that has nothing to pay.
        if (!sum) {
            TesselEngine::Debug::LogError(m_spec.errorLine);
            claim.Close();
            CloseAndMoveOn();
            return;
        }
        // 2 - 5.
        claim.Offer(*sum, m_spec.multiplier);
        // Set once by hand, because the poll touches the tint only when readiness changes.
        isAdReady = AdReady();
        this->GetInterface()->SetButtonColorStatus(isAdReady);
        this->GetInterface()->SetPrice(sum->ToString());
        CommonTool::NormalGameRecord(std::string(m_spec.shownEvent));
        // 6.
        if (ViewClass* v = this->GetInterface()->GetViewComponent()) {
            // Stopped by name first, so that showing the window again cannot leave two polls
            // running.
            v->StopCoroutine("AdReadyPoll");
            v->StartCoroutine(AdReadyPoll(), "AdReadyPoll");
        }
        // 7.
        WindowTools::PlayLihua();
    }
    void onViewControlDisable() override {
        ViewBaseControl<I>::onViewControlDisable();
        // Closed without a grant (a scene change): the offer ends with the showing.
        claim.Close();
    }

    void CancelAction() {
        if (Grant(claim.TakePlain())) CommonTool::NormalGameRecord(std::string(m_spec.cancelEvent));
    }
    void ExitAction() {
        if (Grant(claim.TakePlain())) CommonTool::NormalGameRecord(std::string(m_spec.exitEvent));
    }
    // Only asks for the ad; the gold comes later through OnAdResult. The press is recorded whether
    // or not an ad was ready, but not once the offer is closed.
    void OKAction() {
        if (!claim.IsOpen()) return;
        AdManager* ads = AdManager::Instance();
        if (isAdReady && ads) {
            // The ad may answer after this control is gone, so the weak pointer is tested before
            // any member is touched. The serial ties the answer to the showing that asked for it.
            std::weak_ptr<int> alive = m_alive;
            const int serial = claim.Serial();
            ads->ShowAd(AdPlayType::Reward, [this, alive, serial](AdResultType r) {
                if (!alive.expired()) OnAdResult(serial, r);
            });
        } else {
            WindowTools::Toast(LanguageDefine::ADNotReady);
        }
        CommonTool::NormalGameRecord(std::string(m_spec.okEvent));
    }
    // Play marks the start of the ad and pays nothing. Reward pays the multiplied sum: a price of
    // 50 with multiplier 10 gives 500, and a second Reward with the same serial gets nothing
    // because the offer is already closed.
    void OnAdResult(int serial, AdResultType r) {
        if (r == AdResultType::Play) {
            if (serial == claim.Serial()) CommonTool::NormalGameRecord(std::string(m_spec.playEvent));
            return;
        }
        if (r != AdResultType::Reward) return;
        if (Grant(claim.TakeMultiplied(serial))) CommonTool::NormalGameRecord(std::string(m_spec.rewardEvent));
    }

    RewardClaim claim;
    bool isAdReady = false;

private:
    static bool AdReady() {
        AdManager* ads = AdManager::Instance();
        return ads && ads->IsReadyAd(AdPlayType::Reward);
    }
    TesselEngine::Routine AdReadyPoll() {
        for (;;) {
            const bool ready = AdReady();
            if (ready != isAdReady) {
                isAdReady = ready;
                this->GetInterface()->SetButtonColorStatus(ready);
            }
            co_await TesselEngine::WaitForSeconds{kPollSeconds};
        }
    }
    // An empty sum means the claim refused, and then nothing is credited, posted or closed.
    // Otherwise the gold is credited before the message goes out, and the coins' start position is
    // read before the window closes.
    bool Grant(const std::optional<IdleNum>& g) {
        if (!g) return false;
        ResSpend::AddGold(*g);
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold,
                                                     std::any(this->GetInterface()->EffectPos()), true));
        CloseAndMoveOn();
        return true;
    }
    void CloseAndMoveOn() {
        WindowTools::CloseView(this->GetInterface()->GetView());
        WindowManager::PostClose(this->GetInterface()->GetView());
    }

    RewardWindowSpec m_spec;
    // The value is never read: its lifetime stands for the control's, and ad callbacks hold weak
    // pointers to it.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
