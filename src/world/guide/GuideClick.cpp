#include "world/guide/GuideClick.h"

#include "engine/loop/Input.h"
#include "engine/object/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Physics.h"
#include "engine/world/RaycastHit.h"

bool GuideClick::Hits(float x, float y) const {
    TesselEngine::Camera* cam = TesselEngine::Camera::main();
    if (!cam) return false;
    // Every layer: the object may sit on the tutorial's highlight layer for the step. Every hit
    // along the ray, not only the nearest: the room's coins lie in front of the room, and while
    // the step's mask is up nothing can collect them, so a nearest-only test would never pass.
    const auto hits = TesselEngine::Physics::RaycastAll(cam->ScreenPointToRay(TesselEngine::Vector2(x, y)),
                                                        TesselEngine::Physics::kInfinity, TesselEngine::Physics::AllLayers());
    for (const TesselEngine::RaycastHit& hit : hits) {
        const TesselEngine::Collider* c = hit.collider();
        if (c && c->gameObject() == gameObject()) return true;
    }
    return false;
}

void GuideClick::Update() {
    using TesselEngine::Input;
    bool down = false, up = false;
    glm::vec3 pos(0.0f);
    if (Input::touchCount() > 0) {
        const TesselEngine::Touch t = Input::GetTouch(0);
        down = t.phase == TesselEngine::TouchPhase::Began;
        up = t.phase == TesselEngine::TouchPhase::Ended;
        pos = glm::vec3(t.position, 0.0f);
    } else {
        down = Input::GetMouseButtonDown(0);
        up = Input::GetMouseButtonUp(0);
        pos = Input::mousePosition();
    }
    if (down) m_pressed = Hits(pos.x, pos.y);
    if (up) {
        const bool was = m_pressed;
        m_pressed = false;
        if (was && Hits(pos.x, pos.y)) ClickEvent.Invoke();
    }
}
