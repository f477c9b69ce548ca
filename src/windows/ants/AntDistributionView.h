#pragma once
// The ant distribution window ("Prefab/UI/MainScene/AntDistributionView"): the map's ants in all
// and at rest, and one row per branch, cloned from the hidden "Item" and named by its index, with
// the branch's ants between its remove and add buttons.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/ants/IAntDistributionView.h"

namespace TesselEngine {
class GameObject;
class Text;
}  // namespace TesselEngine

class AntDistributionView : public ViewBase<IAntDistributionView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetInfo(const AntDistributionRules& counts, RowAction addAction, RowAction subAction) override;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Title, text_Total, text_Remain;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Grid, go_Item;
};
