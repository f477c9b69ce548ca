#pragma once
// What the ant skills window's controller asks of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class MedalBaseInfos;
class UserAntInfos;
}  // namespace Nq::Game::Data

class ISkillView : public IViewBase {
public:
    // "Exit" only; any other name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "Title" only; other names are ignored.
    virtual void TextChange(const std::string& name, const std::string& info) = 0;
    // One card per skill row but the basic skill: unlocked, locked with its medal need, new.
    virtual void SetGridInfo(const Nq::Game::Data::MedalBaseInfos& medalBaseInfos,
                             const Nq::Game::Data::UserAntInfos& userAntInfos, int curUserMedel) = 0;
};
