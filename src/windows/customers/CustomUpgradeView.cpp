/*
 * Shows one customer kind's level, tip, earnings and next price, with an upgrade button in two
 * forms. onViewAwake finds the panels and buttons once and attaches CustomerUpgradeController;
 * SetAnimInfo then fills the three panels from a record and its table row, while
 * CloseUpgradeButton chooses the visible button form. Neither calls the other, so after a level
 * change the texts and the button each need their own call.
 */
#include "windows/customers/CustomUpgradeView.h"

#include <fmt/format.h>

#include "core/tools/CommonTool.h"
#include "data/records/UserAnimInfo.h"
#include "data/tables/AnimalBaseInfos.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/lang/LanguageDefine.h"
#include "windows/customers/CustomerUpgradeController.h"
#include "windows/customers/CustomerWindowTexts.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;
using TesselEngine::GameObject;

namespace {

// A missing number is shown as 0, so a record may leave its amounts null.
std::string Num(const std::shared_ptr<NQ::Core::Num::IdleNum>& n) {
    return n ? n->ToString() : std::string("0");
}

}  // namespace

void CustomUpgradeView::onViewAwake() {
    go_Top = FindWidgetObject("BG/Panel/TopPanel");
    go_Middle = FindWidgetObject("BG/Panel/MiddlePanel");
    go_Bottom = FindWidgetObject("BG/Panel/BottomPanel");
    btn_Exit = FindWidget<TesselEngine::Button>("BG/Exit");
    btn_Upgrade = FindWidget<TesselEngine::Button>("BG/Panel/BottomPanel/Upgrade");
    btn_NotUpgrade = FindWidget<TesselEngine::Button>("BG/Panel/BottomPanel/NotUpgrade");
    m_Title = FindWidget<TesselEngine::Text>("BG/Title/Text");
    // The buttons get their names before the controller is attached, so they exist for any
    // ButtonAddAction call it makes.
    m_Widgets.AddButton("Exit", btn_Exit.get());
    m_Widgets.AddButton("Upgrade", btn_Upgrade.get());
    m_Widgets.AddButton("NotUpgrade", btn_NotUpgrade.get());
    SetViewControl(std::make_unique<CustomerUpgradeController>(this));
}

void CustomUpgradeView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit" && name != "Upgrade" && name != "NotUpgrade") return;
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void CustomUpgradeView::SetTitle(const std::string& title) {
    if (auto* t = m_Title.get()) t->SetText(title);
}

void CustomUpgradeView::SetAnimInfo(const UserAnimInfo& info, const AnimalBaseInfo& animal) {
    GameObject* top = go_Top.get();
    GameObject* middle = go_Middle.get();
    GameObject* bottom = go_Bottom.get();
    // Each panel is filled on its own, so one that was not found does not stop the others.
    if (top) {
        if (GameObject* g = top->FindChild("IconBG/Icon"))
            if (auto* img = g->GetComponent<TesselEngine::Image>())
                img->SetSprite(CommonTool::LoadSprite(kIconPath, animal.ModelId));
        const std::string level = std::to_string(info.CurLevel);
        WindowTools::SetText(top, "LevelBG/Text", level);
        WindowTools::SetText(top, "Level/Text", level);
        WindowTools::SetText(top, "Name", WindowTools::Text(animal.AnimName));
        WindowTools::SetText(top, "LoadingBG/Text", fmt::format("{0}/{1}", info.CurLevel, info.MaxLevel));
        // The bar shows the level's share of the highest: level 3 of 12 fills 0.25. Dividing as
        // floats keeps that fraction, which whole numbers would cut to 0, and a highest level of 0
        // gives an empty bar instead of a division by zero.
        if (GameObject* g = top->FindChild("LoadingBG/Loading"))
            if (auto* img = g->GetComponent<TesselEngine::Image>())
                img->SetFillAmount(
                    info.MaxLevel > 0 ? static_cast<float>(info.CurLevel) / static_cast<float>(info.MaxLevel) : 0.0f);
    }
    if (middle) {
        WindowTools::SetText(middle, "TipGiven/Describe", WindowTools::Text(LanguageDefine::CustomerUpgradeTips_Tilte));
        WindowTools::SetText(middle, "TipGiven/Text",
                             CustomerWindowTexts::Format(LanguageDefine::CustomerUpgradeTips_Value,
                                                         Num(info.CurRentValue), Num(info.NextAddRent)));
        WindowTools::SetText(middle, "SnackStack/Describe",
                             WindowTools::Text(LanguageDefine::CustomerUpgradeEarnning_Tilte));
        WindowTools::SetText(
            middle, "SnackStack/Text",
            CustomerWindowTexts::Format(LanguageDefine::CustomerUpgradeEarnning_Value, Num(info.CurEarnValue)));
    }
    if (bottom) {
        // At the highest level the max text replaces the price. Both button forms get the same
        // text, as either may be the visible one.
        const std::string price =
            info.CurLevel == info.MaxLevel ? WindowTools::Text(CustomerWindowTexts::kMax) : Num(info.NextUpdPiece);
        WindowTools::SetText(bottom, "Upgrade/Text", price);
        WindowTools::SetText(bottom, "NotUpgrade/Text", price);
    }
}

// A true value shows Upgrade and hides NotUpgrade, false the reverse. CustomerRules::ButtonState
// gives true for both flags at the highest level, a pair that shows Upgrade but makes it
// unpressable.
void CustomUpgradeView::CloseUpgradeButton(bool value, bool isMax) {
    if (auto* b = btn_Upgrade.get()) {
        WindowTools::SetActive(b->gameObject(), value);
        b->SetInteractable(!isMax);
    }
    if (auto* b = btn_NotUpgrade.get()) WindowTools::SetActive(b->gameObject(), !value);
}
