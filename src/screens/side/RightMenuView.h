#pragma once
// The right menu ("Prefab/UI/MainScene/RightMenuView", right container, Main tab): the shop
// button, the gift-pack button with its countdown, and the offer buttons of the free speed-up,
// the ant team and the super ants, each with its picture, its text, a fill of the offer's time
// left ("Time/Value") and one of the effect left ("Value/Value"); the two special-ant buttons
// also carry the cover shown while no ad is ready ("Not").
#include <map>
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "screens/side/IRightMenuView.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"

namespace TesselEngine {
class GameObject;
class Image;
class Text;
class Button;
}  // namespace TesselEngine

class RightMenuView : public ViewBase<IRightMenuView> {
public:
    struct OfferButton {
        TesselEngine::ObjectRef<TesselEngine::GameObject> go, notReady;
        TesselEngine::ObjectRef<TesselEngine::Button> button;
        TesselEngine::ObjectRef<TesselEngine::Text> text;
        TesselEngine::ObjectRef<TesselEngine::Image> timeFill, valueFill;
        TesselEngine::Tween slide;
    };

    static constexpr std::int64_t oneSecond = 1;
    TesselEngine::RoutineHandle enumerator_GiftTime;

    void ButtonAddAction(const std::string& name, Action action) override;
    void SetShop(bool value) override;
    bool GetSpeedAnt() override;
    bool GetAntTeam() override;
    void SetSpeedAnt(bool value, Action action) override;
    void SetSpeedImageValue(float value) override;
    void SetSpeedImageTime(float value) override;
    void SetAntType(bool value, Nq::Game::Data::AntType antType, bool ad, Action action) override;
    void SetSuperImageValue(float value) override;
    void SetSuperImageTime(float value) override;
    void SetSuperTimeText(std::any value) override;
    void SetAntTeamImageValue(float value) override;
    void SetAntTeamImageTime(float value) override;
    void SetAntTeamTimeText(std::any value) override;
    void SetGiftTime(std::int64_t time, ShopGiftType giftType) override;

    // "hh:mm:ss" of the hours of the day, the minutes and the seconds.
    static std::string GiftTimeText(std::int64_t seconds);

protected:
    void onViewAwake() override;
    void onViewDisable() override;

private:
    void SetOffer(OfferButton& b, bool value, TesselEngine::Vector2 from, TesselEngine::Vector2 to, Action action);
    TesselEngine::Routine GiftTime_IE(std::int64_t time);

    ViewWidgets m_Widgets;
    OfferButton m_Speed, m_AntTeam, m_SuperAnt;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Shop, go_Gift;
    TesselEngine::ObjectRef<TesselEngine::Text> text_GiftTime;
};
