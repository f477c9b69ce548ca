#pragma once
// What the shop page's rules ask of its view.
#include <functional>
#include <vector>

#include "core/num/IdleNum.h"
#include "data/tables/ShopBaseInfos.h"
#include "uikit/view/IViewBase.h"
#include "windows/shop/ShopSceneType.h"

class IShopSceneView : public IViewBase {
public:
    // "Exit" or "Daily"; another name is logged and binds nothing.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // Show (true) or hide gift pack N's entry and replace its press action.
    virtual void SetLibao1(bool value, std::function<void()> action) = 0;
    virtual void SetLibao2(bool value, std::function<void()> action) = 0;
    virtual void SetLibao3(bool value, std::function<void()> action) = 0;
    virtual void SetLibao4(bool value, std::function<void()> action) = 0;
    virtual void SetLibao5(bool value, std::function<void()> action) = 0;
    virtual void SetLibao6(bool value, std::function<void()> action) = 0;
    // Gift pack n's (1 to 6) name, contents and price label from its row (null: left empty).
    virtual void SetLibaoInfo(int n, const Nq::Game::Data::GiftBagBaseInfo* row) = 0;
    // The daily entry: status 0 free, 1 by ad, 2 waiting `second` seconds, 9 used up today.
    virtual void SetDailyInfo(int status, int curDialyDiomond, int diamond, int second) = 0;
    virtual void SetDiamondInfo(const std::vector<Nq::Game::Data::DiamondBaseInfo>& diamondBaseInfos,
                                std::function<void(int)> action) = 0;
    virtual void SetGoldInfo(const std::vector<Nq::Game::Data::GoldBaseInfo>& goldBaseInfos,
                             const NQ::Core::Num::IdleNum& baseNum, std::function<void(int)> action) = 0;
    // The section to scroll to once the lists are laid out.
    virtual void LookTransfrom(ShopSceneType section) = 0;
    // The page's own labels (titles, faces, item names) in the current language.
    virtual void SetTexts() = 0;
};
