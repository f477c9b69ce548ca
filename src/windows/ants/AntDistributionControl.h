#pragma once
// The ant distribution window's rules on its view: one row per branch of the map with its ants
// and an add and a remove button, and the pool of resting ants. The presses gather in the window;
// Exit writes them into the map's ant record and tells the ant colony (-581), whose ants in the
// world then follow. Closing the window another way changes nothing.
#include <memory>

#include "uikit/view/ViewBaseControl.h"
#include "windows/ants/AntDistributionRules.h"
#include "windows/ants/IAntDistributionView.h"

namespace Nq::Game::Data {
class UserAntInfos;
}

class AntDistributionControl : public ViewBaseControl<IAntDistributionView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void UpdatePanel();
    void AddClickAction(int row);
    void SubClickAction(int row);
    void ExitClickAction();

    int mapId = 1, branchId = 1;
    std::shared_ptr<Nq::Game::Data::UserAntInfos> userAntInfos;
    AntDistributionRules distribution;
};
