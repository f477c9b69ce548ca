#pragma once
// The props received window's rules: the props on the board are shown when the window opens and
// revealed once it has entered; closing empties the board's lists and hides the cells. The window
// only shows what its opener granted.
#include "uikit/view/ViewBaseControl.h"
#include "windows/props/IGetPropView.h"

class GetPropController : public ViewBaseControl<IGetPropView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewShowComplete() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void ExitClickAction();
};
