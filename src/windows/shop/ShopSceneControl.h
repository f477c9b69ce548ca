#pragma once
// The shop page's rules: six gift packs granted on press (the two permanent ones only until
// owned), the daily diamonds (free once a day, then for a watched ad after each wait), diamond
// packs granted on press, and gold packs bought with diamonds. The page opens at the section
// its opener put on the board, and holds the resource bar above itself while shown.
#include <memory>

#include "services/ads/AdResultType.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/shop/IShopSceneView.h"
#include "windows/shop/ShopSceneType.h"

namespace Nq::Game::Data {
class UserInfo;
class UserResInfo;
class UserShopBuyInfo;
}  // namespace Nq::Game::Data

class ShopSceneControl : public ViewBaseControl<IShopSceneView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void Init();
    void UpdatePanel();
    void UpdDialyDiamondUI();
    void ExitClickAction();
    void Libao1ClickAction() { LibaoClickAction(1); }
    void Libao2ClickAction() { LibaoClickAction(2); }
    void Libao3ClickAction() { LibaoClickAction(3); }
    void Libao4ClickAction() { LibaoClickAction(4); }
    void Libao5ClickAction() { LibaoClickAction(5); }
    void Libao6ClickAction() { LibaoClickAction(6); }
    void ShowGiftInfo(int giftId);
    void DialyDimondClickAction();
    void GetDialyDiamond();
    void DiamondClickAction(int diamondId);
    void GoldClickAction(int goldId);
    void OnAdResult(AdResultType result);

    ShopSceneType shopSceneType = ShopSceneType::Null;
    int mapId = 1;
    int branchId = 1;
    bool IsShowAd = false;
    std::shared_ptr<Nq::Game::Data::UserInfo> userInfo;
    std::shared_ptr<Nq::Game::Data::UserResInfo> userResInfo;
    std::shared_ptr<Nq::Game::Data::UserShopBuyInfo> m_UserShopBuyInfo;

private:
    void LibaoClickAction(int n);
    void SetLibao(int n, bool value);
    void ReadRecords();

    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
