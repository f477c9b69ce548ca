#pragma once
// What the left menu's rules ask of its view: the three boost buttons, their countdowns and
// counts, the ad-readiness covers, the free-gift tip window and the gift banner.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/side/LeftMenuEnumType.h"
#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class UserStageGiftInfo;
}

class ILeftMenuView : public IViewBase {
public:
    using GiftList = std::vector<std::shared_ptr<Nq::Game::Data::UserStageGiftInfo>>;
    using GiftAction = std::function<void(const std::shared_ptr<Nq::Game::Data::UserStageGiftInfo>&)>;

    // "DoubleProfits", "AutoClean", "AutoCollect", "TipOK" or "TipExit"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // The "Title" of the named boost button; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    // Rebuilds the gift banner from the offers (sorted in place, soonest end first).
    virtual void SetBannerInfo(GiftList& list, GiftAction action) = 0;
    // The grey covers show while value is false.
    virtual void SetButtonColorStatus(bool value) = 0;
    // Shows or hides the named boost button; other names are ignored.
    virtual void SetActive(const std::string& name, bool value) = 0;
    // "DoubleProfits" or "AutoClean": restarts the countdown from timeValue seconds of a span of
    // timeSource seconds and writes the value text; other names are ignored.
    virtual void SetADInfo(const std::string& name, int timeValue, float timeSource, const std::string& value,
                           bool isShow) = 0;
    // The auto-collect button: timeValue collections left of timeSource.
    virtual void SetCollectInfo(int timeValue, int timeSource, const std::string& value, bool isShow,
                                float fillTime) = 0;
    // Opens the tip window with its two texts.
    virtual void SetTipView(const std::string& title, const std::string& info) = 0;
    // Flies the tip window into the boost's button and hides it.
    virtual void MoveTipView(LeftMenuEnumType type) = 0;
};
