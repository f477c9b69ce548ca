#pragma once
// The loading screen: a bar filled from the left, a runner that moves along it and the
// percentage. Template "LoadingView" of "Prefab/UI/CommonView"; widgets "BG/Image/Value"
// (the bar), "BG/Image/Info" (the percentage), "BG/Image/Top" (the runner), "BG/Tip" and "BG/Title".
#include "engine/object/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/load/ILoadingView.h"
#include "uikit/view/ViewBase.h"

class LoadingView : public ViewBase<ILoadingView> {
public:
    // The bar's length on the template; the runner's place is fill x this.
    static constexpr float kBarLength = 750.0f;

    void SetValue(float value) override;
    float GetValue() override;
    void SetTip(const std::string& tip) override;
    void SetTitle(const std::string& title) override;

    TesselEngine::ObjectRef<TesselEngine::Image> img_Value;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Value;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect_Run;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Tip;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Title;

protected:
    void onViewAwake() override;
};
