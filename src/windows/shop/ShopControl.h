#pragma once
// The gift pack window's rules: the daily panel's two packs, each granted on press only while
// its offer of the day is pending (the offers go with the grant), and the starter or advance
// pack, granted once for good. A queued window: its closing moves the pop-up queue on.
#include <memory>

#include "uikit/view/ViewBaseControl.h"
#include "windows/shop/IShopView.h"
#include "windows/shop/ShopGiftType.h"

namespace Nq::Game::Data {
class UserAllShopInfo;
class UserInfo;
}  // namespace Nq::Game::Data

class ShopControl : public ViewBaseControl<IShopView> {
public:
    using GiftType = ShopGiftType;
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void Init();
    void UpdatePanel();
    void ExitClickAction();
    void TopBuyClickAction();
    void DownBuyClickAction();
    void GiftBuyClickAction();

    GiftType giftType = GiftType::Null;
    int mapId = 1;
    int branchId = 1;
    std::shared_ptr<Nq::Game::Data::UserInfo> userInfo;
    std::shared_ptr<Nq::Game::Data::UserAllShopInfo> userAllShopInfo;

private:
    // One daily pack: granted only while its offer is pending.
    void DailyBuy(int giftId, const char* price);
    void Close();
};
