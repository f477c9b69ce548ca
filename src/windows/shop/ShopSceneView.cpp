/*
 * Draws the shop page and passes its presses on. onViewAwake finds the widgets by path, hides the
 * list sections and makes the controller, which then pushes data in through the Set methods. The
 * rows, gold values, daily status and seconds are kept here, so SetTexts can redraw in another
 * language without asking the controller. Filling a list queues its grid in fitterQueue and starts
 * Fitter_IE, which settles the layout and then scrolls to the wanted section.
 */
#include "windows/shop/ShopSceneView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/ShopData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/shop/ShopSceneControl.h"
#include "windows/shop/ShopSceneRules.h"
#include "windows/shop/ShopTexts.h"
#include "world/common/WindowTools.h"
#include "world/prop/PropManager.h"

using TesselEngine::GameObject;
using TesselEngine::RectTransform;

namespace {

RectTransform* RectOf(GameObject* g) {
    return g ? RectTransform::From(g->transform()) : nullptr;
}

// Clears the button before adding, so a refill leaves one handler instead of one per opening; an
// empty action leaves the button with none.
void ReplaceClick(TesselEngine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

void SetSprite(GameObject* root, std::string_view child, const std::string& path, const std::string& name) {
    GameObject* g = root ? root->FindChild(child) : nullptr;
    if (auto* img = g ? g->GetComponent<TesselEngine::Image>() : nullptr)
        img->SetSprite(CommonTool::LoadSprite(path, name));
}

}  // namespace

void ShopSceneView::onViewAwake() {
    btn_Exit = FindWidget<TesselEngine::Button>("BG/btn_Exit");
    m_Title = FindWidget<TesselEngine::Text>("BG/Title/Text");
    GameObject* grid = FindWidgetObject("BG/Scroll/go_Grid");
    rect_Grid = RectOf(grid);
    if (grid) verticalLayoutGroup_Grid = grid->GetComponent<TesselEngine::VerticalLayoutGroup>();
    for (int i = 0; i < 6; ++i) {
        const std::string path = "BG/Scroll/go_Grid/go_Libao" + std::to_string(i + 1);
        go_Libao[static_cast<size_t>(i)] = FindWidgetObject(path);
        btn_Libao[static_cast<size_t>(i)] = FindWidget<TesselEngine::Button>(path);
    }
    go_Daily = FindWidgetObject("BG/Scroll/go_Grid/go_Daily");
    btn_DailyReceive = FindWidget<TesselEngine::Button>("BG/Scroll/go_Grid/go_Daily/btn_DailyReceive");
    m_Tf_Daily_Free = FindWidgetObject("BG/Scroll/go_Grid/go_Daily/btn_DailyReceive/Free");
    m_Tf_Daily_Ad = FindWidgetObject("BG/Scroll/go_Grid/go_Daily/btn_DailyReceive/Ad");
    m_Tf_Daily_Wait = FindWidgetObject("BG/Scroll/go_Grid/go_Daily/btn_DailyReceive/Wait");
    Txt_DailyCount = FindWidget<TesselEngine::Text>("BG/Scroll/go_Grid/go_Daily/btn_DailyReceive/Txt_Count");
    text_DailyDiamond = FindWidget<TesselEngine::Text>("BG/Scroll/go_Grid/go_Daily/btn_DailyReceive/Num");
    Txt_DailyText = FindWidget<TesselEngine::Text>("BG/Scroll/go_Grid/go_Daily/btn_DailyReceive/Wait/Txt_DailyText");
    rect_Diamond = RectOf(FindWidgetObject("BG/Scroll/go_Grid/go_Diamond"));
    text_DiamondTitle = FindWidget<TesselEngine::Text>("BG/Scroll/go_Grid/go_Diamond/text_DiamondTitle/Text");
    rect_DiamondGrid = RectOf(FindWidgetObject("BG/Scroll/go_Grid/go_Diamond/go_DiamondGrid"));
    go_DiamondItem = FindWidgetObject("BG/Scroll/go_Grid/go_Diamond/go_DiamondGrid/go_DiamondItem");
    rect_Gold = RectOf(FindWidgetObject("BG/Scroll/go_Grid/go_Gold"));
    text_GoldTitle = FindWidget<TesselEngine::Text>("BG/Scroll/go_Grid/go_Gold/text_GoldTitle/Text");
    text_GoldTip = FindWidget<TesselEngine::Text>("BG/Scroll/go_Grid/go_Gold/text_GoldTitle/Txt_Tip");
    rect_GoldGrid = RectOf(FindWidgetObject("BG/Scroll/go_Grid/go_Gold/go_GoldGrid"));
    go_GoldItem = FindWidgetObject("BG/Scroll/go_Grid/go_Gold/go_GoldGrid/go_GoldItem");
    // Both sections stay hidden until SetDiamondInfo or SetGoldInfo has filled them. The item
    // objects are patterns for MatchChildren and start hidden as well.
    if (auto* r = rect_Diamond.get()) WindowTools::SetActive(r->gameObject(), false);
    WindowTools::SetActive(go_DiamondItem.get(), false);
    if (auto* r = rect_Gold.get()) WindowTools::SetActive(r->gameObject(), false);
    WindowTools::SetActive(go_GoldItem.get(), false);
    // Made last, since the controller reaches back for the buttons through ButtonAddAction, which
    // needs them already found.
    SetViewControl(std::make_unique<ShopSceneControl>(this));
}

void ShopSceneView::onViewDisable() {
    ViewBase::onViewDisable();
    // Grids still queued would otherwise be worked off first at the next opening, and SetDailyInfo
    // would try to stop a countdown that belongs to the last showing.
    enumerator_Fitter = {};
    enumerator_Time = {};
    fitterQueue.clear();
}

void ShopSceneView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    TesselEngine::Button* b = name == "Exit" ? btn_Exit.get() : name == "Daily" ? btn_DailyReceive.get() : nullptr;
    if (name != "Exit" && name != "Daily") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    if (b) b->onClick.AddListener(std::move(action));
}

void ShopSceneView::SetLibao(int n, bool value, std::function<void()> action) {
    if (n < 1 || n > 6) return;
    const size_t i = static_cast<size_t>(n - 1);
    WindowTools::SetActive(go_Libao[i].get(), value);
    // UpdatePanel comes through here on each opening, so the handler has to be replaced, not
    // added: two handlers on one button would grant the pack twice for one press.
    ReplaceClick(btn_Libao[i].get(), std::move(action));
}

void ShopSceneView::SetLibaoInfo(int n, const Nq::Game::Data::GiftBagBaseInfo* row) {
    if (n < 1 || n > 6) return;
    const size_t i = static_cast<size_t>(n - 1);
    GameObject* entry = go_Libao[i].get();
    if (!entry) return;
    // SetTexts passes a pointer to this same slot, which makes the copy an assignment to itself.
    // It passes filled slots only, so the reset below cannot pull the row away while it is still
    // read.
    if (row)
        m_LibaoRows[i] = *row;
    else
        m_LibaoRows[i].reset();
    WindowTools::SetText(entry, "Title", row ? WindowTools::Text(row->GiftBagNameId) : std::string());
    WindowTools::SetText(entry, "Price/Text", row ? fmt::format("$ {}", row->GiftBagPrice) : std::string());
    if (row) SetSprite(entry, "Icon", row->IconPath, row->IconName);
    auto* props = Nq::Game::Prop::PropManager::Instance();
    auto& shop = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ShopData>();
    // The entry has four prop places; later props are not drawn. A place is hidden when either
    // list is too short or the prop has no row: 3 ids with 2 amounts show at most places 0 and 1.
    for (size_t s = 0; s < 4; ++s) {
        const std::string slot = "Props/Prop" + std::to_string(s);
        const bool has = row && s < row->PropIds.size() && s < row->PropNums.size();
        const auto* propRow = has ? shop.GetPropBaseInfo(row->PropIds[s]) : nullptr;
        WindowTools::SetActive(entry, slot, propRow != nullptr);
        if (!propRow) continue;
        SetSprite(entry, slot + "/Icon", propRow->IconPath, propRow->IconName);
        WindowTools::SetText(entry, slot + "/Num", props->PropNum(row->PropIds[s], row->PropNums[s]));
    }
}

// --- the daily diamonds ---

void ShopSceneView::ShowDailyText(int second) {
    // Remembered so that SetTexts can write the same remaining time in a new language between two
    // ticks.
    m_DailySecond = second;
    if (auto* t = Txt_DailyText.get())
        t->SetText(ShopSceneRules::Fill(WindowTools::Text(ShopTexts::DailyRefresh),
                                        Nq::Tools::DateTimeTool::SecondToString(second)));
}

void ShopSceneView::SetDailyInfo(int status, int curDialyDiomond, int diamond, int second) {
    if (auto* t = Txt_DailyCount.get()) t->SetText(std::to_string(curDialyDiomond));
    if (auto* t = text_DailyDiamond.get()) t->SetText(std::to_string(diamond));
    auto faces = [this](bool free, bool ad, bool wait, bool pressable) {
        WindowTools::SetActive(m_Tf_Daily_Free.get(), free);
        WindowTools::SetActive(m_Tf_Daily_Ad.get(), ad);
        WindowTools::SetActive(m_Tf_Daily_Wait.get(), wait);
        if (auto* b = btn_DailyReceive.get()) b->SetInteractable(pressable);
    };
    // One face is on for each status, and only free and ad can be pressed. Used up borrows the ad
    // face with the press turned off; SetAdFace then changes its wording.
    switch (status) {
        case ShopSceneRules::kDailyFree:
            faces(true, false, false, true);
            break;
        case ShopSceneRules::kDailyAd:
            faces(false, true, false, true);
            break;
        case ShopSceneRules::kDailyWait:
            faces(false, false, true, false);
            // An older countdown is stopped first, or two routines would write their own seconds
            // into the same text. A new one starts only while the page is active in the scene.
            if (enumerator_Time) StopCoroutine(enumerator_Time);
            enumerator_Time = {};
            if (gameObject()->activeInHierarchy()) enumerator_Time = StartCoroutine(Time_IE(second));
            break;
        case ShopSceneRules::kDailyUsedUp:
            faces(false, true, false, false);
            break;
        // An unknown status keeps the face and m_DailyStatus of the last known one; the two
        // numbers above are already written.
        default:
            return;
    }
    m_DailyStatus = status;
    SetAdFace();
}

void ShopSceneView::SetAdFace() {
    // Used up for today, the ad face says when to come back instead of offering an ad.
    const bool usedUp = m_DailyStatus == ShopSceneRules::kDailyUsedUp;
    WindowTools::SetActive(m_Tf_Daily_Ad.get(), "Icon", !usedUp);
    WindowTools::SetText(m_Tf_Daily_Ad.get(), "Text",
                         WindowTools::Text(usedUp ? ShopTexts::DailyUsedUp : ShopTexts::DailyAd));
}

// Counts down on its own copy of second, one step per second waited. From 2 it shows 2, 1, 0, each
// followed by a wait of one second, and ends when the count would be -1; a negative start ends
// after the first frame.
TesselEngine::Routine ShopSceneView::Time_IE(int second) {
    ShowDailyText(second);
    co_await TesselEngine::EndOfFrame{};
    if (auto* b = btn_DailyReceive.get()) b->SetInteractable(false);
    if (second < 0) co_return;
    ShowDailyText(second);
    co_await TesselEngine::WaitForSeconds{1.0f};
    while (true) {
        --second;
        if (second < 0) co_return;
        ShowDailyText(second);
        co_await TesselEngine::WaitForSeconds{1.0f};
    }
}

bool ShopSceneView::IsCountingDown() const {
    // The handle stays set after the countdown has run to its end, so the scheduler is asked
    // whether it still runs; without a scheduler the answer is no.
    const TesselEngine::RoutineScheduler* s = TesselEngine::RoutineScheduler::Current();
    return enumerator_Time && s && s->IsRunning(enumerator_Time);
}

// --- the lists ---

void ShopSceneView::MatchChildren(GameObject* grid, GameObject* item, size_t rows) {
    if (!grid || !item) return;
    // One child more than there are rows is kept: the callers fill the first ones and hide the
    // last. For 3 rows that is 4 children, and for none a single hidden one, so the grid is never
    // emptied.
    const size_t want = rows + 1;
    // A failed copy ends the loop, which would otherwise go on forever for a child count that
    // never comes; the callers therefore bound their index by childCount as well.
    while (static_cast<size_t>(grid->transform()->childCount()) < want)
        if (!TesselEngine::Object::Instantiate(*item, grid->transform())) break;
    while (static_cast<size_t>(grid->transform()->childCount()) > want) {
        GameObject* last = grid->transform()->GetChild(grid->transform()->childCount() - 1)->gameObject();
        // The loop reads childCount again right away, so the child has to be gone at once, not at
        // the end of the frame.
        TesselEngine::Object::DestroyImmediate(last);
    }
}

void ShopSceneView::SetDiamondInfo(const std::vector<Nq::Game::Data::DiamondBaseInfo>& diamondBaseInfos,
                                   std::function<void(int)> action) {
    RectTransform* gridRect = rect_DiamondGrid.get();
    GameObject* grid = gridRect ? gridRect->gameObject() : nullptr;
    // 1.
    MatchChildren(grid, go_DiamondItem.get(), diamondBaseInfos.size());
    // Kept before FillDiamondTexts runs, which reads the copy and not the argument; SetTexts comes
    // back to it later.
    m_DiamondRows = diamondBaseInfos;
    // 2, 3.
    for (size_t i = 0; grid && i < diamondBaseInfos.size() && i < static_cast<size_t>(grid->transform()->childCount());
         ++i) {
        const auto& row = diamondBaseInfos[i];
        GameObject* item = grid->transform()->GetChild(static_cast<int>(i))->gameObject();
        // The press carries the id by value, because the row reference does not outlive this loop
        // and the list may be filled with other rows later.
        const int id = row.DiamondId;
        ReplaceClick(WindowTools::ButtonAt(item, "Button"), [action, id] {
            if (action) action(id);
        });
        WindowTools::SetText(item, "Button/Text", fmt::format("$ {}", row.BuyPrice));
        const int status = static_cast<int>(row.DiamondBuyStatus);
        // Only known values have a picture, and the number is the sprite's name: status 2 loads
        // "2" from kStatusPath, while 0 hides the picture. Img_Info below works alike for 1 to 3.
        WindowTools::SetActive(item, "Img_Status", status == 1 || status == 2);
        if (status == 1 || status == 2) SetSprite(item, "Img_Status", kStatusPath, std::to_string(status));
        const int ext = static_cast<int>(row.ExtAddRate);
        WindowTools::SetActive(item, "Img_Info", ext >= 1 && ext <= 3);
        if (ext >= 1 && ext <= 3) SetSprite(item, "Img_Info", kExtAddPath, std::to_string(ext));
        SetSprite(item, "Icon", row.IconPath, row.IconName);
        item->SetName(std::to_string(id));
        item->SetActive(true);
    }
    if (grid && grid->transform()->childCount() > 0)
        WindowTools::SetActive(grid->transform()->GetChild(grid->transform()->childCount() - 1)->gameObject(), false);
    FillDiamondTexts();
    // 4.
    if (auto* r = rect_Diamond.get()) WindowTools::SetActive(r->gameObject(), true);
    // The grid's new children change its height, so it joins the queue for a rebuild. The
    // reference may be empty or die before its turn; Fitter_IE tests it.
    fitterQueue.push_back(gridRect);
    if (gameObject()->activeInHierarchy()) enumerator_Fitter = StartCoroutine(Fitter_IE());
}

void ShopSceneView::FillDiamondTexts() {
    if (auto* t = text_DiamondTitle.get()) t->SetText(WindowTools::Text(LanguageDefine::ShopJewelsTitle));
    RectTransform* gridRect = rect_DiamondGrid.get();
    GameObject* grid = gridRect ? gridRect->gameObject() : nullptr;
    for (size_t i = 0; grid && i < m_DiamondRows.size() && i < static_cast<size_t>(grid->transform()->childCount());
         ++i) {
        GameObject* item = grid->transform()->GetChild(static_cast<int>(i))->gameObject();
        WindowTools::SetText(item, "Text",
                             ShopSceneRules::Fill(WindowTools::Text(m_DiamondRows[i].DiamondNameId),
                                                  std::to_string(m_DiamondRows[i].DimaondNum)));
    }
}

void ShopSceneView::SetGoldInfo(const std::vector<Nq::Game::Data::GoldBaseInfo>& goldBaseInfos,
                                const NQ::Core::Num::IdleNum& baseNum, std::function<void(int)> action) {
    RectTransform* gridRect = rect_GoldGrid.get();
    GameObject* grid = gridRect ? gridRect->gameObject() : nullptr;
    // 1.
    MatchChildren(grid, go_GoldItem.get(), goldBaseInfos.size());
    m_GoldRows = goldBaseInfos;
    // m_GoldValues is rebuilt in step with m_GoldRows, one value per row, because FillGoldTexts
    // uses the same index for both.
    m_GoldValues.clear();
    // 2, 3.
    for (size_t i = 0; i < goldBaseInfos.size(); ++i)
        m_GoldValues.push_back(ShopSceneRules::GoldValue(goldBaseInfos[i], baseNum));
    for (size_t i = 0; grid && i < goldBaseInfos.size() && i < static_cast<size_t>(grid->transform()->childCount());
         ++i) {
        const auto& row = goldBaseInfos[i];
        GameObject* item = grid->transform()->GetChild(static_cast<int>(i))->gameObject();
        const int id = row.GoldId;
        ReplaceClick(WindowTools::ButtonAt(item, "Button"), [action, id] {
            if (action) action(id);
        });
        WindowTools::SetText(item, "Button/Text", std::to_string(row.DimaondNum));
        SetSprite(item, "Icon", row.IconPath, row.IconName);
        item->SetName(std::to_string(id));
        item->SetActive(true);
    }
    if (grid && grid->transform()->childCount() > 0)
        WindowTools::SetActive(grid->transform()->GetChild(grid->transform()->childCount() - 1)->gameObject(), false);
    FillGoldTexts();
    // 4.
    if (auto* r = rect_Gold.get()) WindowTools::SetActive(r->gameObject(), true);
    fitterQueue.push_back(gridRect);
    if (gameObject()->activeInHierarchy()) enumerator_Fitter = StartCoroutine(Fitter_IE());
}

void ShopSceneView::FillGoldTexts() {
    if (auto* t = text_GoldTitle.get()) t->SetText(WindowTools::Text(LanguageDefine::ShopGoldTitle));
    if (auto* t = text_GoldTip.get()) t->SetText(WindowTools::Text(LanguageDefine::ShopGoldTip));
    RectTransform* gridRect = rect_GoldGrid.get();
    GameObject* grid = gridRect ? gridRect->gameObject() : nullptr;
    for (size_t i = 0; grid && i < m_GoldRows.size() && i < static_cast<size_t>(grid->transform()->childCount()); ++i) {
        GameObject* item = grid->transform()->GetChild(static_cast<int>(i))->gameObject();
        WindowTools::SetText(
            item, "Text",
            ShopSceneRules::Fill(WindowTools::Text(m_GoldRows[i].GoldNameId), m_GoldValues[i].ToString()));
    }
}

void ShopSceneView::SetTexts() {
    if (auto* t = m_Title.get()) t->SetText(WindowTools::Text(ShopTexts::ShopTitle));
    if (auto* grid = rect_Grid.get())
        WindowTools::SetText(grid->gameObject(), "Header_Libao/Text", WindowTools::Text(ShopTexts::GiftSection));
    if (GameObject* d = go_Daily.get()) {
        WindowTools::SetText(d, "Title", WindowTools::Text(ShopTexts::DailyTitle));
        WindowTools::SetText(d, "btn_DailyReceive/Free/Text", WindowTools::Text(ShopTexts::DailyFree));
        WindowTools::SetText(d, "Left", WindowTools::Text(ShopTexts::DailyLeft));
    }
    SetAdFace();
    // The waiting text holds a time and is rebuilt from the last shown second; a running countdown
    // carries on from its own count.
    if (m_DailyStatus == ShopSceneRules::kDailyWait) ShowDailyText(m_DailySecond);
    for (int n = 1; n <= 6; ++n) {
        const auto& row = m_LibaoRows[static_cast<size_t>(n - 1)];
        if (row) SetLibaoInfo(n, &*row);
    }
    FillDiamondTexts();
    FillGoldTexts();
}

// --- layout and scrolling ---

float ShopSceneView::SectionScroll(ShopSceneType section) const {
    GameObject* target = nullptr;
    const int s = static_cast<int>(section);
    if (s >= 1 && s <= 6)
        target = go_Libao[static_cast<size_t>(s - 1)].get();
    else if (section == ShopSceneType::Daily)
        target = go_Daily.get();
    else if (section == ShopSceneType::Diamond)
        target = rect_Diamond.get() ? rect_Diamond->gameObject() : nullptr;
    else if (section == ShopSceneType::Gold)
        target = rect_Gold.get() ? rect_Gold->gameObject() : nullptr;
    RectTransform* grid = rect_Grid.get();
    RectTransform* rect = RectOf(target);
    if (!grid || !rect) return 0.0f;
    // A laid-out child is anchored at the list's top: its top edge lies this far down.
    const float top = -rect->anchoredPosition().y - rect->sizeDelta().y * (1.0f - rect->pivot().y);
    // The gap above the section is left in view by scrolling one spacing less.
    const float spacing = verticalLayoutGroup_Grid ? verticalLayoutGroup_Grid->spacing : 0.0f;
    float viewport = 0.0f;
    if (auto* parent =
            RectOf(grid->gameObject()->transform()->parent() ? grid->gameObject()->transform()->parent()->gameObject()
                                                             : nullptr))
        viewport = parent->rect().height;
    // Never below 0, since std::clamp needs its lower bound not above the upper one. Say the
    // section's top is 400 and the spacing 20: the aim is 380, but a list 1000 high in a viewport
    // of 800 can scroll only 200, so 200 is returned.
    const float end = std::max(0.0f, grid->rect().height - viewport);
    return std::clamp(top - spacing, 0.0f, end);
}

TesselEngine::Routine ShopSceneView::Fitter_IE() {
    // 1.
    while (!fitterQueue.empty()) {
        // Taken out before the wait, so another Fitter_IE working on the same queue does not
        // rebuild this grid again.
        RectTransform* r = fitterQueue.front().get();
        fitterQueue.pop_front();
        if (r) TesselEngine::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
        co_await TesselEngine::FixedStep{};
    }
    // 2.
    for (RectTransform* r : {rect_Diamond.get(), rect_Gold.get(), rect_Grid.get()}) {
        // From the inside out: the grids are done, then the two sections around them, then the
        // list around those, so each is laid out over settled contents.
        if (r) TesselEngine::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
        co_await TesselEngine::FixedStep{};
    }
    // 3.
    if (shopSceneType == ShopSceneType::Null) co_return;
    // The section is first read here, after the waits, so it can still be set once this routine is
    // running. Positions are measured only now because SectionScroll reads sizes that the rebuilds
    // settle.
    RectTransform* grid = rect_Grid.get();
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    if (!grid || !tm) co_return;
    // 4.
    const float y = SectionScroll(shopSceneType);
    TesselEngine::ObjectRef<RectTransform> ref(grid);
    // Only y moves; x is read afresh each step. Both functions go through ref, so a grid destroyed
    // during the tween gives 0 and is left alone.
    tm->To([ref] { return ref.get() ? ref->anchoredPosition().y : 0.0f; },
           [ref](float v) {
               if (RectTransform* r = ref.get()) r->SetAnchoredPosition({r->anchoredPosition().x, v});
           },
           y, kScrollTime)
        .SetTarget(grid, grid->Watch());
}
