#pragma once
// The waiter diamond unlock window's rules: opened by the training window on every second
// showing while a waiter of the branch is locked, it offers that waiter early for diamonds at
// a price worked out anew at each opening. A purchase unlocks the waiter (marked new), queues
// its unlocked pop-up and returns to the main screen, where the pop-up is shown.
#include <memory>
#include <optional>

#include "data/tables/AntBaseInfos.h"
#include "data/tables/DataEnums.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/ants/IPayWaiterView.h"

namespace Nq::Game::Data {
class UserAntInfos;
class UserResInfo;
}  // namespace Nq::Game::Data

class PayWaiterControll : public ViewBaseControl<IPayWaiterView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void ExitClick();
    void BuyForDimond();

    int mapID = 0, branchID = 0;
    Nq::Game::Data::WaiterAntType waiterType = Nq::Game::Data::WaiterAntType::None;
    int curWaiterPay = 0;
    bool HasOffer() const { return antWaiter.has_value(); }

private:
    std::shared_ptr<Nq::Game::Data::UserAntInfos> AntInfos;
    std::optional<Nq::Game::Data::AntWaiterEntity> antWaiter;
    std::shared_ptr<Nq::Game::Data::UserResInfo> m_UserResInfo;
};
