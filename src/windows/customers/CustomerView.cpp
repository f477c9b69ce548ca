/*
 * Builds and scrolls the list of customer kinds. Waking finds the widgets, hides the template row,
 * measures the visible height and only then creates the control. A fill brings the number of row
 * copies in line with the kinds, pairs each ordered kind with its unlocked record and lets the row
 * draw itself. Scrolling finds a row by the object name that filling gave it, so it works only for
 * kinds already filled in.
 */
#include "windows/customers/CustomerView.h"

#include <fmt/format.h>

#include "data/records/UserAnimInfo.h"
#include "data/tables/AnimalBaseInfos.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "windows/customers/CustomerControl.h"
#include "windows/customers/CustomerRules.h"
#include "windows/customers/CustomerViewItem.h"

using namespace Nq::Game::Data;
using TesselEngine::GameObject;

namespace {

// Null for a null object or one whose transform is not a RectTransform; callers test the result
// instead of the object.
TesselEngine::RectTransform* Rect(GameObject* g) {
    return g ? dynamic_cast<TesselEngine::RectTransform*>(g->transform()) : nullptr;
}

}  // namespace

void CustomerView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Info/BG/Exit"));
    m_Title = FindWidget<TesselEngine::Text>("BG/Info/BG/Title/Text");
    go_CustomerPanel = FindWidgetObject("BG/Info/BG/go_CustomerPanel");
    go_CustomerGrid = FindWidgetObject("BG/Info/BG/go_CustomerPanel/Customer/Grid");
    go_CustomerItem = FindWidgetObject("BG/Info/BG/go_CustomerPanel/Customer/Grid/Item");
    if (GameObject* item = go_CustomerItem.get()) {
        item->SetActive(false);
        // The template stays the first child, so the copies follow it and child order matches row
        // order.
        item->transform()->SetAsFirstSibling();
    }
    // The height is that of the grid's parent, the frame the grid slides in; ScrollToRow centres
    // rows with it.
    if (GameObject* grid = go_CustomerGrid.get())
        if (TesselEngine::RectTransform* parent = Rect(grid->parentObject())) scrollHight = parent->rect().height;
    SetViewControl(std::make_unique<CustomerControl>(this));
}

void CustomerView::onViewDestroy() {
    // Ends a scroll still running, so its completion is not left to a view that is gone.
    m_Scroll.Kill();
}

void CustomerView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    // Exit is the one button registered on this view; the rows' buttons get their actions through
    // SetCustomerGridInfo.
    if (name != "Exit") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void CustomerView::SetTitle(const std::string& title) {
    if (auto* t = m_Title.get()) t->SetText(title);
}

std::vector<CustomerViewItem*> CustomerView::Rows() const {
    std::vector<CustomerViewItem*> out;
    GameObject* grid = go_CustomerGrid.get();
    if (!grid) return out;
    for (int i = 0; i < grid->transform()->childCount(); ++i) {
        GameObject* g = grid->transform()->GetChild(i)->gameObject();
        // Skips the template and objects already on their way out, so the count compared with the
        // kinds covers usable rows only.
        if (g == go_CustomerItem.get() || g->destroying()) continue;
        if (auto* row = g->GetComponent<CustomerViewItem>()) out.push_back(row);
    }
    return out;
}

void CustomerView::SetCustomerGridInfo(const std::vector<AnimalBaseInfo>& kinds,
                                       const std::vector<std::shared_ptr<UserAnimInfo>>& unlocked,
                                       KindAction upgradeAction, KindAction diamondUnlockAction, bool showLock) {
    GameObject* grid = go_CustomerGrid.get();
    GameObject* item = go_CustomerItem.get();
    if (!grid || !item) return;
    // 1. The rows are made once: as many as kinds, the template first.
    std::vector<CustomerViewItem*> rows = Rows();
    // Only the shortfall is made: with 5 rows and 8 kinds, 3 copies are added; a later fill with 8
    // kinds adds none.
    while (rows.size() < kinds.size()) {
        GameObject* copy = TesselEngine::Object::Instantiate(*item, grid->transform());
        if (!copy) break;
        CustomerViewItem* row = copy->GetComponent<CustomerViewItem>();
        if (!row) row = copy->AddComponent<CustomerViewItem>();
        row->Init();
        rows.push_back(row);
    }
    while (rows.size() > kinds.size()) {
        // Destroyed at once rather than at the end of the frame, so the layout rebuild below no
        // longer counts the row.
        TesselEngine::Object::DestroyImmediate(rows.back()->gameObject());
        rows.pop_back();
    }
    // 2, 3.
    const auto order = CustomerRules::Order(kinds);
    // Order returns pointers into kinds, which outlives this loop. The second bound matters when a
    // copy could not be made and there are fewer rows than kinds.
    for (size_t i = 0; i < order.size() && i < rows.size(); ++i) {
        const AnimalBaseInfo& kind = *order[i];
        // Stays null when no unlocked record has this id, which is how the row learns that the
        // kind is locked.
        const UserAnimInfo* record = nullptr;
        for (const auto& a : unlocked)
            if (a && a->AnimId == kind.AnimId) {
                record = a.get();
                break;
            }
        rows[i]->SetCustomerInfo(kind, record, showLock, upgradeAction, diamondUnlockAction);
    }
    // Rebuilt now so that row positions are current for a ScrollToRow called straight after the
    // fill.
    if (TesselEngine::RectTransform* rt = Rect(grid)) TesselEngine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

float CustomerView::GridY() const {
    const TesselEngine::RectTransform* rt = Rect(go_CustomerGrid.get());
    return rt ? rt->anchoredPosition().y : 0.0f;
}

void CustomerView::ScrollToRow(int animId, std::function<void()> done) {
    GameObject* grid = go_CustomerGrid.get();
    GameObject* row = grid ? grid->FindChild(std::to_string(animId)) : nullptr;
    TesselEngine::TweenManager* tweens = TesselEngine::TweenManager::Current();
    const TesselEngine::RectTransform* rowRect = Rect(row);
    if (!rowRect || !tweens) {
        // With no row or no tween manager nothing moves, but the callback still runs, so a caller
        // waiting on it carries on.
        if (done) done();
        return;
    }
    // Stops leftover scroll movement that would otherwise pull against the tween.
    if (GameObject* scroll = grid->parentObject())
        if (auto* s = scroll->GetComponent<TesselEngine::ScrollRect>()) s->StopMovement();
    // The grid offset that brings the row to mid-height. With a height of 800 and a row at y -1000
    // the target is -400 + 1000 = 600, which leaves the row at -400, half of 800.
    const float target = -0.5f * scrollHight - rowRect->anchoredPosition().y;
    // The tween's lambdas hold this reference instead of the raw pointer, and both check it on
    // each use in case the grid goes away mid-scroll.
    TesselEngine::ObjectRef<GameObject> ref(grid);
    // Only one scroll may drive the grid's y, so an earlier one ends before the new one starts.
    m_Scroll.Kill();
    m_Scroll = tweens
                   ->To([ref] { return Rect(ref.get()) ? Rect(ref.get())->anchoredPosition().y : 0.0f; },
                        [ref](float v) {
                            if (auto* r = Rect(ref.get())) r->SetAnchoredPosition({r->anchoredPosition().x, v});
                        },
                        target, 0.2f)
                   .SetEase(TesselEngine::Ease::OutCirc)
                   .OnComplete(std::move(done));
}
