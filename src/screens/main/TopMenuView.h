#pragma once
// The top menu ("Prefab/UI/MainScene/TopMenuView") on the Main tab: the backpack button that is
// always there and a fold-out list with the settings, ant-skill and fold-up buttons. The view
// folds and unfolds itself; the controller opens the windows.
#include "engine/object/ObjectRef.h"
#include "screens/main/ITopMenuView.h"
#include "uikit/view/ViewBase.h"

namespace TesselEngine {
class Button;
class RectTransform;
}  // namespace TesselEngine

class TopMenuView : public ViewBase<ITopMenuView> {
public:
    using ButtonType = ITopMenuView::ButtonType;
    void ButtonAddAction(ButtonType type, std::function<void()> action) override;
    void DownClickAction();
    void UpClickAction();

protected:
    void onViewAwake() override;

private:
    using Rect = TesselEngine::ObjectRef<TesselEngine::RectTransform>;
    void TweenSize(const Rect& rect, TesselEngine::Vector2 to, std::function<void()> done);
    Rect rect_Background, rect_Down, rect_Scroll, rect_Grid;
    TesselEngine::ObjectRef<TesselEngine::Button> btn_Backpack, btn_Setting, btn_Skill, btn_Up, btn_Down;
};
