#pragma once
// The gift pack window ("Prefab/UI/MainScene/ShopView"), a queued pop-up with two panels: the
// daily panel with the top and down packs of the day's two offers, and the special panel of the
// starter or advance pack with its four amounts and price label.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/shop/IShopView.h"

namespace TesselEngine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace TesselEngine

class ShopView : public ViewBase<IShopView> {
public:
    static constexpr const char* kGiftBgPath = "Textures/UI/ShopGiftType";

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetGiftType(ShopGiftType giftType) override;
    void SetspecialGift(const Nq::Game::Data::GiftBagBaseInfo& giftBagBaseInfo) override;
    void SetTopInfo(std::function<void()> action, bool type, float price,
                    const Nq::Game::Data::GiftBagBaseInfo* row) override;
    void SetDownInfo(std::function<void()> action, bool type, float price,
                     const Nq::Game::Data::GiftBagBaseInfo* row) override;
    void SetTexts() override;

protected:
    void onViewAwake() override;

private:
    void SetPackInfo(const char* side, TesselEngine::Button* button, TesselEngine::Text* label,
                     std::function<void()> action, bool type, float price, const Nq::Game::Data::GiftBagBaseInfo* row);

    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_ShopBG, go_GiftPanel;
    TesselEngine::ObjectRef<TesselEngine::Button> btn_TopBuy, btn_DownBuy;
    TesselEngine::ObjectRef<TesselEngine::Text> text_TopBuy, text_DownBuy, text_GiftCoin, text_GiftCollect,
        text_GiftDouble, text_GiftClean, text_GiftPrice, text_GiftTitle;
    TesselEngine::ObjectRef<TesselEngine::Image> img_GiftBG;
    int m_DoubleMinutes = -1;
};
