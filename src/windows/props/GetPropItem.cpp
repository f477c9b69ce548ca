/*
 * Fills or blanks one cell of the props received window. Fill looks for the prop's shop row first:
 * with one it sets the pictures and texts, without one it logs the id and falls back to Clear.
 * Both begin with FindParts, so a cell can be filled before its Awake has run.
 */
#include "windows/props/GetPropItem.h"

#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/ShopData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/common/WindowTools.h"
#include "world/prop/PropManager.h"

void GetPropItem::Awake() {
    FindParts();
}

void GetPropItem::FindParts() {
    if (m_Found) return;
    // The lookup ends by hiding the badge, so running it again from a later Awake would hide one
    // that Fill had just shown.
    m_Found = true;
    TesselEngine::GameObject* root = gameObject();
    if (auto* g = root->FindChild("Icon")) Icon = g->GetComponent<TesselEngine::Image>();
    if (auto* g = root->FindChild("ExIcon")) ExIcon = g->GetComponent<TesselEngine::Image>();
    Number = WindowTools::TextAt(root, "Number");
    Name = WindowTools::TextAt(root, "Name");
    if (auto* img = ExIcon.get()) WindowTools::SetActive(img->gameObject(), false);
}

bool GetPropItem::Fill(int propId, int propNum) {
    FindParts();
    const auto* row =
        Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ShopData>().GetPropBaseInfo(propId);
    if (!row) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "找不到ID为：{0}的道具", propId);
        // Blank rather than the picture and count of the prop the cell showed before.
        Clear();
        return false;
    }
    auto* props = Nq::Game::Prop::PropManager::Instance();
    if (auto* img = Icon.get()) {
        img->SetSprite(CommonTool::LoadSprite(row->IconPath, row->IconName));
        // Needed because Clear hides the icon object, and a reused cell would otherwise stay
        // without its picture.
        WindowTools::SetActive(img->gameObject(), true);
    }
    if (auto* t = Name.get()) t->SetText(props->PropName(propId));
    if (auto* t = Number.get()) t->SetText(props->PropNum(propId, propNum));
    if (auto* img = ExIcon.get()) {
        // A prop without a badge leaves the old sprite in place, since the object is hidden on the
        // next step anyway.
        if (row->IsExtIcon) img->SetSprite(CommonTool::LoadSprite(row->ExtIconPath, row->ExtIconName));
        WindowTools::SetActive(img->gameObject(), row->IsExtIcon);
    }
    return true;
}

// Hides the pictures instead of removing their sprites, so whatever fills the cell next has to
// activate them again.
void GetPropItem::Clear() {
    FindParts();
    if (auto* img = Icon.get()) WindowTools::SetActive(img->gameObject(), false);
    if (auto* img = ExIcon.get()) WindowTools::SetActive(img->gameObject(), false);
    if (auto* t = Name.get()) t->SetText("");
    if (auto* t = Number.get()) t->SetText("");
}
