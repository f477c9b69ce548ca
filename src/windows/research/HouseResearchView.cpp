/*
 * Draws the research grid and reports the chosen cell. onViewAwake finds the widgets, hides the
 * template and then creates the control, which feeds this view through SetHouseGridInfo. That
 * method destroys the old cells and clones new ones from the template, naming each by map and
 * type; the name is how the purchase callbacks and GetSelectHouseName tell the control which type
 * is meant. No list of cells is kept: Cells reads them back from the grid's children each time.
 */
#include "windows/research/HouseResearchView.h"

#include <fmt/format.h>

#include "core/tools/CommonTool.h"
#include "data/records/UserHouseInfos.h"
#include "data/tables/HouseTypeBaseInfos.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "uikit/lang/LanguageDefine.h"
#include "world/common/WindowTools.h"
#include "windows/research/HouseResearchControl.h"
#include "windows/research/HouseResearchRules.h"

using TesselEngine::GameObject;

namespace {
constexpr auto kButtonError = "绑定非法按钮事件:{0}->{1}";

// Clears earlier listeners first, so one click runs one action.
void ReplaceClick(TesselEngine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}
}  // namespace

void HouseResearchView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Info/BG/Exit"));
    m_Grid = FindWidgetObject("BG/Info/BG/go_HousePanel/House/Grid");
    m_Item = FindWidgetObject("BG/Info/BG/go_HousePanel/House/Grid/Item");
    m_Comming = FindWidgetObject("BG/Info/BG/go_HousePanel/House/Grid/Comming");
    m_Title = FindWidget<TesselEngine::Text>("BG/Info/BG/Title/text_HouseLabel");
    m_Confirm = FindWidgetObject("BG/Info/BG/go_HousePanel/btn_HouseConfirm");
    if (GameObject* c = m_Confirm.get()) m_Widgets.AddButton("btn_HouseConfirm", c->GetComponent<TesselEngine::Button>());
    // The template stays inactive, and its clones are switched on one by one once filled.
    if (GameObject* item = m_Item.get()) item->SetActive(false);
    // Comes last, so both buttons are registered whenever the control's awake step adds their
    // actions.
    SetViewControl(std::make_unique<HouseResearchControl>(this));
}

void HouseResearchView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    // Only the two registered names are accepted; another name is logged and its action dropped.
    if (name != "Exit" && name != "btn_HouseConfirm") {
        TesselEngine::Debug::LogError(fmt::format(kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action), kButtonError);
}

void HouseResearchView::SetText(const std::string& name, const std::string& info) {
    if (name == "HouseLabel") {
        if (auto* t = m_Title.get()) t->SetText(info);
    } else if (name == "Comming" || name == "Unknow") {
        WindowTools::SetText(m_Comming.get(), name, info);
    }
}

// The template and the "Comming" object share the grid with the cells, so they are left out, as is
// an object already being destroyed. Without a grid the result is empty.
std::vector<GameObject*> HouseResearchView::Cells() const {
    std::vector<GameObject*> out;
    GameObject* grid = m_Grid.get();
    if (!grid) return out;
    for (int i = 0; i < grid->transform()->childCount(); ++i) {
        GameObject* g = grid->transform()->GetChild(i)->gameObject();
        if (g != m_Item.get() && g != m_Comming.get() && !g->destroying()) out.push_back(g);
    }
    return out;
}

// Returns the first active cell that is switched on, or an empty string, which ConfirmClickAction
// takes as no choice.
std::string HouseResearchView::GetSelectHouseName() {
    for (GameObject* cell : Cells()) {
        if (!cell->activeInHierarchy()) continue;
        auto* toggle = cell->GetComponent<TesselEngine::Toggle>();
        if (toggle && toggle->isOn()) return cell->name();
    }
    return std::string();
}

void HouseResearchView::OnCellToggled(GameObject* cell, bool on) {
    // Also ends the recursion: switching another cell off below may call back here with on false.
    if (!on) return;
    // One cell on at a time.
    for (GameObject* other : Cells()) {
        if (other == cell) continue;
        auto* t = other->GetComponent<TesselEngine::Toggle>();
        if (t && t->isOn()) t->SetIsOn(false);
    }
    if (GameObject* c = m_Confirm.get())
        if (auto* b = c->GetComponent<TesselEngine::Button>()) b->SetInteractable(true);
}

void HouseResearchView::SetHouseGridInfo(const std::vector<Nq::Game::Data::HouseTypeBaseInfo>& houseTypeBaseInfoList,
                                         const Nq::Game::Data::UserHouseInfos& userHouseInfos, CellAction goldUnlock,
                                         CellAction diamondUnlock, int /*userMedalNum*/, bool confirm, int branchId) {
    GameObject* grid = m_Grid.get();
    GameObject* item = m_Item.get();
    if (!grid || !item) return;
    // 1. At once: the new cells must be the only ones when this returns.
    if (GameObject* c = m_Comming.get()) c->transform()->SetAsFirstSibling();
    // Cells returns a list of its own, so destroying children does not disturb the loop.
    for (GameObject* old : Cells()) TesselEngine::Object::DestroyImmediate(old);
    // 2, 3.
    const auto rows = HouseResearchRules::Order(houseTypeBaseInfoList, userHouseInfos);
    // 4.
    for (const auto& row : rows) {
        GameObject* cell = TesselEngine::Object::Instantiate(*item, grid->transform());
        if (!cell) continue;
        // ParseCellName reads this back on a tap, so the format must stay the same on both sides.
        cell->SetName(HouseResearchRules::CellName(row.MapId, row.HouseType));
        if (GameObject* icon = cell->FindChild("Icon"))
            if (auto* img = icon->GetComponent<TesselEngine::Image>())
                img->SetSprite(CommonTool::LoadSprite(kIconPath, row.Icon));
        WindowTools::SetText(cell, "Type/Text", WindowTools::Text(row.HouseTypeNameNo));
        WindowTools::SetText(cell, "Info", WindowTools::Text(row.Introduction));
        WindowTools::SetText(cell, "Addition",
                             HouseResearchRules::AdditionText(
                                 HouseResearchRules::Addition(row, userHouseInfos, row.MapId, branchId)));
        const bool developed = HouseResearchRules::IsDeveloped(userHouseInfos, row.HouseType);
        const bool diamond = HouseResearchRules::IsDiamond(row);
        auto* toggle = cell->GetComponent<TesselEngine::Toggle>();
        if (toggle) {
            // Set without notice, and before the listener is added, so building a cell does not
            // count as a choice.
            toggle->SetIsOnWithoutNotify(false);
            // A type not yet developed cannot be tapped as a choice; the control checks the stored
            // data again on confirm.
            toggle->SetInteractable(developed);
            TesselEngine::ObjectRef<GameObject> ref(cell);
            toggle->onValueChanged.AddListener([this, ref](bool on) {
                if (GameObject* c = ref.get()) OnCellToggled(c, on);
            });
        }
        WindowTools::SetActive(cell, "Lock", false);
        // The click action holds a reference rather than the raw pointer, since the cell may be
        // gone when it runs.
        TesselEngine::ObjectRef<GameObject> ref(cell);
        if (developed) {
            WindowTools::SetActive(cell, "Developed", true);
            WindowTools::SetText(cell, "Developed/Text", WindowTools::Text(LanguageDefine::HouseResearchViewButton_2));
            WindowTools::SetActive(cell, "Unlock", true);
            WindowTools::SetActive(cell, "GoldDevelop", false);
            WindowTools::SetActive(cell, "DiamondDevelop", false);
        } else {
            WindowTools::SetActive(cell, "Developed", false);
            WindowTools::SetActive(cell, "Unlock", false);
            WindowTools::SetActive(cell, "GoldDevelop", !diamond);
            WindowTools::SetActive(cell, "DiamondDevelop", diamond);
            // The child's name doubles as a path prefix, as in "GoldDevelop/Price", so text, price
            // and click all go to the one visible button.
            const char* button = diamond ? "DiamondDevelop" : "GoldDevelop";
            WindowTools::SetText(cell, std::string(button) + "/Text",
                                 WindowTools::Text(LanguageDefine::HouseResearchViewButton_1));
            // The diamond price must come from the same highest type that DiamondUnlockAction
            // charges by, or the player would pay another amount than shown.
            WindowTools::SetText(cell, std::string(button) + "/Price",
                                 diamond ? std::to_string(HouseResearchRules::DiamondPrice(row, userHouseInfos.curHigeHouseType))
                                         : row.GoldPrice.ToString());
            CellAction act = diamond ? diamondUnlock : goldUnlock;
            ReplaceClick(WindowTools::ButtonAt(cell, button), [ref, act] {
                if (GameObject* c = ref.get())
                    if (act) act(c);
            });
        }
        // Switched on only when filled; GetSelectHouseName skips inactive cells.
        cell->SetActive(true);
    }
    // 5.
    if (GameObject* c = m_Comming.get()) c->transform()->SetAsLastSibling();
    // The confirm button shows in build mode alone; plain research hides it.
    WindowTools::SetActive(m_Confirm.get(), confirm);
}
