/*
 * Draws the loading bar from a single number: the fill, the runner's position and the percentage
 * all come from the value passed to SetValue. The widgets are looked up once on waking, and a
 * widget that was not found is skipped, so the rest still updates.
 */
#include "uikit/load/LoadingView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "uikit/load/LoadingControl.h"

void LoadingView::onViewAwake() {
    img_Value = FindWidget<TesselEngine::Image>("BG/Image/Value");
    text_Value = FindWidget<TesselEngine::Text>("BG/Image/Info");
    if (auto* g = FindWidgetObject("BG/Image/Top")) rect_Run = TesselEngine::RectTransform::From(g->transform());
    text_Tip = FindWidget<TesselEngine::Text>("BG/Tip");
    text_Title = FindWidget<TesselEngine::Text>("BG/Title");
    SetViewControl(std::make_unique<LoadingControl>(this));
}

void LoadingView::SetValue(float value) {
    // std::clamp lets NaN through, so non-finite values are turned into 0 first.
    if (!std::isfinite(value)) value = 0.0f;
    float fill = std::clamp(value, 0.0f, 1.0f);
    if (auto* img = img_Value.get()) {
        img->SetFillAmount(value);
        fill = img->fillAmount();
    }
    // The runner follows the fill read back from the image, so both end at the same place: 0.5
    // puts it at x = 375 and the label reads "50.00%".
    if (auto* run = rect_Run.get()) run->SetAnchoredPosition({fill * kBarLength, 0.0f});
    if (auto* label = text_Value.get()) label->SetText(fmt::format("{:.2f}%", std::clamp(value, 0.0f, 1.0f) * 100.0f));
}

float LoadingView::GetValue() {
    auto* img = img_Value.get();
    return img ? img->fillAmount() : 0.0f;
}

void LoadingView::SetTip(const std::string& tip) {
    if (auto* label = text_Tip.get()) label->SetText(tip);
}

void LoadingView::SetTitle(const std::string& title) {
    if (auto* label = text_Title.get()) label->SetText(title);
}
