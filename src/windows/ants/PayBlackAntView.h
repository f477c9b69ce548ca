#pragma once
// The black ant purchase window ("Prefab/UI/MainScene/PayBlackAntView"), a queued pop-up: the
// super ants' portrait, the offer of five and the Buy button with its diamond price.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/ants/IPayBlackAntView.h"

namespace TesselEngine {
class Text;
}

class PayBlackAntView : public ViewBase<IPayBlackAntView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetInfo(int cost) override;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> t_Title, t_Tip, t_UseTip, t_Cost;
};
