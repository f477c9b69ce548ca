#pragma once
// The mini-map ("Prefab/UI/MainScene/MiniMapView"), shown with the main screen: its whole content
// is its template; its controller has nothing beyond the base.
#include "uikit/view/IViewBase.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewBaseControl.h"

namespace Nq::Game::UI {

class IMiniMapView : public IViewBase {};

class MiniMapViewControl : public ViewBaseControl<IMiniMapView> {
public:
    explicit MiniMapViewControl(IMiniMapView* view) : ViewBaseControl(view) {}
};

class MiniMapView : public ViewBase<IMiniMapView> {
protected:
    void onViewAwake() override { SetViewControl(std::make_unique<MiniMapViewControl>(this)); }
};

}  // namespace Nq::Game::UI
