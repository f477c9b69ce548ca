#pragma once
// The loading screen's controller: finds the load on the parameter board when the view is
// shown and shows the loading bar of the scene loader every frame.
#include <memory>

#include "engine/platform/SystemLanguage.h"
#include "engine/scene/AsyncOperation.h"
#include "uikit/load/ILoadingView.h"
#include "uikit/view/ViewBaseControl.h"

class LoadingControl : public ViewBaseControl<ILoadingView> {
public:
    explicit LoadingControl(ILoadingView* view) : ViewBaseControl<ILoadingView>(view) {}

    std::shared_ptr<TesselEngine::AsyncOperation> asyneLoad;
    // Seconds since the view was last shown.
    float sureLoginTime = 0.0f;

    void onViewControlEnable() override;
    void onViewControlUpdate() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;
};
