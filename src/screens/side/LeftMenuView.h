#pragma once
// The left menu ("Prefab/UI/MainScene/LeftMenuView", left container, Main tab): three boost
// buttons under "BG/Grid" (double profits, auto clean, auto collect), each with its title, what
// one ad adds, a fill and a text of what is left, a grey cover while no ad is ready and the ad
// mark; the free-gift tip window "Frame"; and the gift banner "BG/Banner". The visible buttons
// breathe one after another, one every 5 s, once the menu has entered the screen.
#include <map>
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Sequence.h"
#include "screens/side/ILeftMenuView.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"

namespace TesselEngine {
class GameObject;
class Image;
class Text;
}  // namespace TesselEngine

class LeftBannerMove;

class LeftMenuView : public ViewBase<ILeftMenuView> {
public:
    // The parts of one boost button.
    struct BoostButton {
        TesselEngine::ObjectRef<TesselEngine::GameObject> go, mask, ad;
        TesselEngine::ObjectRef<TesselEngine::Text> title, value, timeText;
        TesselEngine::ObjectRef<TesselEngine::Image> fill;
        TesselEngine::RoutineHandle countdown;
    };

    float offset = 1.0f;

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetBannerInfo(GiftList& list, GiftAction action) override;
    void SetButtonColorStatus(bool value) override;
    void SetActive(const std::string& name, bool value) override;
    void SetADInfo(const std::string& name, int timeValue, float timeSource, const std::string& value,
                   bool isShow) override;
    void SetCollectInfo(int timeValue, int timeSource, const std::string& value, bool isShow, float fillTime) override;
    void SetTipView(const std::string& title, const std::string& info) override;
    void MoveTipView(LeftMenuEnumType type) override;

    void OnShowComplete() override;
    // The delayed rebuild of the banner when its soonest offer runs out (posts -3006).
    void UpdateBanner();
    bool IsBannerUpdatePending() const;
    LeftBannerMove* BannerMove() const;

protected:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewDisable() override;

private:
    BoostButton* Boost(const std::string& name);
    TesselEngine::Routine Time_IE(std::string name, int timeValue, float timeSource);
    TesselEngine::Routine Breath_IE();
    void SetBreath(TesselEngine::GameObject* child);

    ViewWidgets m_Widgets;
    std::map<std::string, BoostButton> m_Boosts;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Grid, go_Frame, go_Banner, go_BannerGrid, go_BannerItem;
    TesselEngine::ObjectRef<TesselEngine::Text> text_TipTitle, text_TipInfo;
    TesselEngine::ObjectRef<LeftBannerMove> m_BannerMove;
    TesselEngine::Sequence m_TipSequence;
    TesselEngine::Sequence m_BreathSequence;
};
