/*
 * Builds a scrolling catalogue from a list of item records, one block of cards per type, and lays
 * a purchase confirmation panel over it. InitViewShow fills m_Blocks, which the titles, refreshes
 * and position lookups then walk, so it has to run before them, and the card callbacks have to be
 * set before it. A move to an item is either noted by SetGirdPosition and carried out later by
 * LayoutRoutine, or tweened at once by AutoMoveToItemPos. Both take their target from
 * GetGirdPosition.
 */
#include "windows/garden/GardenView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/res/ResAsset.h"
#include "core/res/ResManager.h"
#include "core/tools/CommonTool.h"
#include "core/tools/EnumLabelTables.h"
#include "core/tools/EnumTools.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserGardenItemInfo.h"
#include "data/tables/GardenData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "uikit/lang/LanguageDefine.h"
#include "windows/garden/GardenCatalogueRules.h"
#include "windows/garden/GardenItemView.h"
#include "windows/garden/GardenViewControl.h"
#include "windows/garden/GardenWindowTexts.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;
using TesselEngine::GameObject;

namespace {

constexpr auto kButtonError = "绑定非法按钮事件:{0}->{1}";
// Blocks are created under the grid in this order, and Cards() lists them in it. GetGirdPosition
// adds up heights by enum value instead, so the two orders have to agree. A type left out here
// gets no block, and InitViewShow skips its records.
constexpr GardenItemType kTypes[] = {GardenItemType::House, GardenItemType::Terrain, GardenItemType::Plant,
                                     GardenItemType::Facility};

// Returns null when the asset can't be loaded; InitViewShow tests the template before
// instantiating it.
std::shared_ptr<const TesselEngine::Template> LoadTemplate(const char* name) {
    auto asset = ResManager::Instance()->Load(GardenView::kTemplatePath, name, true);
    return asset ? asset->AsTemplate() : nullptr;
}

// These names become the object names of the blocks and the fallback titles in TypeText. The
// default branch covers Facility and any value without a case of its own.
const char* TypeName(GardenItemType t) {
    switch (t) {
        case GardenItemType::House:
            return "House";
        case GardenItemType::Terrain:
            return "Terrain";
        case GardenItemType::Plant:
            return "Plant";
        default:
            return "Facility";
    }
}

// Prefers the translated name; a type without a language id shows its plain name from TypeName.
std::string TypeText(GardenItemType t) {
    const auto id = Nq::Tools::EnumTools::GetEnumLangIndex(t);
    return id ? WindowTools::Text(*id) : std::string(TypeName(t));
}

}  // namespace

void GardenView::onViewAwake() {
    m_Parent = FindWidgetObject("Parent");
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("Parent/BG/Btn_Exit"));
    m_GardenTypeParent = FindWidgetObject("Parent/BG/Scroll/Grid");
    m_GardenTypeItemPfb = LoadTemplate("GardenTypeItem");
    m_GardenItemPfb = LoadTemplate("GardenItem");
    m_BuyItemSuccPanel = FindWidgetObject("Parent/BuyItemSuccPanel");
    m_BuyItemAnimGo = FindWidgetObject("Parent/BuyItemSuccPanel/BG");
    Txt_ItemName = FindWidget<TesselEngine::Text>("Parent/BuyItemSuccPanel/BG/Content/Txt_ItemName");
    Img_ItemIcon = FindWidget<TesselEngine::Image>("Parent/BuyItemSuccPanel/BG/Content/Img_ItemIcon");
    Txt_Tip = FindWidget<TesselEngine::Text>("Parent/BuyItemSuccPanel/BG/DescInfo/Txt_Tip");
    Txt_AddEarn = FindWidget<TesselEngine::Text>("Parent/BuyItemSuccPanel/BG/DescInfo/Txt_AddEarn");
    Btn_BuySuccOk = FindWidget<TesselEngine::Button>("Parent/BuyItemSuccPanel/BG/Btn_Ok");
    Btn_BuySuccClose = FindWidget<TesselEngine::Button>("Parent/BuyItemSuccPanel/BG/Btn_Close");
    m_Title = FindWidget<TesselEngine::Text>("Parent/BG/Title/Text");
    m_ConfirmTitle = FindWidget<TesselEngine::Text>("Parent/BuyItemSuccPanel/BG/Title/Text");
    m_ConfirmOk = FindWidget<TesselEngine::Text>("Parent/BuyItemSuccPanel/BG/Btn_Ok/Text");
    m_Blocks.clear();
    // Needs the panel found above: with a null item this hides it, so the catalogue starts without
    // a confirmation.
    SetBuySuccPanel(false, nullptr);
    m_IsStartMovePos = false;
    // Comes after the widget lookups because the control wires its buttons through
    // ButtonAddAction, which reads the button fields filled above.
    SetViewControl(std::make_unique<GardenViewControl>(this));
}

void GardenView::onViewDestroy() {
    // Both tweens work on objects of this view, so they are stopped before the view is gone.
    m_Move.Kill();
    m_PanelIn.Kill();
    m_Blocks.clear();
}

// The exit button runs its action directly through m_Widgets. The two panel buttons get a deferred
// action instead, and any other name, or a panel button that was not found, is logged and left
// without a listener.
void GardenView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name == "Exit") {
        m_Widgets.ButtonAddAction(name, std::move(action), kButtonError);
        return;
    }
    TesselEngine::Button* button = name == "SureBuySucc"    ? Btn_BuySuccOk.get()
                                   : name == "CloseBuySucc" ? Btn_BuySuccClose.get()
                                                            : nullptr;
    if (!button) {
        TesselEngine::Debug::LogError(fmt::format(kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    // The panel's buttons hide the panel: their action runs at the end of the frame, once the press
    // has reached every listener of the button (a tutorial step waits for it too).
    button->onClick.AddListener([this, action = std::move(action)] {
        // The flag is shared by both panel buttons, so if confirm and close are pressed in the
        // same frame only the first press counts.
        if (m_SurePending) return;
        m_SurePending = true;
        // Copied, not moved, because this listener has to serve later presses as well.
        m_SureBuySucc = action;
        // The view is passed as a parameter because a coroutine keeps its parameters in its own
        // frame, whereas captures would die with this temporary lambda at the first suspension.
        StartCoroutine([](GardenView* self) -> TesselEngine::Routine {
            co_await TesselEngine::EndOfFrame{};
            self->m_SurePending = false;
            // The action is moved into a local before it runs, so m_SureBuySucc can be given a new
            // one in the meantime.
            if (auto act = std::move(self->m_SureBuySucc)) act();
        }(this));
    });
}

// Names other than these three are ignored, as is a label that was not found.
void GardenView::SetText(const std::string& name, const std::string& value) {
    TesselEngine::Text* t = name == "Title"          ? m_Title.get()
                            : name == "ConfirmTitle" ? m_ConfirmTitle.get()
                            : name == "ConfirmOk"    ? m_ConfirmOk.get()
                                                     : nullptr;
    if (t) t->SetText(value);
}

// Throws away the old blocks and builds new ones, so card pointers taken earlier must not be used
// afterwards. The caller's list is itself sorted by item id, not a copy of it; records with equal
// ids keep their order, and null ones count as id 0.
void GardenView::InitViewShow(ItemList& list) {
    // 1.
    for (auto& [type, block] : m_Blocks)
        if (GameObject* g = block.item.get()) TesselEngine::Object::DestroyImmediate(g);
    // Cleared even when the grid is missing, so no block is left that refers to a destroyed
    // object.
    m_Blocks.clear();
    GameObject* parent = m_GardenTypeParent.get();
    if (!parent) return;
    // 2.
    for (GardenItemType t : kTypes) {
        GameObject* item =
            m_GardenTypeItemPfb ? TesselEngine::Object::Instantiate(m_GardenTypeItemPfb, parent->transform()) : nullptr;
        // Without a block for the type, its records find no entry in m_Blocks below and get no
        // cards.
        if (!item) continue;
        item->SetName(TypeName(t));
        Block b;
        b.item = item;
        b.title = item->FindChild("TypeTitle");
        b.titleText = WindowTools::TextAt(item, "TypeTitle/Txt_ItemType");
        if (auto* icon = item->FindChild("TypeTitle/Img_TypeIcon"))
            if (auto* img = icon->GetComponent<TesselEngine::Image>())
                img->SetSprite(CommonTool::LoadSprite(kTypeIconPath, static_cast<int>(t)));
        b.grid = item->FindChild("TypeItemGrid");
        m_Blocks[t] = std::move(b);
    }
    // 3.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return (a ? a->ItemId : 0) < (b ? b->ItemId : 0); });
    // 4.
    for (const auto& record : list) {
        if (!record) continue;
        auto it = m_Blocks.find(record->ItemType);
        // A record is skipped when its type has no block, the block has no grid or the card
        // template failed to load; the remaining records are still shown.
        if (it == m_Blocks.end() || !it->second.grid || !m_GardenItemPfb) continue;
        GameObject* card = TesselEngine::Object::Instantiate(m_GardenItemPfb, it->second.grid->transform());
        if (!card) continue;
        card->SetName(std::to_string(record->ItemId));
        GardenItemView* view = card->GetComponent<GardenItemView>();
        // The template may already carry the component; adding it blindly would leave two on one
        // card.
        if (!view) view = card->AddComponent<GardenItemView>();
        // The cards receive the callbacks as they are now. Setting another one on the view later
        // does not reach cards that already exist.
        view->OnActionBuyItem = OnActionBuyItem;
        view->OnActionUnCanUnlock = OnActionUnCanUnlock;
        view->OnActionUnCanBuy = OnActionUnCanBuy;
        view->SetUIShow(record);
        it->second.cards.emplace_back(view);
    }
    // Each block holds its title and its rows of cards.
    for (auto& [type, block] : m_Blocks) {
        // Rounds up to whole rows: with 3 columns, 7 cards would give (7 + 3 - 1) / 3 = 3 rows. An
        // empty block gives 0 rows and keeps just the height of its title.
        const int rows = (static_cast<int>(block.cards.size()) + GardenCatalogueRules::kColumns - 1) /
                         GardenCatalogueRules::kColumns;
        if (GameObject* g = block.item.get())
            if (auto* rt = dynamic_cast<TesselEngine::RectTransform*>(g->transform()))
                rt->SetSizeDelta({rt->sizeDelta().x, kTitleHeight + GardenCatalogueRules::kRowHeight * rows});
    }
    // 5, 6.
    UpdTypeTitles();
    // Started after the blocks have their sizes, since the routine measures them for a pending
    // jump.
    StartCoroutine(LayoutRoutine(), "LayoutRoutine");
}

// Adds up the records behind the cards, so it shows purchases made since the cards were built. Two
// records at 2 of 5 and 1 of 3 give a title ending in "(3/8)".
void GardenView::UpdTypeTitles() {
    for (auto& [type, block] : m_Blocks) {
        int bought = 0, total = 0;
        for (const auto& ref : block.cards)
            if (const GardenItemView* card = ref.get())
                if (const UserGardenItemInfo* r = card->Record()) {
                    bought += r->CurBuyNum;
                    total += r->MaxBuyNum;
                }
        if (auto* t = block.titleText.get()) t->SetText(fmt::format(m_Str_ItemTypeName, TypeText(type), bought, total));
    }
}

// Gives an empty string when the type has no block or its title label is missing.
std::string GardenView::BlockTitle(GardenItemType type) const {
    auto it = m_Blocks.find(type);
    const TesselEngine::Text* t = it == m_Blocks.end() ? nullptr : it->second.titleText.get();
    return t ? t->text() : std::string();
}

// Delays the jump until the new blocks have been laid out, because GetGirdPosition reads their
// measured heights. The delay also lets a caller name the item with SetGirdPosition right after
// InitViewShow.
TesselEngine::Routine GardenView::LayoutRoutine() {
    co_await TesselEngine::WaitForSeconds{0.1f};
    if (TesselEngine::RectTransform* grid = GridRect()) TesselEngine::LayoutRebuilder::MarkLayoutForRebuild(*grid);
    co_await TesselEngine::EndOfFrame{};
    if (!m_IsStartMovePos) co_return;
    // Cleared before the search, so a request is used once; if no card matches, it is dropped and
    // the grid stays where it is.
    m_IsStartMovePos = false;
    for (const auto& card : Cards())
        if (const UserGardenItemInfo* r = card->Record(); r && r->ItemId == m_MoveItemId && r->MapId == m_MoveMapId) {
            SetGridY(GetGirdPosition(*r));
            break;
        }
}

// Redraws the existing cards from their records without adding or removing any; a changed list
// needs InitViewShow. An open confirmation is refilled too, so its texts follow a language change.
void GardenView::UpdViewShow() {
    UpdTypeTitles();
    for (GardenItemView* card : Cards()) card->UpdUIShow();
    if (m_PanelItem) FillBuySuccPanel(*m_PanelItem);
}

void GardenView::SetViewVisiable(bool isVisiable) {
    GameObject* p = m_Parent.get();
    // Switches the content under Parent, not the view's own object, and skips the call when the
    // state is already right.
    if (p && p->activeSelf() != isVisiable) p->SetActive(isVisiable);
}

bool GardenView::Visible() const {
    const GameObject* p = m_Parent.get();
    return p && p->activeInHierarchy();
}

// Passing no item hides the panel even when isShow is true. The item is kept as a plain pointer
// while the panel is open, so its record has to live until the panel is hidden or given another
// one.
void GardenView::SetBuySuccPanel(bool isShow, const UserGardenItemInfo* item) {
    GameObject* panel = m_BuyItemSuccPanel.get();
    if (!isShow || !item) {
        m_PanelIn.Kill();
        // Forgotten on hiding, so UpdViewShow no longer reads the record.
        m_PanelItem = nullptr;
        WindowTools::SetActive(panel, false);
        return;
    }
    m_PanelItem = item;
    FillBuySuccPanel(*item);
    WindowTools::SetActive(panel, true);
    if (GameObject* box = m_BuyItemAnimGo.get()) {
        // A tween from an earlier opening would fight the new one over the scale. Starting again
        // from zero also discards any size at which it was stopped.
        m_PanelIn.Kill();
        box->transform()->SetLocalScale(TesselEngine::Vector3(0.0f));
        m_PanelIn = TesselEngine::DOScale(*box->transform(), 1.0f, 0.5f).SetEase(TesselEngine::Ease::OutBack);
    }
}

// An item without a table row shows an empty name, and one without earnings shows "0". The rest of
// the panel is filled either way.
void GardenView::FillBuySuccPanel(const UserGardenItemInfo& item) {
    const GardenItemBaseInfo* row =
        ModelDataRoot::Instance().GetData<GardenData>().GetGardenItemBaseInfo(item.MapId, item.ItemId);
    if (auto* t = Txt_ItemName.get()) t->SetText(row ? WindowTools::Text(row->NameId) : std::string());
    if (auto* i = Img_ItemIcon.get()) i->SetSprite(CommonTool::LoadSprite(GardenItemView::kIconPath, item.ItemId));
    if (auto* t = Txt_Tip.get()) t->SetText(WindowTools::Text(LanguageDefine::GardenView_BuySuccPan_Tip));
    if (auto* t = Txt_AddEarn.get())
        t->SetText(GardenWindowTexts::Format(LanguageDefine::GardenView_BuySuccPan_AddEarn,
                                             item.CurAddEarn ? item.CurAddEarn->ToString() : std::string("0")));
}

// Stores the ids rather than the record, so the record need not outlive this call. Nothing moves
// yet: the request waits for the LayoutRoutine that InitViewShow starts.
void GardenView::SetGirdPosition(const UserGardenItemInfo* item) {
    if (!item) return;
    m_MoveItemId = item->ItemId;
    m_MoveMapId = item->MapId;
    m_IsStartMovePos = true;
}

// Null when the grid is gone or its transform is not a RectTransform; callers have to check.
TesselEngine::RectTransform* GardenView::GridRect() const {
    GameObject* g = m_GardenTypeParent.get();
    return g ? dynamic_cast<TesselEngine::RectTransform*>(g->transform()) : nullptr;
}

float GardenView::GridY() const {
    const TesselEngine::RectTransform* rt = GridRect();
    return rt ? rt->anchoredPosition().y : 0.0f;
}

void GardenView::SetGridY(float y) {
    if (TesselEngine::RectTransform* rt = GridRect()) {
        // The grid's parent holds the scroll component. Its own movement is stopped first, so that
        // it does not carry the grid away from the position set here.
        if (GameObject* scroll = rt->gameObject()->parentObject())
            if (auto* s = scroll->GetComponent<TesselEngine::ScrollRect>()) s->StopMovement();
        rt->SetAnchoredPosition({0.0f, y});
    }
}

// Combines the height of all blocks before the item's own with the card's index inside its block.
// If blocks of 500 and 300 come before it, before is 800, and the third card has index 2. The
// index stays -1 when the item has no card. Heights come from the current layout, so a call before
// the layout has settled measures old values.
float GardenView::GetGirdPosition(const UserGardenItemInfo& item) const {
    float before = 0.0f;
    for (const auto& [type, block] : m_Blocks)
        if (static_cast<int>(type) < static_cast<int>(item.ItemType))
            if (const GameObject* g = block.item.get())
                if (auto* rt = dynamic_cast<const TesselEngine::RectTransform*>(g->transform()))
                    before += rt->rect().height;
    int index = -1;
    if (auto it = m_Blocks.find(item.ItemType); it != m_Blocks.end())
        for (size_t i = 0; i < it->second.cards.size(); ++i)
            if (const GardenItemView* c = it->second.cards[i].get(); c && c->GardenItemId() == item.ItemId) {
                index = static_cast<int>(i);
                break;
            }
    const TesselEngine::RectTransform* grid = GridRect();
    return GardenCatalogueRules::GridPosition(before, index, grid ? grid->rect().height : 0.0f);
}

void GardenView::AutoMoveToItemPos(const UserGardenItemInfo* item) {
    if (!item) return;
    const float target = GetGirdPosition(*item);
    TesselEngine::Debug::Log(fmt::format("userItemInfo:Id:{0}偏移：{1}", item->ItemId, target));
    TesselEngine::TweenManager* tweens = TesselEngine::TweenManager::Current();
    if (!tweens || !GridRect()) return;
    // Two tweens on the same grid would overwrite each other's position, so a running move gives
    // way to the new one.
    m_Move.Kill();
    // The tween can outlast this call, so its callbacks look the grid up through a reference each
    // time. If the grid is gone, reading yields 0 and writing does nothing.
    TesselEngine::ObjectRef<GameObject> grid(m_GardenTypeParent.get());
    auto rect = [grid]() -> TesselEngine::RectTransform* {
        GameObject* g = grid.get();
        return g ? dynamic_cast<TesselEngine::RectTransform*>(g->transform()) : nullptr;
    };
    m_Move = tweens
                 ->To([rect] { return rect() ? rect()->anchoredPosition().y : 0.0f; },
                      [rect](float v) {
                          if (auto* r = rect()) r->SetAnchoredPosition({0.0f, v});
                      },
                      target, GardenCatalogueRules::ScrollSeconds(GridY(), target))
                 .SetEase(TesselEngine::Ease::OutQuart);
}

// Leaves out cards whose object no longer exists, so the result can be shorter than the block's
// own list. A type without a block gives an empty list.
std::vector<GardenItemView*> GardenView::Cards(GardenItemType type) const {
    std::vector<GardenItemView*> out;
    if (auto it = m_Blocks.find(type); it != m_Blocks.end())
        for (const auto& ref : it->second.cards)
            if (GardenItemView* c = ref.get()) out.push_back(c);
    return out;
}

// Goes block by block in the order of kTypes, and by item id within each block.
std::vector<GardenItemView*> GardenView::Cards() const {
    std::vector<GardenItemView*> out;
    for (GardenItemType t : kTypes)
        for (GardenItemView* c : Cards(t)) out.push_back(c);
    return out;
}
