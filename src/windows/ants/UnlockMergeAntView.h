#pragma once
// The ant place unlock window ("Prefab/UI/MainScene/UnlockMergeAntView"), over the merge window:
// the room that opens the place, the early unlock for diamonds and its price on the Unlock button.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/ants/IUnlockMergeAntView.h"

namespace TesselEngine {
class Text;
}

class UnlockMergeAntView : public ViewBase<IUnlockMergeAntView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetPrice(int price, bool canUnlock) override;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Price, text_Level, text_Tip, text_Title;
};
