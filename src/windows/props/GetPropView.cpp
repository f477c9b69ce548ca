#include "windows/props/GetPropView.h"

#include "engine/loop/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "windows/props/GetPropController.h"
#include "windows/props/GetPropItem.h"
#include "windows/props/GetPropRules.h"
#include "windows/props/PropTexts.h"
#include "world/common/WindowTools.h"

using TesselEngine::GameObject;

void GetPropView::onViewAwake() {
    m_BG = FindWidgetObject("BG");
    m_Content = FindWidgetObject("BG/Content");
    m_Exit = FindWidget<TesselEngine::Button>("BG/Exit");
    m_Title = FindWidget<TesselEngine::Text>("BG/Title/Text");
    m_ExitText = FindWidget<TesselEngine::Text>("BG/Exit/Text");
    if (GameObject* content = m_Content.get(); content && content->transform()->childCount() > 0) {
        m_Template = content->transform()->GetChild(0)->gameObject();
        m_Template->SetActive(false);
    }
    SetViewControl(std::make_unique<GetPropController>(this));
}

void GetPropView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit") return;
    if (auto* b = m_Exit.get()) b->onClick.AddListener(std::move(action));
}

void GetPropView::SetTexts() {
    if (auto* t = m_Title.get()) t->SetText(WindowTools::Text(PropTexts::GetPropTitle));
    if (auto* t = m_ExitText.get()) t->SetText(WindowTools::Text(PropTexts::GetPropOk));
}

GameObject* GetPropView::Cell(int index) const {
    GameObject* content = m_Content.get();
    if (!content || index < 1 || index >= content->transform()->childCount()) return nullptr;
    return content->transform()->GetChild(index)->gameObject();
}

int GetPropView::CellCount() const {
    GameObject* content = m_Content.get();
    return content ? content->transform()->childCount() - 1 : 0;
}

void GetPropView::Init(const std::vector<int>& id, const std::vector<int>& str_Num, int /*mapID*/) {
    GameObject* content = m_Content.get();
    GameObject* tpl = m_Template.get();
    if (!content || !tpl) return;
    const int n = static_cast<int>(id.size());
    // 1.
    while (content->transform()->childCount() - 1 > n) {
        GameObject* last = content->transform()->GetChild(content->transform()->childCount() - 1)->gameObject();
        TesselEngine::Object::DestroyImmediate(last);
    }
    while (content->transform()->childCount() - 1 < n) {
        GameObject* cell = TesselEngine::Object::Instantiate(*tpl, content->transform());
        if (!cell) break;
        cell->SetName("PropInfo" + std::to_string(content->transform()->childCount() - 1));
        if (!cell->GetComponent<GetPropItem>()) cell->AddComponent<GetPropItem>();
        cell->GetComponent<GetPropItem>()->FindParts();
    }
    // 2.
    if (GameObject* bg = m_BG.get())
        if (auto* r = TesselEngine::RectTransform::From(bg->transform())) r->SetSizeDelta(GetPropRules::PanelSize(n));
    // 3.
    for (int i = 0; i < n; ++i) {
        GameObject* cell = Cell(i + 1);
        if (!cell) break;
        GetPropItem* item = cell->GetComponent<GetPropItem>();
        if (!item) item = cell->AddComponent<GetPropItem>();
        item->Fill(id[static_cast<size_t>(i)],
                   i < static_cast<int>(str_Num.size()) ? str_Num[static_cast<size_t>(i)] : 0);
        WindowTools::SetActive(cell, false);
    }
    curCount = 0;
}

void GetPropView::StartReveal() {
    if (m_Reveal) StopCoroutine(m_Reveal);
    m_Reveal = {};
    if (gameObject()->activeInHierarchy()) m_Reveal = StartCoroutine(Reveal());
}

TesselEngine::Routine GetPropView::Reveal() {
    while (curCount < CellCount()) {
        co_await TesselEngine::WaitForSeconds{kRevealStep};
        ++curCount;
        WindowTools::SetActive(Cell(curCount), true);
    }
}

void GetPropView::RevealRest() {
    for (int i = curCount + 1; i <= CellCount(); ++i) WindowTools::SetActive(Cell(i), true);
}

void GetPropView::onViewEnable() {
    m_EnableFrame = TesselEngine::Time::frameCount();
}

void GetPropView::onViewUpdate() {
    if (TesselEngine::Time::frameCount() == m_EnableFrame) return;
    const bool released = TesselEngine::Input::GetMouseButtonUp(0) ||
                          (TesselEngine::Input::touchCount() > 0 &&
                           TesselEngine::Input::GetTouch(0).phase == TesselEngine::TouchPhase::Ended);
    if (released) RevealRest();
}

void GetPropView::ResetCells() {
    for (int i = 1; i <= CellCount(); ++i) WindowTools::SetActive(Cell(i), false);
    curCount = 0;
}
