/*
 * Shows the props in a grid of reused cells. Awake finds the widgets, loads the cell template and
 * then creates the controller, which drives the view through its interface. InitViewShow makes the
 * cells that are lacking, fills them by index and hides the surplus, while UpdateViewShow refills
 * only the cells that exist. Both go through FillCell, which joins a prop to its shop row, and
 * both refresh the shop button.
 */
#include "windows/props/BackpackView.h"

#include "core/app/GameGlobal.h"
#include "core/res/ResAsset.h"
#include "core/res/ResManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserPropInfo.h"
#include "data/tables/ShopData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "windows/props/BackpackControl.h"
#include "windows/props/BackpackItemView.h"
#include "windows/props/BackpackRules.h"
#include "windows/props/PropTexts.h"
#include "world/common/WindowTools.h"

using TesselEngine::GameObject;

void BackpackView::onViewAwake() {
    Btn_Close = FindWidget<TesselEngine::Button>("AnimGo/Btn_Close");
    Btn_IntoShop = FindWidget<TesselEngine::Button>("AnimGo/Shop/Btn_IntoShop");
    m_PorpList = FindWidgetObject("AnimGo/Prop/Viewport/PorpList");
    m_Title = FindWidget<TesselEngine::Text>("AnimGo/Title/Text");
    m_ShopText = FindWidget<TesselEngine::Text>("AnimGo/Shop/Btn_IntoShop/Text");
    // If the asset does not load, the template stays null and InitViewShow can make no new cells.
    if (std::shared_ptr<ResAsset> asset = ResManager::Instance()->Load(kItemPath, kItemName, true))
        m_ItemTemplate = asset->AsTemplate();
    // Comes after the lookups, because the controller's awake step registers the button actions
    // and the setters drop an action whose button was not found.
    SetViewControl(std::make_unique<BackpackControl>(this));
}

void BackpackView::SetTexts() {
    if (auto* t = m_Title.get()) t->SetText(WindowTools::Text(PropTexts::BackpackTitle));
    if (auto* t = m_ShopText.get()) t->SetText(WindowTools::Text(PropTexts::BackpackShop));
    for (BackpackItemView* cell : Cells()) cell->RefreshName();
}

void BackpackView::SetCloseViewClick(std::function<void()> closeAction) {
    if (auto* b = Btn_Close.get()) b->onClick.AddListener(std::move(closeAction));
}

void BackpackView::SetOpenUsePropClick(UseAction openUsePropAction) {
    m_UseAction = std::move(openUsePropAction);
}

void BackpackView::SetOpenShopClick(std::function<void()> openShopAction) {
    if (auto* b = Btn_IntoShop.get()) b->onClick.AddListener(std::move(openShopAction));
}

std::vector<BackpackItemView*> BackpackView::Cells() const {
    std::vector<BackpackItemView*> out;
    // Skips references whose cell has been destroyed, so the result can be shorter than m_Cells.
    for (const auto& c : m_Cells)
        if (BackpackItemView* v = c.get()) out.push_back(v);
    return out;
}

void BackpackView::FillCell(BackpackItemView& cell, const PropList& props, size_t index) {
    // Positions past the end of the list and missing records both get the empty face.
    if (index < props.size() && props[index]) {
        const auto* row = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ShopData>().GetPropBaseInfo(
            props[index]->PropId);
        cell.SetProp(props[index], row);
    } else {
        cell.SetEmpty();
    }
}

void BackpackView::SetShopState() {
    // Read again at each layout and refresh, so the button follows the flag as it stands then.
    if (auto* b = Btn_IntoShop.get()) b->SetInteractable(GameGlobal::IsShopOpen);
}

void BackpackView::InitViewShow(const PropList& userProps) {
    GameObject* parent = m_PorpList.get();
    // Counts empty cells too: 4 props still show 9 cells, the last five with the empty face.
    const int shown = BackpackRules::CellCount(static_cast<int>(userProps.size()));
    // Forget cells that are gone (a template reload destroys them).
    std::erase_if(m_Cells, [](const TesselEngine::ObjectRef<BackpackItemView>& c) { return !c.get(); });
    for (int i = 0; i < shown; ++i) {
        // With the dead references erased, the live cells are packed at the front, so an index
        // below the size means a cell to reuse.
        BackpackItemView* cell = i < static_cast<int>(m_Cells.size()) ? m_Cells[static_cast<size_t>(i)].get() : nullptr;
        if (!cell) {
            // Stops making cells but not the method: those made so far stay filled, and the scroll
            // position and shop button are still set.
            if (!parent || !m_ItemTemplate) break;
            GameObject* go = TesselEngine::Object::Instantiate(m_ItemTemplate, parent->transform());
            if (!go) break;
            go->SetName(std::to_string(i));
            cell = go->GetComponent<BackpackItemView>();
            // Covers a template that does not carry the component itself.
            if (!cell) cell = go->AddComponent<BackpackItemView>();
            // Reads m_UseAction at click time, so cells follow an action that is set or replaced
            // after they were made.
            cell->SetUseAction([this](const std::string& uid) {
                if (m_UseAction) m_UseAction(uid);
            });
            m_Cells.emplace_back(cell);
        }
        FillCell(*cell, userProps, static_cast<size_t>(i));
        WindowTools::SetActive(cell->gameObject(), true);
    }
    // After 13 props made 15 cells, an opening with 8 props shows 9 and hides cells 9 to 14.
    for (size_t i = static_cast<size_t>(shown); i < m_Cells.size(); ++i)
        if (BackpackItemView* cell = m_Cells[i].get()) WindowTools::SetActive(cell->gameObject(), false);
    // Each opening starts at the list's origin; UpdateViewShow leaves the position alone, so using
    // a prop does not make the list jump.
    if (parent)
        if (auto* r = TesselEngine::RectTransform::From(parent->transform())) r->SetAnchoredPosition({0.0f, 0.0f});
    SetShopState();
}

void BackpackView::UpdateViewShow(const PropList& userProps) {
    // Neither makes nor reveals cells, so a prop beyond the present grid appears at the next
    // InitViewShow. A shorter list turns the cells at its end empty.
    for (size_t i = 0; i < m_Cells.size(); ++i)
        if (BackpackItemView* cell = m_Cells[i].get()) FillCell(*cell, userProps, i);
    SetShopState();
}
