/*
 * Fills one backpack cell from a prop record and its table row. Find looks up the child widgets
 * and hooks the button, on whichever of Awake, SetProp or SetEmpty comes first. The uid kept in
 * the cell steers the rest: SetProp redraws name and pictures only when it differs, SetEmpty
 * clears it, and a click hands it to the use action.
 */
#include "windows/props/BackpackItemView.h"

#include "core/tools/CommonTool.h"
#include "data/records/UserPropInfo.h"
#include "data/tables/ShopBaseInfos.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/common/WindowTools.h"

using TesselEngine::GameObject;

void BackpackItemView::Awake() {
    Find();
}

void BackpackItemView::Find() {
    if (m_Found) return;
    // Without this flag a second call would add another click listener, and one tap would use the
    // prop twice.
    m_Found = true;
    GameObject* root = gameObject();
    m_Name = WindowTools::TextAt(root, "Txt_PropName");
    m_Content = root->FindChild("Content");
    m_NoneContent = root->FindChild("NoneContent");
    if (GameObject* g = root->FindChild("Content/Img_PorpIcon")) m_Icon = g->GetComponent<TesselEngine::Image>();
    if (GameObject* g = root->FindChild("Content/Img_PorpExtIcon")) m_ExtIcon = g->GetComponent<TesselEngine::Image>();
    m_Num = WindowTools::TextAt(root, "Content/NumInfo/Txt_PropNum");
    m_IsNew = root->FindChild("Content/Img_IsNew");
    m_Button = WindowTools::ButtonAt(root, "Btn_UsePorp");
    if (auto* b = m_Button.get()) b->onClick.AddListener([this] { OnUse(); });
}

void BackpackItemView::SetUseAction(UseAction action) {
    m_Use = std::move(action);
}

void BackpackItemView::OnUse() {
    if (!m_PropUid.empty() && m_Use) m_Use(m_PropUid);
}

void BackpackItemView::SetProp(const std::shared_ptr<Nq::Game::Data::UserPropInfo>& prop,
                               const Nq::Game::Data::PropBaseInfo* row) {
    Find();
    if (!prop) {
        SetEmpty();
        return;
    }
    const std::string uid = prop->PropUid.IsNull() ? std::string() : prop->PropUid.str();
    // Going from uid "a" with 5 left to "a" with 4 skips this block and changes just the number
    // and the mark. A prop without a uid looks the same as an empty cell here, so it is redrawn in
    // full each time.
    if (uid.empty() || uid != m_PropUid) {
        // A new prop: everything.
        m_PropUid = uid;
        WindowTools::SetActive(m_Content.get(), true);
        WindowTools::SetActive(m_NoneContent.get(), false);
        m_NameId = row ? row->PropNameId : 0;
        // Needs both the uid and the name id set above, as it picks the text from them.
        RefreshName();
        if (auto* img = m_Icon.get())
            img->SetSprite(row ? CommonTool::LoadSprite(row->IconPath, row->IconName) : nullptr);
        const bool ext = row && row->IsExtIcon;
        if (auto* img = m_ExtIcon.get()) {
            if (ext) img->SetSprite(CommonTool::LoadSprite(row->ExtIconPath, row->ExtIconName));
            WindowTools::SetActive(img->gameObject(), ext);
        }
        if (auto* b = m_Button.get()) b->SetInteractable(true);
    }
    if (auto* t = m_Num.get()) t->SetText(std::to_string(prop->PropNum));
    WindowTools::SetActive(m_IsNew.get(), prop->IsNewGet);
}

void BackpackItemView::RefreshName() {
    // An empty cell shows a dash, a prop without a name id shows nothing, and otherwise the text
    // is looked up afresh, which is what makes a language change work.
    if (auto* t = m_Name.get())
        t->SetText(m_PropUid.empty() ? "-" : m_NameId ? WindowTools::Text(m_NameId) : std::string());
}

void BackpackItemView::SetEmpty() {
    Find();
    // Forgetting the uid sends the next SetProp down the full path, even for the prop shown
    // before.
    m_PropUid.clear();
    m_NameId = 0;
    WindowTools::SetActive(m_Content.get(), false);
    WindowTools::SetActive(m_NoneContent.get(), true);
    RefreshName();
    if (auto* b = m_Button.get()) b->SetInteractable(false);
}
