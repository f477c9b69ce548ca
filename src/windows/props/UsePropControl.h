#pragma once
// The use-prop window's rules: the prop named on the board (the window closes at once when the
// backpack has no such prop), a count from 1 to the count owned, and a use through the prop
// manager that takes the count off the backpack only when the prop took effect.
#include <memory>
#include <string>

#include "uikit/view/ViewBaseControl.h"
#include "windows/props/IUsePropView.h"

namespace Nq::Game::Data {
class UserBackPackInfo;
class UserPropInfo;
}  // namespace Nq::Game::Data

class UsePropControl : public ViewBaseControl<IUsePropView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void ExitClickAction();
    void ReduceClickAction();
    void AddClickAction();
    void UseClickAction();

    int CurUsePropNum() const { return m_Count; }
    const std::string& PropUid() const { return m_PropUid; }

    std::shared_ptr<Nq::Game::Data::UserBackPackInfo> userBackPackInfo;

private:
    Nq::Game::Data::UserPropInfo* Prop() const;
    void ShowCount();
    void Close();

    std::string m_PropUid;
    int m_Count = 1;
};
