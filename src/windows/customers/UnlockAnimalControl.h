#pragma once
// The new customer window's rules: the kind of the board's payload announced with fireworks, and
// the pop-up queue told once when OK or Exit closes it (also when there was nothing to show).
#include "uikit/view/ViewBaseControl.h"
#include "windows/customers/IUnlockAnimalView.h"

class UnlockAnimalControl : public ViewBaseControl<IUnlockAnimalView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void ExitClickAction();
    void OKClickAction();

    int mapId = 1;
    int animalId = 1;

private:
    // Closes the window and tells the queue, once per showing.
    bool Close();
};
