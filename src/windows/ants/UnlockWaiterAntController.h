#pragma once
// The waiter unlocked pop-up's rules: a queued window that announces a waiter ant unlocked by
// medals or diamonds; dismissing it, however it goes, has the ant colony bring that waiter into
// the world (-519) once, and moves the pop-up queue on.
#include "data/tables/DataEnums.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/ants/IUnlockWaiterAntView.h"

class UnlockWaiterAntController : public ViewBaseControl<IUnlockWaiterAntView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void ExitClick();

    int m_MapID = 0, m_BranchID = 0;
    Nq::Game::Data::WaiterAntType m_WaiterAntType = Nq::Game::Data::WaiterAntType::None;
    Nq::Game::Data::GameResType m_UnlockResType = Nq::Game::Data::GameResType::Medal;

private:
    void ShowInfo();
    // Brings the waiter of this showing into the world, once.
    void BringWaiter();
    bool m_HasPayload = false;
    bool m_Brought = true;
};
