#pragma once
// The treasure chest window's rules: a free chest credits its gold when shown and its OK flies
// the coins; an ad chest pays after a completed ad; closing, however it happens, moves the
// pop-up queue on once.
#include <memory>

#include "services/ads/AdResultType.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/reward/ITreasureChestView.h"
#include "windows/reward/TreasureChestRules.h"

class TreasureChestControl : public ViewBaseControl<ITreasureChestView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void OKClickAction();
    void CancelClickAction();
    void ExitClickAction();
    void OnAdResult(int serial, AdResultType r);

    TreasureChestRules chest;

private:
    void PostBoxFlight();
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
