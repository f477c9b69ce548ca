#pragma once
// The build select window's rules: the list of the map's developed types (names made once per
// length of the list), and the confirm that starts the dig of the room on the board.
#include <string>
#include <vector>

#include "uikit/view/ViewBaseControl.h"
#include "windows/research/IBuildSelectView.h"

class BuildSelectControl : public ViewBaseControl<IBuildSelectView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    // The tutorial's room-choice step (12) is asked for each time the window has shown.
    void onViewShowComplete() override;
    void ConfirmClick();
    void CloseClick();

    int mapId = 0, branchId = 0, houseId = 0;
    std::vector<std::string> houseNames;
    std::vector<Nq::Game::Data::HouseType> houseTypes;
};
