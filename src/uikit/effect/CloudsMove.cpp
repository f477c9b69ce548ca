/*
 * Steps the object along world x by speed times the fixed step, so its pace does not depend on the
 * frame rate.
 */
#include "uikit/effect/CloudsMove.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/UiJson.h"

void CloudsMove::Init(float _left, float _right) {
    left = _left;
    right = _right;
    isStart = true;
}

void CloudsMove::FixedUpdate() {
    if (!isStart) return;
    TesselEngine::Vector3 p = transform()->position();
    p.x -= speed * TesselEngine::Time::fixedDeltaTime();
    // The overshoot is dropped: with left -5 and right 5, -5.02 becomes exactly 5.
    if (p.x <= left) p.x = right;
    transform()->SetPosition(p);
}

void CloudsMove::ReadProperties(const nlohmann::json& props) {
    TesselEngine::UiJson::Read(props, "speed", speed);
}
