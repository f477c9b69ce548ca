/*
 * Binds each world component class to the string under which the ComponentRegistry knows it, in a
 * single pass that keeps no state of its own.
 */
#include "engine/world/WorldComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/world/BezierPath.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraUiSlot.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/world/DigModel.h"
#include "engine/world/FracturedChunk.h"
#include "engine/world/MeshCollider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SphereCollider.h"
#include "engine/world/SpriteRenderer.h"

namespace TesselEngine {

// The class is the template argument and the name a separate string, so the two are matched only
// by hand: a new component needs its include and a line here, and changing a string breaks
// templates that spell the old one.
void WorldComponents::RegisterAll() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<CameraUiSlot>("CameraUiSlot");
    ComponentRegistry::Register<BezierPath>("BezierPath");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<DigModel>("DigModel");
    ComponentRegistry::Register<FracturedChunk>("FracturedChunk");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
}

}  // namespace TesselEngine
