#pragma once
// What the merge ants window's rules ask of its view.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class NormalAntInfo;
struct PropBaseInfo;
}  // namespace Nq::Game::Data

class IMergeAntView : public IViewBase {
public:
    using NormalAntInfoPtr = std::shared_ptr<Nq::Game::Data::NormalAntInfo>;
    // A press on a locked place: its index, the room whose building opens it, whether it is
    // the one that can be bought.
    using UnlockAction = std::function<void(int index, int houseId, bool canUnlock)>;

    // "Merge", "Help", "Exit" or "Shop"; another name is logged and binds nothing.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "Title"; the window's labels "MergeLabel", "ShopLabel", "Hint", "OK", "Total" and "NewMark" (every
    // place's new mark); other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    virtual void SetDiamond(int num) = 0;
    // Rebuilds the grid of places (sorting the list, which is the record's own, in place).
    virtual void SetGridInfo(std::vector<NormalAntInfoPtr>& normalAntInfoList, int curBuyHaveAntNum,
                             int curMaxHaveAntNum, int curWaitUnlockAntNum, int startMaxHaveAntNum,
                             int beginAddAntNumHouseId, UnlockAction unlockAction) = 0;
    // The ids of the selected ants, in the order they were selected.
    virtual std::vector<std::string> GetSelectAntListUid() = 0;
    // The merge and the bought ant's arrival; `action` runs when the effect has ended (after the
    // player confirmed the new-ant panel).
    virtual void PlayMergeEffect(int mapId, int level, std::function<void()> action) = 0;
    virtual void ShowHighAnt(int mapId, int level, std::function<void()> action) = 0;
    // Fills the shop row; a press on an item's price calls `action` with its prop id.
    virtual void SetShopAnt(const std::vector<Nq::Game::Data::PropBaseInfo>& propBaseInfoList,
                            std::function<void(int propId)> action) = 0;
};
