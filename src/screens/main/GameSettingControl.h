#pragma once
// The settings window's rules: a switch tapped by the player mutes or unmutes at once and is
// stored in UserInfo; switches set from the record when the window opens write nothing back.
#include <memory>

#include "screens/main/IGameSettingView.h"
#include "uikit/view/ViewBaseControl.h"

namespace Nq::Game::Data {
class UserInfo;
}

class GameSettingControl : public ViewBaseControl<IGameSettingView> {
public:
    explicit GameSettingControl(IGameSettingView* view) : ViewBaseControl(view) {}
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void ExitClickAction();
    void MusicClickAction(bool value);
    void SoundClickAction(bool value);

private:
    // The player's own tap on a switch selects the switch's object ("Frame").
    static bool TappedBySwitch();
    std::shared_ptr<Nq::Game::Data::UserInfo> m_UserInfo;
};
