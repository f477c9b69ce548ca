/*
 * Polls input each frame and gives every new press its own routine, which borrows the pooled
 * effect, shows it at the press and hands it back. The routines are started without a name and
 * share no state, so quick presses overlap instead of cutting each other short.
 */
#include "uikit/effect/ClickEffect.h"

#include "core/res/GameObjectPool.h"
#include "engine/loop/Input.h"
#include "engine/object/GameObject.h"
#include "engine/world/Camera.h"

void ClickEffect::Start() {
    if (auto* g = TesselEngine::GameObject::Find("UIRoot/UICamera")) UICamea = g->GetComponent<TesselEngine::Camera>();
}

void ClickEffect::Update() {
    bool touched = false;
    for (const auto& t : TesselEngine::Input::touches())
        if (t.phase == TesselEngine::TouchPhase::Began) {
            PressAt(t.position);
            touched = true;
        }
    // A mouse that is not also reported as a touch.
    if (!touched && TesselEngine::Input::touchCount() == 0 && TesselEngine::Input::GetMouseButtonDown(0)) {
        // Reached only with no touches at all, so a press reported both ways does not play twice.
        const glm::vec3 m = TesselEngine::Input::mousePosition();
        PressAt({m.x, m.y});
    }
}

void ClickEffect::PressAt(TesselEngine::Vector2 screen) {
    mouseDownPos = {screen.x, screen.y, 0.0f};
    TesselEngine::Vector3 world = mouseDownPos;
    // Without the UI camera the pixel position itself serves as the world position.
    if (auto* cam = UICamea.get()) world = cam->ScreenToWorldPoint(mouseDownPos);
    StartCoroutine(PlayAt(world));
}

TesselEngine::Routine ClickEffect::PlayAt(TesselEngine::Vector3 worldPoint) {
    GameObjectPool* pool = GameObjectPool::Instance();
    TesselEngine::ObjectRef<TesselEngine::GameObject> effect(pool ? pool->GetGo("Prefab/Effect", "ClickEffect")
                                                                  : nullptr);
    if (!effect) co_return;
    effect->transform()->SetParent(transform(), true);
    effect->transform()->SetPosition(worldPoint);
    co_await TesselEngine::WaitForSeconds{kShowTime};
    // The object may have been destroyed during the wait, and the pool is looked up again for the
    // same reason.
    if (TesselEngine::GameObject* g = effect.get())
        if (GameObjectPool* p = GameObjectPool::Instance())
            p->ReleaseGo(PoolObjectType::POT_Effect, "Prefab/Effect", "ClickEffect", g);
}
