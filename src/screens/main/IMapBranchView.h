#pragma once
// The branch map's view interface: its three buttons and the laying out of every branch item.
#include <functional>
#include <string>
#include <vector>

#include "data/tables/MapBranchInfos.h"
#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class UserMapInfos;
}

class IMapBranchView : public IViewBase {
public:
    // A pressed item's own map and branch.
    using BranchAction = std::function<void(int mapId, int branchId)>;
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    virtual void SetInfo(std::vector<Nq::Game::Data::MapBranchBaseInfo> rows,
                         const Nq::Game::Data::UserMapInfos& userMapInfos, BranchAction switchAction,
                         BranchAction unlockAction) = 0;
};
