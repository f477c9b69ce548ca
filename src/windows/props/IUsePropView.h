#pragma once
// What the use-prop window's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class UserPropInfo;
struct PropBaseInfo;
}  // namespace Nq::Game::Data

class IUsePropView : public IViewBase {
public:
    // "Exit", "ReducePorpNum", "AddPorpNum" and "UsePorp"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // The title, icon and badge of the prop (row may be null).
    virtual void UpdateViewShow(const Nq::Game::Data::UserPropInfo& userPropInfo,
                                const Nq::Game::Data::PropBaseInfo* propBaseInfo) = 0;
    virtual void UpdateUsePropNum(int curUsePropNum, bool isCanReduce, bool isCanAdd) = 0;
    virtual void UpdateUsePropDesc(const std::string& propDesc) = 0;
    // The window's own labels in the current language.
    virtual void SetTexts() = 0;
};
