/*
 * Draws one customer kind into a reusable row. Init looks up the widgets once; each
 * SetCustomerInfo call then sets pictures, texts and visibility from the table row and the
 * optional saved record, since the row may have shown another kind before. CustomerRules picks the
 * button's face, and the click passes the kind's id to the action the caller supplied. Sprite
 * paths come from the row's JSON properties, and widgets that were not found are skipped.
 */
#include "windows/customers/CustomerViewItem.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/tools/CommonTool.h"
#include "data/records/UserAnimInfo.h"
#include "data/tables/AnimalBaseInfos.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/lang/LanguageDefine.h"
#include "windows/customers/CustomerRules.h"
#include "windows/customers/CustomerWindowTexts.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;
using TesselEngine::GameObject;

namespace {

// Gives null when the root, the child or the component is missing, so one absent widget leaves its
// field empty without stopping the rest of Init.
template <typename T>
T* At(GameObject* root, std::string_view path) {
    GameObject* g = root ? root->FindChild(path) : nullptr;
    return g ? g->GetComponent<T>() : nullptr;
}

void SetSprite(TesselEngine::Image* image, const std::string& path, bool nativeSize = false) {
    // An empty path leaves the present picture alone, so a sprite missing from the properties does
    // not blank the image.
    if (!image || path.empty()) return;
    image->SetSprite(path);
    if (nativeSize) image->SetNativeSize();
}

void SetText(TesselEngine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

void CustomerViewItem::ReadProperties(const nlohmann::json& props) {
    // The base class reads its own properties from the same object first.
    TesselEngine::Behaviour::ReadProperties(props);
    const std::pair<const char*, std::string*> sprites[] = {
        {"sprite_BGLight", &sprite_BGLight},       {"sprite_BGDark", &sprite_BGDark},
        {"sprite_TopLight", &sprite_TopLight},     {"sprite_TopDark", &sprite_TopDark},
        {"sprite_Unlock", &sprite_Unlock},         {"sprite_Lock", &sprite_Lock},
        {"sprite_LockSelect", &sprite_LockSelect}, {"sprite_Select", &sprite_Select}};
    // A key that is absent or not a string leaves its field as it was.
    for (const auto& [key, field] : sprites)
        if (props.contains(key) && props[key].is_string()) *field = props[key].get<std::string>();
}

void CustomerViewItem::Init() {
    // Called when the view makes the row and again on every fill; the flag limits the lookups to
    // the first call.
    if (m_Init) return;
    m_Init = true;
    GameObject* row = gameObject();
    img_BG = At<TesselEngine::Image>(row, "BG");
    img_Top = At<TesselEngine::Image>(row, "Top");
    img_Icon = At<TesselEngine::Image>(row, "Icon/Icon");
    go_Level = row->FindChild("Level");
    text_Level = At<TesselEngine::Text>(row, "Level/Text");
    text_Name = At<TesselEngine::Text>(row, "Name");
    text_Introduction = At<TesselEngine::Text>(row, "Introduction");
    img_Select = At<TesselEngine::Image>(row, "Select");
    text_Unlock = At<TesselEngine::Text>(row, "UnlockText");
    img_Unlock = At<TesselEngine::Image>(row, "UnlockText/Unlock");
    text_Addition = At<TesselEngine::Text>(row, "AdditionText");
    img_Addition = At<TesselEngine::Image>(row, "AdditionText/Addition");
    go_New = row->FindChild("New");
    btn_Button = At<TesselEngine::Button>(row, "Button");
    // The four faces are children of the one button, so they share its click and only their
    // visibility tells them apart.
    go_DiamondLock = row->FindChild("Button/DiamondLock");
    text_DiamondLockValue = At<TesselEngine::Text>(row, "Button/DiamondLock/Value");
    go_Upgrade = row->FindChild("Button/Upgrade");
    text_UpgradeValue = At<TesselEngine::Text>(row, "Button/Upgrade/Value");
    go_UnUpgrade = row->FindChild("Button/UnUpgrade");
    text_UnUpgradeValue = At<TesselEngine::Text>(row, "Button/UnUpgrade/Value");
    go_Lock = row->FindChild("Button/Lock");
    text_LockValue = At<TesselEngine::Text>(row, "Button/Lock/Value");
}

void CustomerViewItem::SetCustomerInfo(const AnimalBaseInfo& kind, const UserAnimInfo* info, bool showLock,
                                       const std::function<void(int)>& upgradeAction,
                                       const std::function<void(int)>& diamondUnlockAction) {
    Init();
    // The record's presence is the whole test for unlocked; info may be read only where this is
    // true.
    const bool unlocked = info != nullptr;
    const bool wealthy = kind.IsWealthy;
    SetSprite(img_BG.get(), sprite_BGLight);
    SetSprite(img_Top.get(), unlocked ? sprite_TopLight : sprite_TopDark);
    if (auto* icon = img_Icon.get()) {
        icon->SetSprite(CommonTool::LoadSprite(kIconPath, kind.ModelId));
        // The tint is set both ways, as a row that was grey must turn white again once its kind is
        // unlocked.
        icon->SetColor(unlocked ? TesselEngine::Color::white() : TesselEngine::Color::gray());
    }
    WindowTools::SetActive(go_Level.get(), unlocked);
    // A locked row keeps its old level text, which is out of sight because the Level object was
    // just hidden.
    if (unlocked) SetText(text_Level.get(), std::to_string(info->CurLevel));
    // A locked ordinary kind keeps its secret: the generic guest's name and introduction.
    const bool own = unlocked || wealthy;
    if (auto* t = text_Name.get()) {
        t->SetText(WindowTools::Text(own ? kind.AnimName : LanguageDefine::CustomerAnimalName));
        // The colour follows unlocked, not own: a locked wealthy kind shows its real name, but in
        // the dark colour.
        t->SetColor(CommonTool::ParseColorFromStringH(unlocked ? nameLight : nameDark));
    }
    if (auto* t = text_Introduction.get()) {
        t->SetText(WindowTools::Text(own ? kind.Introduction : LanguageDefine::CustomerAnimalIntroduction));
        t->SetColor(CommonTool::ParseColorFromStringH(dark));
    }
    SetSprite(img_Select.get(), unlocked ? sprite_Select : sprite_LockSelect, true);
    if (auto* t = text_Unlock.get()) {
        // Wealthy kinds are bought for diamonds, so the line about the needed house and level is
        // shown for ordinary kinds only.
        WindowTools::SetActive(t->gameObject(), !wealthy);
        // Both numbers are wrapped in the colour markup before they go into the sentence: house 4
        // at level 20 puts a styled 4 and a styled 20 in its two places.
        t->SetText(CustomerWindowTexts::Format(LanguageDefine::CustomerUnlock,
                                               fmt::format(fmt::runtime(colorFormat), kind.UnlockHouseId),
                                               fmt::format(fmt::runtime(colorFormat), kind.UnlockHouseLv)));
    }
    // A locked wealthy row matches neither branch and keeps its icon, which is unseen because it
    // sits under the hidden UnlockText.
    if (unlocked)
        SetSprite(img_Unlock.get(), sprite_Unlock, true);
    else if (!wealthy)
        SetSprite(img_Unlock.get(), sprite_Lock, true);
    if (auto* t = text_Addition.get()) {
        WindowTools::SetActive(t->gameObject(), wealthy);
        // WealthyType counts from 1: type 1 gives the _Dog text itself and type 3 the text two ids
        // later, so these language ids must stay consecutive and in type order.
        if (wealthy)
            t->SetText(WindowTools::Text(LanguageDefine::CustomerAnimalIntroduction_Dog - 1 + kind.WealthyType));
    }
    WindowTools::SetActive(go_New.get(), unlocked && info->IsNewFlag);
    // The button: one face, at most one action.
    if (auto* b = btn_Button.get()) b->onClick.RemoveAllListeners();
    // All faces go off first, so each case below needs to switch on only its own.
    for (auto* g : {go_DiamondLock.get(), go_Upgrade.get(), go_UnUpgrade.get(), go_Lock.get()})
        WindowTools::SetActive(g, false);
    // The listeners outlive this call, so they copy the id instead of holding the kind reference.
    const int animId = kind.AnimId;
    // Captures by reference, which is fine only because it is used within this call; the functions
    // it is given hold their own copies.
    auto listen = [&](std::function<void()> fn) {
        if (auto* b = btn_Button.get()) b->onClick.AddListener(std::move(fn));
    };
    switch (CustomerRules::ButtonOf(kind, unlocked, showLock)) {
        case CustomerRules::RowButton::Upgrade:
            WindowTools::SetActive(go_Upgrade.get(), true);
            SetText(text_UpgradeValue.get(), WindowTools::Text(LanguageDefine::HouseUpgradeBaseInfo_10));
            listen([upgradeAction, animId] {
                if (upgradeAction) upgradeAction(animId);
            });
            break;
        case CustomerRules::RowButton::DiamondLock:
            WindowTools::SetActive(go_DiamondLock.get(), true);
            SetText(text_DiamondLockValue.get(), std::to_string(kind.DiamondPrice));
            // The row only reports the id; whether the diamonds suffice is decided behind the
            // action.
            listen([diamondUnlockAction, animId] {
                if (diamondUnlockAction) diamondUnlockAction(animId);
            });
            break;
        case CustomerRules::RowButton::Lock:
            WindowTools::SetActive(go_Lock.get(), true);
            SetText(text_LockValue.get(), WindowTools::Text(LanguageDefine::HouseUpgradeBaseInfo_10));
            // A locked row still answers a click, with a toast saying why.
            listen([] { WindowTools::Toast(LanguageDefine::HouseUpgradeBaseInfoLock); });
            break;
        // The one face without a listener: the old ones were removed above, so a click does
        // nothing.
        case CustomerRules::RowButton::UnUpgrade:
            WindowTools::SetActive(go_UnUpgrade.get(), true);
            SetText(text_UnUpgradeValue.get(), WindowTools::Text(LanguageDefine::HouseUpgradeBaseInfo_10));
            break;
    }
    // CustomerView::ScrollToRow finds the row by this name, so kind 12 must be called "12"; a
    // refill with another kind renames it.
    gameObject()->SetName(std::to_string(animId));
    // Rows are copied from a template that is kept hidden, so a new one has to be switched on.
    WindowTools::SetActive(gameObject(), true);
}
