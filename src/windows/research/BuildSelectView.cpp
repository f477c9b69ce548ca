#include "windows/research/BuildSelectView.h"

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "world/common/WindowTools.h"
#include "windows/research/BuildSelectControl.h"
#include "windows/research/HouseTypeItemHandler.h"

using TesselEngine::GameObject;

void BuildSelectView::onViewAwake() {
    m_Title = FindWidget<TesselEngine::Text>("AnimGo/Title/Txt_TitleName");
    m_Scroll = FindWidget<TesselEngine::ScrollRect>("AnimGo/ContentView");
    m_Template = FindWidgetObject("AnimGo/ContentView/ItemPfb/HouseTypeItem");
    m_Content = FindWidgetObject("AnimGo/ContentView/Content");
    if (auto* s = m_Scroll.get()) {
        s->onValueChanged.AddListener([this](TesselEngine::Vector2) { OnScrolled(); });
    }
    if (GameObject* pfb = FindWidgetObject("AnimGo/ContentView/ItemPfb")) pfb->SetActive(false);
    m_Confirm = FindWidget<TesselEngine::Button>("AnimGo/Btn_Confirm");
    m_ConfirmName = FindWidget<TesselEngine::Text>("AnimGo/Btn_Confirm/Txt_ConfirmName");
    m_Close = FindWidget<TesselEngine::Button>("AnimGo/Btn_Close");
    SetViewControl(std::make_unique<BuildSelectControl>(this));
}

void BuildSelectView::SetConfirmOnClick(const std::string& BtnName, std::function<void()> action) {
    if (auto* b = m_Confirm.get()) b->onClick.AddListener(std::move(action));
    if (auto* t = m_ConfirmName.get()) t->SetText(BtnName);
}

void BuildSelectView::SetCloseOnClick(std::function<void()> action) {
    if (auto* b = m_Close.get()) b->onClick.AddListener(std::move(action));
}

void BuildSelectView::SetViewShow(const std::string& titleName, const std::vector<std::string>& houseNames,
                                  const std::vector<Nq::Game::Data::HouseType>& houseTypes) {
    if (auto* t = m_Title.get()) t->SetText(titleName);
    // Cells whose object went are dropped first.
    std::erase_if(m_Items, [](const auto& r) { return r.get() == nullptr; });
    const size_t n = houseTypes.size();
    GameObject* content = m_Content.get();
    GameObject* tpl = m_Template.get();
    if (m_Items.size() != n && content && tpl) {
        for (size_t i = 0; i < n; ++i) {
            const std::string name = i < houseNames.size() ? houseNames[i] : std::string();
            if (i < m_Items.size()) {
                HouseTypeItemHandler* item = m_Items[i].get();
                if (item->curHouseType != houseTypes[i]) item->Init(static_cast<int>(i), name, houseTypes[i], false);
                continue;
            }
            GameObject* cell = TesselEngine::Object::Instantiate(*tpl, content->transform());
            auto* item = cell ? cell->GetComponent<HouseTypeItemHandler>() : nullptr;
            if (!item) continue;
            cell->SetName("HouseTypeItem_" + std::to_string(i));
            cell->SetActive(true);
            item->Init(static_cast<int>(i), name, houseTypes[i], false);
            item->SetClickListenter([this](int index) { ChooseItem(index); });
            m_Items.emplace_back(item);
        }
        for (size_t i = 0; i < m_Items.size(); ++i)
            if (auto* item = m_Items[i].get()) item->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    ChooseItem(-1);
    // Showing stops a running countdown; the bar keeps its look.
    StopCoroutine("HideTimer");
    m_TimerRunning = false;
}

void BuildSelectView::ChooseItem(int index) {
    for (auto& r : m_Items)
        if (auto* item = r.get()) item->SetChooseStatu(item->Index == index);
    m_ChoosedIndex = index;
    if (auto* b = m_Confirm.get()) b->SetInteractable(index != -1);
}

void BuildSelectView::SetBarAlpha(float alpha) {
    auto* s = m_Scroll.get();
    auto* bar = s ? s->verticalScrollbar() : nullptr;
    if (!bar) return;
    for (auto* img : bar->gameObject()->GetComponentsInChildren<TesselEngine::Image>(true)) {
        auto c = img->color();
        c.a = alpha;
        img->SetColor(c);
    }
}

void BuildSelectView::OnScrolled() {
    m_Fade.Kill();
    auto* s = m_Scroll.get();
    if (auto* bar = s ? s->verticalScrollbar() : nullptr)
        for (auto* img : bar->gameObject()->GetComponentsInChildren<TesselEngine::Image>(true))
            img->SetColor(TesselEngine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    if (m_TimerRunning) {
        appearTime = kHideAfter;
        return;
    }
    if (!gameObject()->activeInHierarchy()) return;
    m_TimerRunning = true;
    StartCoroutine(HideTimer(), "HideTimer");
}

TesselEngine::Routine BuildSelectView::HideTimer() {
    appearTime = kHideAfter;
    while (appearTime > 0.0f) {
        co_await TesselEngine::WaitForSeconds{kHideStep};
        appearTime -= kHideStep;
    }
    m_TimerRunning = false;
    FadeBar();
}

void BuildSelectView::FadeBar() {
    auto* s = m_Scroll.get();
    auto* bar = s ? s->verticalScrollbar() : nullptr;
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    if (!bar || !tm) {
        SetBarAlpha(0.0f);
        return;
    }
    m_Fade = tm->CreateSequence();
    bool first = true;
    for (auto* img : bar->gameObject()->GetComponentsInChildren<TesselEngine::Image>(true)) {
        TesselEngine::ObjectRef<TesselEngine::Image> ref(img);
        auto fade = tm->To([ref] { return ref.get() ? ref.get()->color().a : 0.0f; },
                           [ref](float a) {
                               if (auto* i = ref.get()) {
                                   auto c = i->color();
                                   c.a = a;
                                   i->SetColor(c);
                               }
                           },
                           0.0f, 2.0f);
        if (first)
            m_Fade.Append(fade);
        else
            m_Fade.Join(fade);
        first = false;
    }
}
