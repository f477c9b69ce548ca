#pragma once
// The garden menu's rules: its catalogue button shows the garden catalogue (fetched once), its
// back button returns to the colony's main tab, and the tutorial's garden chapter goes on once
// the menu has shown.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/garden/IGardenMenuView.h"

namespace TesselEngine {
class GameObject;
}

class GardenMenuViewControl : public ViewBaseControl<IGardenMenuView> {
public:
    static constexpr int kGuideStep = 74;

    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewShowComplete() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void OnClickBackMain();
    void OnClickOpenBuyView();

    TesselEngine::GameObject* GardenView() const { return m_GardenView.get(); }

private:
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_GardenView;
};
