#pragma once
// The garden menu ("Prefab/UI/MainScene/GardenMenuView"), shown while the player is in the
// garden: a button that opens the garden catalogue and one back to the colony.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "windows/garden/IGardenMenuView.h"

namespace TesselEngine {
class Button;
class Text;
}  // namespace TesselEngine

class GardenMenuView : public ViewBase<IGardenMenuView> {
public:
    void SetBackMainOnClick(std::function<void()> onClick) override;
    void SetOpenBuyViewOnClick(std::function<void()> onClick) override;
    void SetText(const std::string& name, const std::string& value) override;

protected:
    void onViewAwake() override;

private:
    TesselEngine::ObjectRef<TesselEngine::Button> Btn_BackMain, Btn_OpenBuy;
};
