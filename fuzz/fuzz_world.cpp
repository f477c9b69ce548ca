// World components from arbitrary templates: building them, then cameras, rays, contacts,
// paths, animators and dig models over whatever came out must never crash or hang.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/world/BezierPath.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/base/Debug.h"
#include "engine/world/DigModel.h"
#include "engine/loop/Engine.h"
#include "engine/world/FracturedChunk.h"
#include "engine/object/GameObject.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Material.h"
#include "engine/world/Physics.h"
#include "engine/object/Template.h"
#include "engine/world/WorldComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TesselEngine;
    // Runs once per process, before any template is built: the types and the name of layer 10 are
    // kept for all later inputs.
    static bool init = [] {
        Debug::SetConsoleEnabled(false);
        WorldComponents::RegisterAll();
        LayerMask::SetLayerName(10, "CompObj");
        return true;
    }();
    (void)init;
    auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    // Both parsers read the same document as the template does. They must come first, because the
    // template takes the document by move and nothing may rely on its content afterwards.
    AnimatorController::FromJson(json, "Fuzz");
    Material::FromJson(json, "Fuzz");
    Engine engine;
    GameObject* root = Object::Instantiate(Template::FromJson("Fuzz/World", std::move(json)));
    if (!root) return 0;
    // Three frames, 0.09 seconds in all. A component from the template may destroy the root while
    // it runs, so the root is checked after each step, before the code below uses the pointer.
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step(0.03f);
        if (!root->IsAlive()) return 0;
    }
    for (Camera* cam : root->GetComponentsInChildren<Camera>(true)) {
        // Projects a screen point out and back; the results are dropped, since only a crash or a
        // hang counts here.
        const Vector3 w = cam->ScreenToWorldPoint(Vector3(10, 20, 5));
        cam->WorldToScreenPoint(w);
        RaycastHit hit;
        Physics::RaycastFromScreen(*cam, Vector2(100, 100), hit);
        cam->GatherDrawItems();
    }
    RaycastHit hit;
    // The direction is not unit length (about 1.02), so the cast also meets an unnormalised ray.
    Physics::Raycast(Ray(Vector3(0, 0, -100), Vector3(0.1f, 0.2f, 1)), hit);
    Physics::RaycastAll(Ray(Vector3(-50, 0, 0), Vector3(1, 0, 0)), 100.0f, LayerMask::Everything());
    Physics::OverlapSphere(Vector3(0), 5.0f);
    for (BezierPath* p : root->GetComponentsInChildren<BezierPath>(true)) {
        // The sample point scales with the path: length 12 is sampled at 6, length 0 at 0.
        const float len = p->length();
        p->GetPointAtDistance(len * 0.5f, EndOfPathInstruction::Loop);
        p->GetRotationAtTime(0.3f);
        p->GetClosestDistanceAlongPath(Vector3(1, 2, 3));
    }
    for (Animator* a : root->GetComponentsInChildren<Animator>(true)) {
        // The template need not define these parameter names, so unknown ones are exercised as
        // well.
        a->SetTrigger("Hit");
        a->SetInteger("StatuId", 1);
        a->Step(0.5f);
        a->GetCurrentAnimatorStateInfo();
    }
    for (Animation* a : root->GetComponentsInChildren<Animation>(true)) {
        a->Play();
        a->Step(0.5f);
    }
    for (DigModel* d : root->GetComponentsInChildren<DigModel>(true)) {
        // A model may have no start chunk; the search is then skipped, but hiding chunk 0 is still
        // tried.
        if (FracturedChunk* s = d->startChunk()) d->BreadthFirst(*s);
        d->HideChunk(0);
        d->shownChunkCount();
    }
    engine.Step(0.03f);
    return 0;
}
