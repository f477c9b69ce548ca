/*
 * Moves or scales a view's animated part when the view enters or leaves the screen. Both
 * directions choose the motion from m_UIAnim and take the travel distance from the UI size. The
 * running tween is kept in the ViewClass, where StopAnimations or a later leave can kill it. A
 * view with nothing to animate skips the tween and goes straight to its completion step.
 */
#include "uikit/view/UIAnimManager.h"

#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/tween/TransformTweens.h"
#include "uikit/view/UIManager.h"
#include "uikit/view/ViewClass.h"

using TesselEngine::Ease;
using TesselEngine::GameObject;
using TesselEngine::Tween;
using TesselEngine::Vector3;

namespace {

// The part to animate; null when the view animates nothing.
TesselEngine::Transform* AnimatedPart(ViewClass* vc) {
    // UIAT_None is a normal choice and passes silently; an animation without a part is logged.
    if (!vc || vc->m_UIAnim == UIAnimType::UIAT_None) return nullptr;
    GameObject* go = vc->UIAnimGo();
    if (!go) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Warning,
                                       "UIAnimManager {0} has an animation but no part to move; it shows without one",
                                       vc->gameObject() ? vc->gameObject()->name() : std::string("?"));
        return nullptr;
    }
    return go->transform();
}

}  // namespace

void UIAnimManager::StopAnimations(ViewClass* viewclass) {
    if (!viewclass) return;
    viewclass->m_LeaveTween.Kill(false);
    viewclass->m_EnterTween.Kill(false);
    // Empty handles replace the killed ones, so the view keeps no link to a finished tween.
    viewclass->m_LeaveTween = Tween();
    viewclass->m_EnterTween = Tween();
}

void UIAnimManager::PlayAnimInScreen(ViewClass* viewclass, float palyTime) {
    if (!viewclass) return;
    TesselEngine::Transform* p = AnimatedPart(viewclass);
    if (!p) {
        if (m_UIManager) m_UIManager->DelayOnShowComplete(viewclass);
        return;
    }
    // Without a UI manager a 1080 by 1920 screen is assumed.
    const TesselEngine::Vector2 size = m_UIManager ? m_UIManager->UISize() : TesselEngine::Vector2(1080.0f, 1920.0f);
    const float W = size.x, H = size.y;
    // The part's current position is the target of the animation, so its placement must be reset
    // before this call. Called in mid-movement, it would take the halfway point as the resting
    // place.
    const Vector3 pos = p->localPosition();
    Tween t;
    switch (viewclass->m_UIAnim) {
        case UIAnimType::UIAT_Left:
            // With a width of 1080 and a target x of 0, the part jumps to -1080 and slides back to
            // 0 in palyTime seconds.
            p->SetLocalPosition({-W, pos.y, pos.z});
            t = TesselEngine::DOLocalMoveX(*p, pos.x, palyTime);
            break;
        case UIAnimType::UIAT_Right:
            p->SetLocalPosition({W, pos.y, pos.z});
            t = TesselEngine::DOLocalMoveX(*p, pos.x, palyTime);
            break;
        case UIAnimType::UIAT_Center: {
            // The target scale has to be read before the part is shrunk to zero.
            const Vector3 scale = p->localScale();
            p->SetLocalScale(Vector3(0.0f));
            t = TesselEngine::DOScale(*p, scale, palyTime);
            break;
        }
        case UIAnimType::UIAT_Top:
            p->SetLocalPosition({pos.x, H, pos.z});
            t = TesselEngine::DOLocalMoveY(*p, pos.y, palyTime);
            break;
        case UIAnimType::UIAT_Bottom:
            p->SetLocalPosition({pos.x, -H, pos.z});
            t = TesselEngine::DOLocalMoveY(*p, pos.y, palyTime);
            break;
        default:
            if (m_UIManager) m_UIManager->DelayOnShowComplete(viewclass);
            return;
    }
    // The view may be destroyed before the tween ends; the callback therefore holds a reference it
    // can test rather than the bare pointer.
    TesselEngine::ObjectRef<ViewClass> ref(viewclass);
    // OutBack runs slightly past the target and settles back.
    t.SetEase(Ease::OutBack).OnComplete([ref] {
        if (ViewClass* vc = ref.get()) vc->DelayShowComplete();
    });
    viewclass->m_EnterTween = t;
}

void UIAnimManager::PlayAnimOutScreen(GameObject* view, std::function<void()> onComplete, float palyTime) {
    if (!view) return;
    auto* vc = view->GetComponent<ViewClass>();
    // On this path, as for a null view, onComplete is not run, so a caller must not count on it
    // without a ViewClass.
    if (!vc) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                       "UIAnimManager {0} PlayAnim Filled,Check is have ViewClass components",
                                       view->name());
        return;
    }
    PlayAnimOutScreen(vc, std::move(onComplete), palyTime);
}

void UIAnimManager::PlayAnimOutScreen(ViewClass* viewclass, std::function<void()> onComplete, float palyTime) {
    if (!viewclass) return;
    // An enter animation still running would fight the leave for the same part.
    viewclass->m_EnterTween.Kill(false);
    viewclass->m_EnterTween = Tween();
    TesselEngine::Transform* p = AnimatedPart(viewclass);
    if (!p) {
        // Runs inside this call, so the caller's completion code may finish before
        // PlayAnimOutScreen returns.
        if (onComplete) onComplete();
        return;
    }
    const TesselEngine::Vector2 size = m_UIManager ? m_UIManager->UISize() : TesselEngine::Vector2(1080.0f, 1920.0f);
    const float W = size.x, H = size.y;
    Tween t;
    switch (viewclass->m_UIAnim) {
        case UIAnimType::UIAT_Left:
            // The part stays where the leave ends, off screen or at scale zero for UIAT_Center. It
            // needs a placement reset before the next enter, which would otherwise read that state
            // as its target.
            t = TesselEngine::DOLocalMoveX(*p, -W, palyTime);
            break;
        case UIAnimType::UIAT_Right:
            t = TesselEngine::DOLocalMoveX(*p, W, palyTime);
            break;
        case UIAnimType::UIAT_Center:
            t = TesselEngine::DOScale(*p, Vector3(0.0f), palyTime);
            break;
        case UIAnimType::UIAT_Top:
            t = TesselEngine::DOLocalMoveY(*p, H, palyTime);
            break;
        case UIAnimType::UIAT_Bottom:
            t = TesselEngine::DOLocalMoveY(*p, -H, palyTime);
            break;
        default:
            if (onComplete) onComplete();
            return;
    }
    // A previous leave that has not ended gives way to this one (its end is dropped).
    viewclass->m_LeaveTween.Kill(false);
    // Attached only to the new tween, after the old one is killed.
    if (onComplete) t.OnComplete(std::move(onComplete));
    viewclass->m_LeaveTween = t;
}
