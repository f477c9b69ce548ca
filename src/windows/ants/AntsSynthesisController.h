#pragma once
// The ant kinds window's rules: the help page of the merge window lists every ant kind of the
// configuration (map 1's ant table, whatever map is shown), so the player sees what merging
// leads to.
#include <memory>

#include "uikit/view/ViewBaseControl.h"
#include "windows/ants/IAntsSynthesisView.h"

namespace Nq::Game::Data {
class AntBaseInfos;
}

class AntsSynthesisController : public ViewBaseControl<IAntsSynthesisView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;
    void ExitClickAction();

    std::shared_ptr<Nq::Game::Data::AntBaseInfos> anta;
};
