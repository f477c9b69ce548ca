#pragma once
// The high-level ant purchase window's rules: it presents a level 4 to 7 ant of the merge
// window's shop row and sells it for diamonds when a place is free. The ant is given first; the
// diamonds are taken, the merge window told and the purchase recorded only when it was given.
#include <memory>

#include "uikit/view/ViewBaseControl.h"
#include "windows/ants/IProAntPayView.h"

namespace Nq::Game::Data {
class AntBaseInfos;
}

class ProAntPayControll : public ViewBaseControl<IProAntPayView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void BuyClickAction();
    void ExitClickAction();

    std::shared_ptr<Nq::Game::Data::AntBaseInfos> anta;
    int antLevel = 0;
    int propID = 0;
    int mapID = 1;

private:
    // Fills the window from the ant table and the prop row read at opening.
    void Fill();
    bool m_read = false;
};
