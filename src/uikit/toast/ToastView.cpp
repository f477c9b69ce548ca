#include "uikit/toast/ToastView.h"

#include "engine/platform/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "uikit/view/UIManager.h"

void ToastView::Awake() {
    Txt_ToastMessage = FindWidget<TesselEngine::Text>("Txt_ToastMessage");
}

void ToastView::SetShow(const std::string& str, float showTime) {
    if (auto* label = Txt_ToastMessage.get()) label->SetText(str);
    gameObject()->SetActive(true);
    m_rise.Kill(false);
    UIManager* ui = UIManager::Instance();
    // H is the screen's height in the UI's own units, so the toast starts an eighth of the
    // screen below the middle at any window size.
    const int H = static_cast<int>(ui ? ui->UISize().y : static_cast<float>(TesselEngine::Screen::height()));
    const float startY = -static_cast<float>(H / 8);
    if (auto* rt = TesselEngine::RectTransform::From(transform()))
        rt->SetAnchoredPosition({0.0f, startY});
    else
        transform()->SetPosition({0.0f, startY, 0.0f});
    // To the UI's origin: the middle of the screen, where the UI camera's world origin lies.
    const float targetY = ui ? ui->UIOrigin().y : 0.0f;
    m_rise = TesselEngine::DOMoveY(*transform(), targetY, 1.0f);
    StopCoroutine("HideAfter");
    StartCoroutine(HideAfter(showTime), "HideAfter");
}

TesselEngine::Routine ToastView::HideAfter(float seconds) {
    co_await TesselEngine::WaitForSeconds{seconds};
    SetHide();
}

void ToastView::SetHide() {
    if (auto* label = Txt_ToastMessage.get()) label->SetText("");
    m_rise.Kill(false);
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

std::string ToastView::ShownText() const {
    auto* label = Txt_ToastMessage.get();
    return label && gameObject()->activeInHierarchy() ? label->text() : std::string();
}
