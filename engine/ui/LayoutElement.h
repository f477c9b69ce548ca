#pragma once
// Sizes an object asks its parent's layout group for, overriding what its graphics report
// (-1 leaves a value to them), or ignoreLayout to be left out altogether.
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace TesselEngine {

class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    ILayoutElement* layoutElement() override { return this; }

    bool ignoreLayout = false;
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
    // All of the settings above.
    std::uint64_t LayoutSignature() const override;

    // {"ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight",
    //  "flexibleWidth", "flexibleHeight", "layoutPriority"}
    void ReadProperties(const nlohmann::json& props) override;
};

} // namespace TesselEngine
