#pragma once
// The waiter diamond unlock window ("Prefab/UI/MainScene/PayWaiterView"): the locked waiter's
// icon, name and what it does, a tip, and the buy button with the price in diamonds.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/ants/IPayWaiterView.h"

namespace TesselEngine {
class Image;
class Text;
}  // namespace TesselEngine

class PayWaiterView : public ViewBase<IPayWaiterView> {
public:
    static constexpr const char* kIconPath = "Textures/UI/WaiterAntIcon";

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetUIInfo(const Nq::Game::Data::AntWaiterEntity& ant, int cost) override;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Image> img_Icon;
    TesselEngine::ObjectRef<TesselEngine::Text> txt_Name, txt_Desc, txt_Tip, txt_BuyTip, txt_Cost;
};
