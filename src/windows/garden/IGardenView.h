#pragma once
// What the garden catalogue's rules ask of its view.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class UserGardenItemInfo;
}

class IGardenView : public IViewBase {
public:
    using ItemList = std::vector<std::shared_ptr<Nq::Game::Data::UserGardenItemInfo>>;

    // "Exit", "SureBuySucc" (the confirmation's OK) or "CloseBuySucc" (its close button); another
    // name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // The card actions, set before the cards are made: a card waiting for an earlier purchase, a
    // card waiting for its branch (with the branch), a card on sale (with the item).
    virtual void SetOnUnlockItemClick(std::function<void()> actUnCanUnlock) = 0;
    virtual void SetOnUnCanBuyItemClick(std::function<void(int)> actUnCanBuy) = 0;
    virtual void SetOnBuyItemClick(std::function<void(int)> actBuyItem) = 0;
    // Builds the type blocks and the cards of the list (sorted by item id in place).
    virtual void InitViewShow(ItemList& userGardenItemInfoList) = 0;
    // Redraws the block titles and every card from their records.
    virtual void UpdViewShow() = 0;
    virtual void SetViewVisiable(bool isVisiable) = 0;
    // Opens the confirmation with the item's name, picture and earnings, or closes it.
    virtual void SetBuySuccPanel(bool isShow, const Nq::Game::Data::UserGardenItemInfo* userItemInfo) = 0;
    // Puts the list at the item once its layout is ready.
    virtual void SetGirdPosition(const Nq::Game::Data::UserGardenItemInfo* userItemInfo) = 0;
    // Scrolls the list to the item.
    virtual void AutoMoveToItemPos(const Nq::Game::Data::UserGardenItemInfo* userItemInfo) = 0;
    // "Title", "ConfirmTitle" or "ConfirmOk"; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
};
