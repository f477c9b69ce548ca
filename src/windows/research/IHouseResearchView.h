#pragma once
// What the house-type research window's rules ask of its view.
#include <functional>
#include <string>
#include <vector>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class UserHouseInfos;
struct HouseTypeBaseInfo;
}  // namespace Nq::Game::Data
namespace TesselEngine {
class GameObject;
}

class IHouseResearchView : public IViewBase {
public:
    // A develop press, with the cell that holds the pressed button.
    using CellAction = std::function<void(TesselEngine::GameObject* cell)>;

    // "Exit" or "btn_HouseConfirm"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "HouseLabel", "Comming" or "Unknow"; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& info) = 0;
    virtual void SetHouseGridInfo(const std::vector<Nq::Game::Data::HouseTypeBaseInfo>& houseTypeBaseInfoList,
                                  const Nq::Game::Data::UserHouseInfos& userHouseInfos, CellAction goldUnlock,
                                  CellAction diamondUnlock, int userMedalNum, bool confirm, int branchId) = 0;
    // The name of the first active cell whose toggle is on, or "".
    virtual std::string GetSelectHouseName() = 0;
};
