/*
 * Draws one garden item on its card by switching on one of four panels and filling it, and passes
 * presses on to the owner's actions. SetUIShow binds a shared record, UpdUIShow works out its
 * state from the live data, and SetShowbyState draws that state. The state is kept, so OnClick
 * follows what was last worked out rather than judging the item again. After the record or the
 * player's currencies change, UpdUIShow has to be called for the card to catch up.
 */
#include "windows/garden/GardenItemView.h"

#include <fmt/format.h>

#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserGardenItemInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserResData.h"
#include "data/tables/GardenData.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "windows/garden/GardenCatalogueRules.h"
#include "windows/garden/GardenWindowTexts.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;
using TesselEngine::GameObject;

namespace {

// Gives null when the root, the child or the component is absent, so a missing widget leaves an
// empty reference that the drawing code skips.
template <typename T>
T* At(GameObject* root, std::string_view path) {
    GameObject* g = root ? root->FindChild(path) : nullptr;
    return g ? g->GetComponent<T>() : nullptr;
}

// Switches only the image component, whereas ShowObject switches the whole object that carries the
// component.
void ShowImage(TesselEngine::Image* image, bool on) {
    if (image) image->SetEnabled(on);
}

void ShowObject(TesselEngine::Component* c, bool on) {
    if (c) WindowTools::SetActive(c->gameObject(), on);
}

}  // namespace

void GardenItemView::Init() {
    // Awake and the drawing methods all come through here. Without this guard each pass would add
    // another click listener, and one press would run its action several times.
    if (m_Init) return;
    m_Init = true;
    GameObject* card = gameObject();
    Btn_GardenItem = card->GetComponent<TesselEngine::Button>();
    if (TesselEngine::Button* b = Btn_GardenItem.get()) b->onClick.AddListener([this] { OnClick(); });
    const std::pair<Panel*, const char*> panels[] = {{&m_TF_UnCanUnlock, "UnCanUnlock"},
                                                     {&m_TF_UnCanBuy, "UnCanBuy"},
                                                     {&m_TF_CanBuy, "CanBuy"},
                                                     {&m_TF_SellOut, "SellOut"}};
    // The four panels share one layout, so the same relative paths serve for the name, the count
    // and the icon of each.
    for (const auto& [panel, name] : panels) {
        GameObject* root = card->FindChild(name);
        panel->root = root;
        panel->name = At<TesselEngine::Text>(root, "Txt_ItemName");
        panel->num = At<TesselEngine::Text>(root, "Content/Txt_Num");
        panel->icon = At<TesselEngine::Image>(root, "Content/Img_ItemIcon");
    }
    GameObject* lock = m_TF_UnCanUnlock.root.get();
    Txt_UnCanUnlock_Price = At<TesselEngine::Text>(lock, "DownBtn/Txt_Piece");
    Img_UnCanUnlock_GoldIcon = At<TesselEngine::Image>(lock, "DownBtn/ResIcon/Img_GoldIcon");
    Img_UnCanUnlock_DiamondIcon = At<TesselEngine::Image>(lock, "DownBtn/ResIcon/Img_DiamondIcon");
    Txt_UnCanBuy_Tip = At<TesselEngine::Text>(m_TF_UnCanBuy.root.get(), "DownBtn/Txt_Tip");
    GameObject* sale = m_TF_CanBuy.root.get();
    Select_CanBuy_DownBtn = At<TesselEngine::Button>(sale, "DownBtn");
    Select_CanBuy_GoldIcon = At<TesselEngine::Button>(sale, "DownBtn/ResIcon/Select_GoldIcon");
    Select_CanBuy_DiamondIcon = At<TesselEngine::Button>(sale, "DownBtn/ResIcon/Select_DiamondIcon");
    Txt_CanBuy_Price = At<TesselEngine::Text>(sale, "DownBtn/Txt_Piece");
}

int GardenItemView::GardenItemId() const {
    // 0 stands for a card with no record bound.
    return m_GardenItemInfo ? m_GardenItemInfo->ItemId : 0;
}

void GardenItemView::SetUIShow(std::shared_ptr<UserGardenItemInfo> itemInfo) {
    Init();
    m_GardenItemInfo = std::move(itemInfo);
    UpdUIShow();
}

void GardenItemView::UpdUIShow() {
    Init();
    const UserGardenItemInfo* item = m_GardenItemInfo.get();
    // The table row is looked up again at each drawing, so it always belongs to the record now
    // bound. It may be null, in which case Fill leaves the name empty.
    m_GardenItemBaseInfo =
        item ? ModelDataRoot::Instance().GetData<GardenData>().GetGardenItemBaseInfo(item->MapId, item->ItemId)
             : nullptr;
    curItemShowState = item ? GardenCatalogueRules::State(*item) : ItemShowState::None;
    SetShowbyState(curItemShowState);
}

// Needs a bound record, which it reads without a test; SetShowbyState returns before calling it
// when there is none.
void GardenItemView::Fill(Panel& panel) {
    const UserGardenItemInfo& item = *m_GardenItemInfo;
    if (auto* t = panel.name.get())
        t->SetText(m_GardenItemBaseInfo ? WindowTools::Text(m_GardenItemBaseInfo->NameId) : std::string());
    // An item bought 3 times out of 10 reads "3/10".
    if (auto* t = panel.num.get()) t->SetText(fmt::format("{0}/{1}", item.CurBuyNum, item.MaxBuyNum));
    if (auto* i = panel.icon.get()) i->SetSprite(CommonTool::LoadSprite(kIconPath, item.ItemId));
}

void GardenItemView::SetShowbyState(ItemShowState showState) {
    Init();
    const std::pair<Panel*, ItemShowState> panels[] = {{&m_TF_UnCanUnlock, ItemShowState::UnCanUnlock},
                                                       {&m_TF_UnCanBuy, ItemShowState::UnCanBuy},
                                                       {&m_TF_CanBuy, ItemShowState::CanBuy},
                                                       {&m_TF_SellOut, ItemShowState::SellOut}};
    // All four panels are set each time, so the one shown before goes off. For None no panel
    // matches and the card is left blank.
    for (const auto& [panel, state] : panels) WindowTools::SetActive(panel->root.get(), state == showState);
    const UserGardenItemInfo* item = m_GardenItemInfo.get();
    if (!item || showState == ItemShowState::None) return;
    const bool gold = item->BuyNeedResType == GameResType::Gold;
    const bool diamond = item->BuyNeedResType == GameResType::Diamond;
    // For any currency but gold this takes the diamond price, but the text is used only where the
    // currency is gold or diamond.
    const std::string price = gold ? (item->CurBuyPiece ? item->CurBuyPiece->ToString() : std::string("0"))
                                   : std::to_string(item->CurDiamondBuyPiece);
    switch (showState) {
        case ItemShowState::UnCanUnlock:
            Fill(m_TF_UnCanUnlock);
            // With another currency the icons and the price text stay as they were.
            if (gold || diamond) {
                ShowImage(Img_UnCanUnlock_GoldIcon.get(), gold);
                ShowImage(Img_UnCanUnlock_DiamondIcon.get(), diamond);
                if (auto* t = Txt_UnCanUnlock_Price.get()) t->SetText(price);
            }
            break;
        case ItemShowState::UnCanBuy:
            Fill(m_TF_UnCanBuy);
            if (auto* t = Txt_UnCanBuy_Tip.get())
                t->SetText(GardenWindowTexts::Format(GardenWindowTexts::kHotel, item->CurBranchId));
            break;
        case ItemShowState::CanBuy: {
            Fill(m_TF_CanBuy);
            if (!gold && !diamond) break;
            auto res = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1);
            // The same rule as for a press decides the colour, so the two cannot disagree: at a
            // price of 500, holding 500 shows the normal price and 499 the grey one. Without a
            // currency record the item counts as not affordable.
            const bool affordable =
                res && GardenCatalogueRules::PressItem(*item, *res) == GardenCatalogueRules::Press::OpenPanel;
            ShowObject(Select_CanBuy_GoldIcon.get(), gold);
            ShowObject(Select_CanBuy_DiamondIcon.get(), diamond);
            // Only one icon is shown, and it takes the same pressable state as the price button
            // around it.
            TesselEngine::Button* shown = gold ? Select_CanBuy_GoldIcon.get() : Select_CanBuy_DiamondIcon.get();
            // Only the inner buttons are disabled. The state stays CanBuy and the card's own
            // button is not touched, so OnClick does not itself check whether the player can pay.
            if (auto* b = Select_CanBuy_DownBtn.get()) b->SetInteractable(affordable);
            if (shown) shown->SetInteractable(affordable);
            if (auto* t = Txt_CanBuy_Price.get()) {
                t->SetText(price);
                t->SetColor(affordable ? Color_Font_Normal : Color_Font_Lock);
            }
            break;
        }
        // Only SellOut arrives here, since None has already returned.
        default:
            Fill(m_TF_SellOut);
            WindowTools::SetText(m_TF_SellOut.root.get(), "Stamp/Text", WindowTools::Text(GardenWindowTexts::kSoldOut));
            break;
    }
}

void GardenItemView::OnClick() {
    const UserGardenItemInfo* item = m_GardenItemInfo.get();
    if (!item) return;
    // The buy action receives the item's id, but the action for a closed branch receives the
    // branch id. Each action is tested first because calling an empty std::function throws.
    switch (curItemShowState) {
        case ItemShowState::CanBuy:
            if (OnActionBuyItem) OnActionBuyItem(item->ItemId);
            break;
        case ItemShowState::UnCanBuy:
            if (OnActionUnCanBuy) OnActionUnCanBuy(item->CurBranchId);
            break;
        case ItemShowState::UnCanUnlock:
            if (OnActionUnCanUnlock) OnActionUnCanUnlock();
            break;
        // A sold-out or blank card does not react to a press.
        default:
            break;
    }
}
