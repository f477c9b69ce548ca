/*
 * Runs the banner as two states told apart by IsShowing. From hidden, SetShow slides the banner
 * in, and the end of the slide pops the number up and starts an endless glow; while it is showing,
 * SetShow swaps the text with a punch instead. Both paths start a new HideAfter routine, which
 * ends in SetHide.
 */
#include "screens/main/NewsTipView.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/view/UIManager.h"

namespace Nq::Game::UI {

void NewsTipView::Awake() { Find(); }

void NewsTipView::Find() {
    if (m_found) return;
    m_found = true;
    TipInfoTf = FindWidgetObject("AnimGO/TipInfo");
    Txt_AddNum = FindWidget<TesselEngine::Text>("AnimGO/TipInfo/Txt_AddNum");
    Img_ResIcon = FindWidget<TesselEngine::Image>("AnimGO/TipInfo/Img_ResIcon");
    Img_guang = FindWidget<TesselEngine::Image>("AnimGO/TipInfo/Img_guang");
    NewTipRectTf = gameObject()->GetComponent<TesselEngine::RectTransform>();
}

std::string NewsTipView::ShownText() const {
    // Right after a slide-in starts this is still the previous text, because the new label is
    // written when the slide completes.
    auto* t = Txt_AddNum.get();
    return t ? t->text() : std::string();
}

void NewsTipView::SetShow(int num, float showTime) {
    Find();
    TesselEngine::TweenManager* tweens = TesselEngine::TweenManager::Current();
    const std::string label = "+" + std::to_string(num);
    TesselEngine::Text* text = Txt_AddNum.get();
    if (IsShowing) {
        // 1.
        if (textAnimTw.IsActive()) {
            // A scale tween stopped midway leaves the text at an in-between size, so it is put
            // back to 1 before the punch starts from it.
            textAnimTw.Kill(false);
            if (text) text->transform()->SetLocalScale(TesselEngine::Vector3(1.0f));
        }
        if (text) {
            text->SetText(label);
            textAnimTw = TesselEngine::DOPunchScale(*text->transform(), {1.2f, 1.4f, 1.0f}, 0.5f, 2, 0.5f);
        }
        // Without this the earlier countdown would hide the new number early: with 2 s each, a
        // second number after 1.5 s keeps the banner until 3.5 s.
        StopCoroutine(m_hide);
    } else {
        gameObject()->SetActive(true);
        IsShowing = true;
        // Scale 0 hides the old number during the slide; the completion handler restores the size.
        if (text) text->transform()->SetLocalScale(TesselEngine::Vector3(0.0f));
        // Half the UI width puts the start at the right; the fallback of 540 equals a width of
        // 1080.
        const float halfWidth = UIManager::Instance() ? UIManager::Instance()->UISize().x * 0.5f : 540.0f;
        TesselEngine::Transform* tf = transform();
        TesselEngine::Vector3 start = tf->localPosition();
        start.x = halfWidth;
        tf->SetLocalPosition(start);
        moveAnimTw = TesselEngine::DOLocalMoveX(*tf, 0.0f, 0.5f).SetEase(TesselEngine::Ease::OutBack);
        TesselEngine::ObjectRef<TesselEngine::Text> textRef = Txt_AddNum;
        TesselEngine::ObjectRef<TesselEngine::Image> glow = Img_guang;
        moveAnimTw.OnComplete([this, textRef, glow, label, tweens] {
            if (auto* t = textRef.get()) {
                t->SetText(label);
                t->transform()->SetLocalScale({1.8f, 2.0f, 1.0f});
                textAnimTw = TesselEngine::DOScale(*t->transform(), 1.0f, 0.5f);
            }
            // Ends an earlier glow first, so that two loops do not write the same colour.
            guangAnimTw.Kill(false);
            if (auto* g = glow.get(); g && tweens) {
                g->SetColor(TesselEngine::Color(1.0f, 1.0f, 1.0f, 1.0f));
                // Alpha goes from 1 to 0 and back, 0.5 s each way. With -1 loops it does not end
                // by itself, so SetHide has to kill it.
                guangAnimTw = tweens
                                  ->ToAlpha([glow] { return glow.get() ? glm::vec4(glow.get()->color()) : glm::vec4(1.0f); },
                                            [glow](glm::vec4 c) {
                                                if (auto* gg = glow.get()) gg->SetColor(TesselEngine::Color(c.r, c.g, c.b, c.a));
                                            },
                                            0.0f, 0.5f)
                                  .SetLoops(-1, TesselEngine::LoopType::Yoyo)
                                  .SetTarget(g, g->Watch());
            }
        });
    }
    m_hide = StartCoroutine(HideAfter(showTime));
}

TesselEngine::Routine NewsTipView::HideAfter(float seconds) {
    co_await TesselEngine::WaitForSeconds{seconds};
    SetHide();
}

void NewsTipView::SetHide() {
    guangAnimTw.Kill(false);
    // Makes the next SetShow take the slide-in path again.
    IsShowing = false;
    gameObject()->SetActive(false);
}

}  // namespace Nq::Game::UI
