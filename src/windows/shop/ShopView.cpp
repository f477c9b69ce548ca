/*
 * Looks up the window's widgets once on awake, then hands over to its control, which fills the
 * window through the setters here. Two panels share the window and SetGiftType switches between
 * them. The special panel is filled by SetspecialGift, while the top and down packs of the other
 * panel both go through SetPackInfo. Labels that depend on the language are written in SetTexts,
 * so a change of language can repeat that step alone.
 */
#include "windows/shop/ShopView.h"

#include <fmt/format.h>

#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/ShopData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "windows/shop/ShopControl.h"
#include "windows/shop/ShopTexts.h"
#include "world/common/WindowTools.h"
#include "world/prop/PropManager.h"

using TesselEngine::GameObject;

// The two buy buttons are registered by name and also kept as members, because SetPackInfo swaps
// their handler and enabled state directly.
void ShopView::onViewAwake() {
    go_ShopBG = FindWidgetObject("BG/BG");
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/BG/Exit"));
    btn_TopBuy = FindWidget<TesselEngine::Button>("BG/BG/Top/Buy");
    text_TopBuy = FindWidget<TesselEngine::Text>("BG/BG/Top/Buy/Text");
    btn_DownBuy = FindWidget<TesselEngine::Button>("BG/BG/Down/Buy");
    text_DownBuy = FindWidget<TesselEngine::Text>("BG/BG/Down/Buy/Text");
    m_Widgets.AddButton("TopBuy", btn_TopBuy.get());
    m_Widgets.AddButton("DownBuy", btn_DownBuy.get());
    go_GiftPanel = FindWidgetObject("BG/GiftPanel");
    img_GiftBG = FindWidget<TesselEngine::Image>("BG/GiftPanel/BG");
    text_GiftCoin = FindWidget<TesselEngine::Text>("BG/GiftPanel/BG/Coin");
    text_GiftCollect = FindWidget<TesselEngine::Text>("BG/GiftPanel/BG/Collect");
    text_GiftDouble = FindWidget<TesselEngine::Text>("BG/GiftPanel/BG/Double");
    text_GiftClean = FindWidget<TesselEngine::Text>("BG/GiftPanel/BG/Clean");
    m_Widgets.AddButton("GiftBuy", FindWidget<TesselEngine::Button>("BG/GiftPanel/BG/Buy"));
    text_GiftPrice = FindWidget<TesselEngine::Text>("BG/GiftPanel/BG/Buy/Price");
    m_Widgets.AddButton("GiftExit", FindWidget<TesselEngine::Button>("BG/GiftPanel/BG/Exit"));
    text_GiftTitle = FindWidget<TesselEngine::Text>("BG/GiftPanel/BG/Title/Text");
    // Created last, so that whatever the control asks of this view finds the widgets already
    // looked up.
    SetViewControl(std::make_unique<ShopControl>(this));
}

// The accepted names are the ones registered in onViewAwake; a new button has to be added in both
// places, or its action is dropped with a logged error.
void ShopView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit" && name != "TopBuy" && name != "DownBuy" && name != "GiftBuy" && name != "GiftExit") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

// A name other than these three is ignored without a log. The TopBuy and DownBuy labels are also
// written by SetPackInfo with the price, so the later call wins.
void ShopView::SetText(const std::string& name, const std::string& value) {
    TesselEngine::Text* t = name == "TopBuy"      ? text_TopBuy.get()
                            : name == "DownBuy"   ? text_DownBuy.get()
                            : name == "GiftTitle" ? text_GiftTitle.get()
                                                  : nullptr;
    if (t) t->SetText(value);
}

// A type outside these three leaves both panels as they are.
void ShopView::SetGiftType(ShopGiftType giftType) {
    if (giftType == ShopGiftType::libaoC || giftType == ShopGiftType::libaoD) {
        WindowTools::SetActive(go_GiftPanel.get(), true);
        WindowTools::SetActive(go_ShopBG.get(), false);
    } else if (giftType == ShopGiftType::Ant) {
        WindowTools::SetActive(go_GiftPanel.get(), false);
        WindowTools::SetActive(go_ShopBG.get(), true);
    }
}

// The amounts are read by position in PropNums: 0 coin, 1 collect, 2 double, 3 clean. A list that
// is too short gives an empty text for the missing ones instead of reading past its end.
void ShopView::SetspecialGift(const Nq::Game::Data::GiftBagBaseInfo& giftBagBaseInfo) {
    if (auto* img = img_GiftBG.get()) img->SetSprite(CommonTool::LoadSprite(kGiftBgPath, giftBagBaseInfo.GiftBagId));
    const auto& nums = giftBagBaseInfo.PropNums;
    auto amount = [&](size_t i) { return i < nums.size() ? std::to_string(nums[i]) : std::string(); };
    if (auto* t = text_GiftCoin.get()) t->SetText(amount(0));
    if (auto* t = text_GiftCollect.get()) t->SetText(amount(1));
    // The third amount is in seconds and is kept as whole minutes, so 90 becomes 1. The value -1
    // marks a missing amount, which SetTexts shows as empty text; a real 0 is still shown as a
    // number.
    m_DoubleMinutes = nums.size() > 2 ? nums[2] / 60 : -1;
    if (auto* t = text_GiftClean.get()) t->SetText(amount(3));
    if (auto* t = text_GiftPrice.get()) t->SetText(fmt::format("$ {}", giftBagBaseInfo.GiftBagPrice));
    // Needed here as well as on a change of language, since the minutes text is written nowhere
    // else.
    SetTexts();
}

// Here type is true while the pack can still be bought: the button is enabled and the Taken mark
// hidden. False does the reverse.
void ShopView::SetPackInfo(const char* side, TesselEngine::Button* button, TesselEngine::Text* label,
                           std::function<void()> action, bool type, float price,
                           const Nq::Game::Data::GiftBagBaseInfo* row) {
    if (button) {
        // The pack can be filled more than once, and without clearing first a single press would
        // run the handlers of earlier fills too.
        button->onClick.RemoveAllListeners();
        if (action) button->onClick.AddListener(std::move(action));
        button->SetInteractable(type);
    }
    // A price of 4.99 reads "$ 4.99".
    if (label) label->SetText(fmt::format("$ {}", price));
    GameObject* pack = go_ShopBG.get() ? go_ShopBG->FindChild(side) : nullptr;
    // The button and price are already set by now, so a missing pack object costs only the Taken
    // mark and the prop slots.
    if (!pack) return;
    WindowTools::SetActive(pack, "Taken", !type);
    auto* props = Nq::Game::Prop::PropManager::Instance();
    auto& shop = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ShopData>();
    // There are three slots per pack; props after the third are not displayed.
    for (size_t s = 0; s < 3; ++s) {
        const std::string slot = "Props/Prop" + std::to_string(s);
        // A slot needs both an id and an amount. With two ids and three amounts, slot 2 stays
        // hidden; with a null row all three do.
        const bool has = row && s < row->PropIds.size() && s < row->PropNums.size();
        const auto* propRow = has ? shop.GetPropBaseInfo(row->PropIds[s]) : nullptr;
        // Set in both directions, so a slot hidden for one pack comes back when the next one fills
        // it. An id without a row in the prop table hides its slot too.
        WindowTools::SetActive(pack, slot, propRow != nullptr);
        if (!propRow) continue;
        if (GameObject* icon = pack->FindChild(slot + "/Icon"))
            if (auto* img = icon->GetComponent<TesselEngine::Image>())
                img->SetSprite(CommonTool::LoadSprite(propRow->IconPath, propRow->IconName));
        WindowTools::SetText(pack, slot + "/Num", props->PropNum(row->PropIds[s], row->PropNums[s]));
    }
}

// The side name must match the child of BG/BG that holds the button, as looked up in onViewAwake.
void ShopView::SetTopInfo(std::function<void()> action, bool type, float price,
                          const Nq::Game::Data::GiftBagBaseInfo* row) {
    SetPackInfo("Top", btn_TopBuy.get(), text_TopBuy.get(), std::move(action), type, price, row);
}

void ShopView::SetDownInfo(std::function<void()> action, bool type, float price,
                           const Nq::Game::Data::GiftBagBaseInfo* row) {
    SetPackInfo("Down", btn_DownBuy.get(), text_DownBuy.get(), std::move(action), type, price, row);
}

void ShopView::SetTexts() {
    if (GameObject* daily = go_ShopBG.get()) {
        WindowTools::SetText(daily, "Title/Text", WindowTools::Text(ShopTexts::DailyGiftTitle));
        WindowTools::SetText(daily, "Top/Taken/Text", WindowTools::Text(ShopTexts::GiftTaken));
        WindowTools::SetText(daily, "Down/Taken/Text", WindowTools::Text(ShopTexts::GiftTaken));
    }
    if (GameObject* panel = go_GiftPanel.get()) {
        WindowTools::SetText(panel, "BG/CoinLabel", WindowTools::Text(ShopTexts::GiftCoin));
        WindowTools::SetText(panel, "BG/CollectLabel", WindowTools::Text(ShopTexts::GiftCollect));
        WindowTools::SetText(panel, "BG/DoubleLabel", WindowTools::Text(ShopTexts::GiftDouble));
        WindowTools::SetText(panel, "BG/CleanLabel", WindowTools::Text(ShopTexts::GiftClean));
    }
    // The number and its unit form one text, so the number is kept in m_DoubleMinutes to rebuild
    // it in the new language; 120 seconds gives "2" followed by the minutes text.
    if (auto* t = text_GiftDouble.get())
        t->SetText(m_DoubleMinutes < 0 ? std::string()
                                       : std::to_string(m_DoubleMinutes) + WindowTools::Text(ShopTexts::Minutes));
}
