#pragma once
// The snack-stand unlocked window's rules: the stand named on the board, fireworks when it
// shows, the tutorial step once shown, and one confirmation for both buttons that brings the
// stand onto the map and moves the pop-up queue on.
#include <memory>

#include "data/tables/DataEnums.h"
#include "rooms/snack/ISnackView.h"
#include "uikit/view/ViewBaseControl.h"

namespace Nq::Game::Data {
class UserSnackStandInfos;
}

class SnackController : public ViewBaseControl<ISnackView> {
public:
    using ViewBaseControl::ViewBaseControl;

    int mapID = 0;
    int branchID = 0;
    Nq::Game::Data::SnackStandType snackType = Nq::Game::Data::SnackStandType::IceCreamShop;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewShowComplete() override;
    void ExitClick();

private:
    std::shared_ptr<Nq::Game::Data::UserSnackStandInfos> m_SnackAllInfos;
};
