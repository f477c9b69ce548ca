/*
 * Steps a scroll bar forward on a one-second routine and keeps the position in value, which
 * outlives a restart of the routine. InitInfo and OnEndDrag both stop the running routine before
 * StartMoving makes a new one, so no two routines add to value at once. OnBeginDrag and OnDisable
 * stop it without starting another. If FindParts has found no bar, the routine still counts but
 * nothing is drawn.
 */
#include "screens/side/LeftBannerMove.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using TesselEngine::GameObject;

void LeftBannerMove::Start() {
    FindParts();
}

void LeftBannerMove::OnDisable() {
    StopAllCoroutines();
    enumerator_Banner = {};
}

void LeftBannerMove::FindParts() {
    if (!scrollRect_Banner) scrollRect_Banner = GetComponent<TesselEngine::ScrollRect>();
    if (sb_Banner) return;
    TesselEngine::Transform* parent = transform()->parent();
    if (!parent) return;
    if (GameObject* bar = parent->gameObject()->FindChild("Scrollbar"))
        sb_Banner = bar->GetComponent<TesselEngine::Scrollbar>();
}

void LeftBannerMove::InitInfo(int count_) {
    count = count_;
    // InitInfo can be called before Start, so the parts are looked up here too; those already
    // found are kept.
    FindParts();
    if (TesselEngine::Scrollbar* bar = sb_Banner.get()) bar->SetNumberOfSteps(count);
    if (enumerator_Banner) StopCoroutine(enumerator_Banner);
    enumerator_Banner = {};
    StartMoving();
}

void LeftBannerMove::StartMoving() {
    // A single picture has nowhere to go, and no picture no step length.
    if (count <= 1 || !gameObject()->activeInHierarchy()) return;
    enumerator_Banner = StartCoroutine(Banner_IE(count), "Banner_IE");
}

bool LeftBannerMove::IsMoving() const {
    const TesselEngine::RoutineScheduler* s = TesselEngine::RoutineScheduler::Current();
    return enumerator_Banner && s && s->IsRunning(enumerator_Banner);
}

TesselEngine::Routine LeftBannerMove::Banner_IE(int n) {
    // With four pictures a step is 0.025: forty steps take the bar from 0 to 1, and the next gives
    // 1.025 and wraps to 0.
    const float step = 0.1f / static_cast<float>(n);
    co_await TesselEngine::WaitForSeconds{1.0f};
    while (true) {
        value += step;
        if (TesselEngine::Scrollbar* bar = sb_Banner.get()) bar->SetValue(value);
        // Past the last picture (the float sum of the steps may overshoot 1 by a hair: that is 1).
        if (value > 1.0f + 1e-4f) {
            value = 0.0f;
            if (TesselEngine::Scrollbar* bar = sb_Banner.get()) bar->SetValue(0.0f);
        }
        co_await TesselEngine::WaitForSeconds{1.0f};
    }
}

void LeftBannerMove::OnBeginDrag(TesselEngine::PointerEventData&) {
    if (enumerator_Banner) StopCoroutine(enumerator_Banner);
    enumerator_Banner = {};
    if (TesselEngine::Scrollbar* bar = sb_Banner.get()) bar->SetNumberOfSteps(1);
}

void LeftBannerMove::OnEndDrag(TesselEngine::PointerEventData&) {
    if (TesselEngine::Scrollbar* bar = sb_Banner.get()) {
        // The steps come back before the value is read, so the stepping goes on from the snapped
        // position and not from where the drag let go.
        bar->SetNumberOfSteps(count);
        value = bar->value();
    }
    if (enumerator_Banner) StopCoroutine(enumerator_Banner);
    enumerator_Banner = {};
    StartMoving();
}
