/*
 * Turns a screen size into one UI scale factor and registers the scaler with the Canvas on the
 * same object. OnEnable puts a pointer to this component into the canvas and OnDisable takes it
 * out again. The factor is computed afresh from the public fields on each call, so a changed field
 * or screen size counts from the next call. Nothing is cached here.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

float CanvasScaler::ComputeScaleFactor(int w, int h) const {
    const float sw = static_cast<float>(std::max(w, 1)), sh = static_cast<float>(std::max(h, 1));
    // The two constant modes ignore the screen size. A zero or negative scaleFactor counts as 1,
    // so the UI can't collapse or flip.
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const float rw = referenceResolution.x > 0.0f ? referenceResolution.x : 1.0f;
    const float rh = referenceResolution.y > 0.0f ? referenceResolution.y : 1.0f;
    switch (screenMatchMode) {
    // A 1080 x 2400 screen against 1080 x 1920 gives ratios 1 and 1.25: Expand takes 1, Shrink
    // takes 1.25.
    case ScreenMatchMode::Expand: return std::min(sw / rw, sh / rh);
    case ScreenMatchMode::Shrink: return std::max(sw / rw, sh / rh);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // The end values return the plain ratio, which skips the rounding of log2 and pow.
        if (match == 1.0f) return sh / rh;
        if (match == 0.0f) return sw / rw;
        const float lw = std::log2(sw / rw), lh = std::log2(sh / rh);
        // With ratios 0.5 and 2 and match 0.5 the logs are -1 and 1, so the result is 2^0 = 1,
        // where a plain average would give 1.25.
        return std::pow(2.0f, lw + (lh - lw) * match);
    }
    }
}

void CanvasScaler::OnEnable() {
    if (auto* c = GetComponent<Canvas>()) c->scaler_ = this;
}

void CanvasScaler::OnDisable() {
    // Clears the pointer only if it is still this scaler, so another one that registered later
    // stays in place.
    if (auto* c = GetComponent<Canvas>(); c && c->scaler_ == this) c->scaler_ = nullptr;
}

float CanvasScaler::CurrentScaleFactor() const { return ComputeScaleFactor(Screen::width(), Screen::height()); }

void CanvasScaler::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) return;
    UiJson::ReadEnum(props, "uiScaleMode", uiScaleMode,
                     {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                      {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
                      {"ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize}});
    UiJson::Read(props, "scaleFactor", scaleFactor);
    UiJson::Read(props, "referenceResolution", referenceResolution);
    UiJson::ReadEnum(props, "screenMatchMode", screenMatchMode,
                     {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                      {"Expand", ScreenMatchMode::Expand},
                      {"Shrink", ScreenMatchMode::Shrink}});
    UiJson::Read(props, "matchWidthOrHeight", matchWidthOrHeight);
    UiJson::Read(props, "referencePixelsPerUnit", referencePixelsPerUnit);
}

} // namespace TesselEngine
