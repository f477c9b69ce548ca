/*
 * Draws the ant distribution window and passes its presses on without keeping any counts. Awake
 * finds the widgets, hides the row template and attaches the control. SetInfo then redraws
 * everything from the rules it is given: the totals, then a fresh set of rows whose buttons call
 * back with their row index.
 */
#include "windows/ants/AntDistributionView.h"

#include <fmt/format.h>

#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/lang/LanguageDefine.h"
#include "windows/ants/AntDistributionControl.h"
#include "windows/ants/AntDistributionRules.h"
#include "windows/ants/AntWindowTexts.h"
#include "world/common/WindowTools.h"

using TesselEngine::GameObject;

void AntDistributionView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    text_Title = FindWidget<TesselEngine::Text>("BG/Title/Text");
    text_Total = FindWidget<TesselEngine::Text>("BG/Top/Total");
    text_Remain = FindWidget<TesselEngine::Text>("BG/Top/Remain");
    go_Grid = FindWidgetObject("BG/Scroll/Grid");
    go_Item = FindWidgetObject("BG/Scroll/Grid/Item");
    // The template stays in the grid as the source for cloning; hidden, it does not show as a row.
    WindowTools::SetActive(go_Item.get(), false);
    // Attached last, because the control binds Exit through m_Widgets and fills the labels found
    // above.
    SetViewControl(std::make_unique<AntDistributionControl>(this));
}

// Exit is the one button bound by name; the row buttons get their handlers in SetInfo.
void AntDistributionView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void AntDistributionView::SetText(const std::string& name, const std::string& value) {
    if (name != "Title") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kTextError, name, value));
        return;
    }
    if (auto* t = text_Title.get()) t->SetText(value);
}

void AntDistributionView::SetInfo(const AntDistributionRules& counts, RowAction addAction, RowAction subAction) {
    // 1.
    if (auto* t = text_Total.get())
        t->SetText(AntWindowTexts::Format(LanguageDefine::AntDistributionView_1, std::to_string(counts.Total())));
    if (auto* t = text_Remain.get())
        t->SetText(AntWindowTexts::Format(LanguageDefine::AntDistributionView_2, std::to_string(counts.Pool())));
    // 2.
    GameObject* grid = go_Grid.get();
    GameObject* item = go_Item.get();
    if (!grid || !item) return;
    // Counting down keeps the indices still to be visited valid while children are destroyed. The
    // template is spared, or the cloning below would have no source.
    for (int i = grid->transform()->childCount() - 1; i >= 0; --i) {
        GameObject* g = grid->transform()->GetChild(i)->gameObject();
        if (g != item) TesselEngine::Object::DestroyImmediate(g);
    }
    // 3.
    for (int i = 0; i < counts.Rows(); ++i) {
        GameObject* row = TesselEngine::Object::Instantiate(*item, grid->transform());
        if (!row) continue;
        WindowTools::SetText(
            row, "Total",
            AntWindowTexts::Format(LanguageDefine::AntDistributionView_3, std::to_string(counts.BranchId(i))));
        WindowTools::SetText(row, "Remain", WindowTools::Text(LanguageDefine::AntDistributionView_4));
        WindowTools::SetText(row, "Image/Count", std::to_string(counts.Shown(i)));
        for (const char* which : {"Add", "Sub"}) {
            GameObject* b = row->FindChild(which);
            auto* button = b ? b->GetComponent<TesselEngine::Button>() : nullptr;
            if (!button) continue;
            // Clears whatever listeners the clone brought along, so that one press moves one ant.
            button->onClick.RemoveAllListeners();
            const bool add = which[0] == 'A';
            // The action and the index are copied into the listener, which outlives this call and
            // its parameters.
            RowAction act = add ? addAction : subAction;
            button->onClick.AddListener([act, i] {
                if (act) act(i);
            });
            // An empty pool disables Add on all rows; a branch showing 0 disables just its own
            // Sub.
            button->SetInteractable(add ? counts.CanAdd(i) : counts.CanSub(i));
        }
        row->SetName(std::to_string(i));
        // The clone is made from a hidden template, so it has to be switched on itself.
        row->SetActive(true);
    }
}
