#pragma once
// What the room upgrade window's rules ask of its view.
#include <functional>
#include <string>
#include <vector>

#include "core/num/IdleNum.h"
#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class UserHouseInfo;
struct HouseUpgradeBaseInfo;
struct HouseBaseNumInfo;
}  // namespace Nq::Game::Data

class IHouseUpgradeView : public IViewBase {
public:
    // A press of a row's button, with the track number the row bears.
    using TrackAction = std::function<void(int track)>;
    using Rows = std::vector<Nq::Game::Data::HouseUpgradeBaseInfo>;

    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    virtual void SetGridInfo(const Nq::Game::Data::UserHouseInfo& room, const Rows& rows,
                             const NQ::Core::Num::IdleNum& gold, TrackAction action) = 0;
    virtual void SetItemInfo(int index, const Nq::Game::Data::UserHouseInfo& room, const Rows& rows,
                             const NQ::Core::Num::IdleNum& gold, TrackAction action, bool ad, bool adType) = 0;
    // next may be null (every room of the branch is open).
    virtual void SetBottomText(const Nq::Game::Data::HouseBaseNumInfo* next, int curTotalLv) = 0;
    virtual void OnGoldChange(const NQ::Core::Num::IdleNum& gold, TrackAction action) = 0;
};
