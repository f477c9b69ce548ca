#pragma once
// What the gift pack window's rules ask of its view.
#include <functional>
#include <string>

#include "data/tables/ShopBaseInfos.h"
#include "uikit/view/IViewBase.h"
#include "windows/shop/ShopGiftType.h"

class IShopView : public IViewBase {
public:
    // "Exit", "TopBuy", "DownBuy", "GiftBuy" or "GiftExit"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "TopBuy", "DownBuy" or "GiftTitle"; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    // libaoC / libaoD: the special panel; Ant: the daily panel; anything else changes nothing.
    virtual void SetGiftType(ShopGiftType giftType) = 0;
    virtual void SetspecialGift(const Nq::Game::Data::GiftBagBaseInfo& giftBagBaseInfo) = 0;
    // The daily packs' buttons: the press action, pressable exactly when `type`, the price label;
    // the row shows the pack's contents (null: none).
    virtual void SetTopInfo(std::function<void()> action, bool type, float price,
                            const Nq::Game::Data::GiftBagBaseInfo* row) = 0;
    virtual void SetDownInfo(std::function<void()> action, bool type, float price,
                             const Nq::Game::Data::GiftBagBaseInfo* row) = 0;
    // The window's own labels in the current language.
    virtual void SetTexts() = 0;
};
