#pragma once
// The customers window's rules on its view: the map's kinds for the branch shown, refilled on
// every showing; a kind's upgrade window opened over it; a wealthy kind bought for diamonds; the
// new marks cleared once the window hides; and the tutorial's customer step once the list has
// scrolled to the first guest.
#include <memory>

#include "uikit/view/ViewBaseControl.h"
#include "windows/customers/ICustomerView.h"

namespace Nq::Game::Data {
class UserAnimInfos;
class UserBranchAnimInfo;
class UserResInfo;
}  // namespace Nq::Game::Data

class CustomerControl : public ViewBaseControl<ICustomerView> {
public:
    // The tutorial's chapter that scrolls the list, the kind it scrolls to and the step it asks for.
    static constexpr int kGuideChapter = 81;
    static constexpr int kGuideAnimId = 1;
    static constexpr int kGuideStep = 83;

    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewShowComplete() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void UpdatePanel();
    void UpgradeClickAction(int animalId);
    void DiamondUnlockAction(int animalId);
    void ExitClickAction();

    int mapId = 1, branchId = 1;
    std::shared_ptr<Nq::Game::Data::UserAnimInfos> userAnimInfos;
    Nq::Game::Data::UserBranchAnimInfo* userBranchAnimInfo = nullptr;
    std::shared_ptr<Nq::Game::Data::UserResInfo> userResInfo;
};
