#pragma once
// The black ant purchase window's rules, a queued pop-up after a visit of super ants: five black
// ants into the backpack for diamonds, paid only when the backpack took them. However the window
// closes, the pop-up queue moves on once.
#include "uikit/view/ViewBaseControl.h"
#include "windows/ants/IPayBlackAntView.h"

class PayBlackAntControl : public ViewBaseControl<IPayBlackAntView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void BuyClickAction();
    void ExitClickAction();

    int curCost = 0;
};
