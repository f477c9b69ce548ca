/*
 * Holds the busy check, the coroutine start and the path step that the vehicles build on. A caller
 * asks Refused, then passes its routine to Begin, and the routine advances distanceTravelled
 * before each StepAlong.
 */
#include "ants/vehicle/VehicleMotion.h"

#include "ants/vehicle/VehicleFacing.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Nq::Game {

using namespace TesselEngine;

namespace {
constexpr const char* kBusyWarning = "正在播放动画中，请等待动画结束";

BezierPath* PathOn(Transform* root, const char* child) {
    Transform* t = root ? root->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<BezierPath>() : nullptr;
}
}  // namespace

void VehicleMotion::FindPaths() {
    if (!fromPathCreator) fromPathCreator = PathOn(transform(), "From");
    if (!toPathCreator) toPathCreator = PathOn(transform(), "To");
    endOfPathInstruction = EndOfPathInstruction::Stop;
}

bool VehicleMotion::Refused() const {
    if (!isPlaying) return false;
    Debug::LogWarning(kBusyWarning);
    return true;
}

// The flag goes up before the start, so that a routine which clears it is not overruled
// afterwards. An empty handle means nothing was started.
void VehicleMotion::Begin(Routine routine) {
    if (enumerator_Play) StopCoroutine(enumerator_Play);
    isPlaying = true;
    enumerator_Play = StartCoroutine(std::move(routine));
    if (!enumerator_Play) isPlaying = false;
}

// The tweens last exactly one frame's time and run linearly, so steps join at an even pace: at
// speed 10 and a dt of 0.02, 0.2 units.
void VehicleMotion::StepAlong(GameObject* vehicle, BezierPath* path, float dt) {
    if (!vehicle || !path) return;
    Transform& t = *vehicle->transform();
    DOMove(t, path->GetPointAtDistance(distanceTravelled, endOfPathInstruction), dt).SetEase(Ease::Linear);
    DORotate(t, VehicleFacing(path->GetDirectionAtDistance(distanceTravelled, endOfPathInstruction)), dt)
        .SetEase(Ease::Linear);
}

}  // namespace Nq::Game
