#pragma once
// Sizes its own rectangle to the min or preferred size of its content (a layout group or a
// text on the same object), per axis. Keeps the anchors; sets the size along each fitted axis.
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/ILayoutController.h"

namespace TesselEngine {

class ContentSizeFitter : public UIBehaviour, public ILayoutController {
public:
    ILayoutController* layoutController() override { return this; }

    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool isSelfController() const override { return true; }
    std::uint64_t LayoutSignature() const override;

    // {"horizontalFit", "verticalFit": "Unconstrained" | "MinSize" | "PreferredSize"}
    void ReadProperties(const nlohmann::json& props) override;

private:
    void Fit(int axis);
};

} // namespace TesselEngine
