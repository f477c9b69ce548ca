/*
 * Enters the engine's component types in ComponentRegistry, each under a string that matches its
 * class name.
 */
#include "engine/WorldComponents.h"

#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/BezierPath.h"
#include "engine/BoxCollider.h"
#include "engine/DigModel.h"
#include "engine/FracturedChunk.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/MeshCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/SphereCollider.h"
#include "engine/SpriteRenderer.h"

namespace TesselEngine {

// The template argument and the string beside it are independent, so the compiler will not notice
// a mismatch between them. A new type needs its header included above and one line here with its
// name spelled as the class is.
void WorldComponents::RegisterAll() {
    ComponentRegistry::Register<Camera>("Camera");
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

} // namespace TesselEngine
