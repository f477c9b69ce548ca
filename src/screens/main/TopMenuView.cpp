/*
 * Looks up the menu's parts, routes button handlers to them, and folds or unfolds the list by
 * tweening the sizes of the background and the scroll area. Unfolding hides the Down button at
 * once, while folding brings it back only when the scroll area has finished shrinking. Both
 * directions go through TweenSize, which sets the size directly when no tween manager exists.
 */
#include "screens/main/TopMenuView.h"

#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/main/TopMenuControl.h"
#include "uikit/view/ViewWidgets.h"

void TopMenuView::onViewAwake() {
    SetViewControl(std::make_unique<TopMenuControl>(this));
    rect_Background = FindWidget<TesselEngine::RectTransform>("BG/Background");
    rect_Down = FindWidget<TesselEngine::RectTransform>("BG/Background/Down");
    rect_Scroll = FindWidget<TesselEngine::RectTransform>("BG/Background/Scroll");
    rect_Grid = FindWidget<TesselEngine::RectTransform>("BG/Background/Scroll/Grid");
    btn_Backpack = FindWidget<TesselEngine::Button>("BG/Background/Backpack");
    btn_Setting = FindWidget<TesselEngine::Button>("BG/Background/Scroll/Grid/Setting");
    btn_Skill = FindWidget<TesselEngine::Button>("BG/Background/Scroll/Grid/Skill");
    btn_Up = FindWidget<TesselEngine::Button>("BG/Background/Scroll/Grid/Up");
    btn_Down = FindWidget<TesselEngine::Button>("BG/Background/Down");
    // The view's own handlers come first: an entry of the list also folds it.
    ButtonAddAction(ButtonType::Down, [this] { DownClickAction(); });
    // Up, Setting and Skill share the folding handler; Backpack lies outside the list and does not
    // fold it.
    ButtonAddAction(ButtonType::Up, [this] { UpClickAction(); });
    ButtonAddAction(ButtonType::Setting, [this] { UpClickAction(); });
    ButtonAddAction(ButtonType::Skill, [this] { UpClickAction(); });
}

void TopMenuView::ButtonAddAction(ButtonType type, std::function<void()> action) {
    TesselEngine::ObjectRef<TesselEngine::Button>* b = nullptr;
    switch (type) {
        case ButtonType::Backpack: b = &btn_Backpack; break;
        case ButtonType::Setting: b = &btn_Setting; break;
        case ButtonType::Skill: b = &btn_Skill; break;
        case ButtonType::Up: b = &btn_Up; break;
        case ButtonType::Down: b = &btn_Down; break;
    }
    // Covers both a type the switch does not know and a button the template lacks; the action is
    // dropped after logging.
    if (!b || !b->get()) {
        std::string e = ViewWidgets::kButtonError;
        // Both placeholders must be present in the text: find would otherwise return npos, and
        // replace throws on that.
        e.replace(e.find("{0}"), 3, gameObject()->name());
        e.replace(e.find("{1}"), 3, ViewWidgets::kHandlerText);
        TesselEngine::Debug::LogError(e);
        return;
    }
    b->get()->onClick.AddListener(std::move(action));
}

void TopMenuView::TweenSize(const Rect& rect, TesselEngine::Vector2 to, std::function<void()> done) {
    TesselEngine::RectTransform* r = rect.get();
    TesselEngine::TweenManager* tweens = TesselEngine::TweenManager::Current();
    if (!r) return;
    // The end state and the callback still happen without a tween manager, so folding does not
    // leave the Down button hidden.
    if (!tweens) {
        r->SetSizeDelta(to);
        if (done) done();
        return;
    }
    // The tween's callbacks run after this call has returned, so they hold their own reference and
    // test it on each step instead of keeping the caller's.
    Rect keep = rect;
    auto t = tweens->To([keep] { return keep.get() ? keep.get()->sizeDelta() : glm::vec2(0.0f); },
                        [keep](glm::vec2 v) {
                            if (auto* k = keep.get()) k->SetSizeDelta(v);
                        },
                        glm::vec2(to), 0.5f)
                 .SetEase(TesselEngine::Ease::OutQuart)
                 .SetTarget(r, r->Watch());
    if (done) t.OnComplete(std::move(done));
}

void TopMenuView::DownClickAction() {
    auto* grid = rect_Grid.get();
    auto* scroll = rect_Scroll.get();
    if (!grid || !scroll) return;
    const float h = grid->sizeDelta().y;
    const float s = scroll->anchoredPosition().y;
    if (auto* d = btn_Down.get()) d->gameObject()->SetActive(false);
    // The background must cover the list and the space above it. With a grid height of 300 and the
    // scroll area at y = -100, it grows to 300 - (-100) = 400, while the scroll area itself grows
    // to 300.
    TweenSize(rect_Background, {100.0f, h - s}, nullptr);
    TweenSize(rect_Scroll, {100.0f, h}, nullptr);
}

void TopMenuView::UpClickAction() {
    auto* down = rect_Down.get();
    if (!down) return;
    const float d = down->anchoredPosition().y;
    // Shrinks the background to where the Down button sits: at y = -120 the height becomes 120.
    TweenSize(rect_Background, {100.0f, -d}, nullptr);
    TesselEngine::ObjectRef<TesselEngine::Button> btn = btn_Down;
    // The callback holds a reference of its own, since the button may be gone by the time the
    // tween ends.
    TweenSize(rect_Scroll, {100.0f, 0.0f}, [btn] {
        if (auto* b = btn.get()) b->gameObject()->SetActive(true);
    });
}
