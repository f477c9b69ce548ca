#pragma once
// Scales a root canvas with the screen. The default fits a 1080 x 1920 reference layout by
// matching the screen height (match 1): the factor is the geometric blend
// 2^lerp(log2(W / refW), log2(H / refH), match).
#include "engine/ui/UIBehaviour.h"
#include "engine/base/Math3D.h"

namespace TesselEngine {

class CanvasScaler : public UIBehaviour {
public:
    CanvasScaler() : UIBehaviour(Kind::CanvasScaler) {}

    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // Constant pixel size (and physical size, which has no display density here).
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 1.0f;
    float referencePixelsPerUnit = 100.0f;

    // Factor for a screen of w x h pixels (w, h >= 1; smaller values count as 1).
    float ComputeScaleFactor(int w, int h) const;
    // Factor for the current screen.
    float CurrentScaleFactor() const;

    // {"uiScaleMode", "scaleFactor", "referenceResolution", "screenMatchMode",
    //  "matchWidthOrHeight", "referencePixelsPerUnit"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace TesselEngine
