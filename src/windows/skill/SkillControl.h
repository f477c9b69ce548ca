#pragma once
// The rules of the ant skills window: on every opening it shows the cards of the map of the game
// scene and then forgets which skills were new, so their marks show once; its close button
// closes it. It unlocks nothing: skills unlock by themselves with the medals.
#include <memory>

#include "uikit/view/ViewBaseControl.h"
#include "windows/skill/ISkillView.h"

namespace Nq::Game::Data {
class MedalBaseInfos;
class UserAntInfos;
}  // namespace Nq::Game::Data

class SkillControl : public ViewBaseControl<ISkillView> {
public:
    static constexpr int kTitleTextId = 207;

    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void UpdatePanel();
    void ExitClickAction();

    int mapId = 1;
    std::shared_ptr<Nq::Game::Data::MedalBaseInfos> medalBaseInfos;
    std::shared_ptr<Nq::Game::Data::UserAntInfos> userAntInfos;
};
