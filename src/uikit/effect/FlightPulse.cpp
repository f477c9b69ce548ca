#include "uikit/effect/FlightPulse.h"

#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"

void FlightPulse::Pulse(TesselEngine::Transform& t) {
    TesselEngine::ObjectRef<TesselEngine::Transform> ref(&t);
    TesselEngine::DOScale(t, TesselEngine::Vector3(1.2f, 1.2f, 1.0f), kPulseTime).OnComplete([ref] {
        if (auto* tr = ref.get()) tr->SetLocalScale(TesselEngine::Vector3(1.0f));
    });
}
