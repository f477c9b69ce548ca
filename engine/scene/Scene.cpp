/*
 * Owns a scene's root objects and handles lookup, counting and teardown. The roots hold the
 * scene's trees, so counting recurses from them through the transforms. Teardown destroys the
 * roots in rounds, then detaches and hands over what is left.
 */
#include "engine/scene/Scene.h"

#include "engine/object/GameObject.h"

namespace TesselEngine {
namespace {

size_t countTree(const GameObject& g) {
    size_t n = 1;
    const Transform* t = g.transform();
    for (int i = 0; i < t->childCount(); ++i) n += countTree(*t->GetChild(i)->gameObject());
    return n;
}

}  // namespace

Scene::Scene(Engine* engine, std::string name, int handle) : engine_(engine), name_(std::move(name)), handle_(handle) {}

Scene::~Scene() {
    // Normally emptied by DestroyAllRoots; dropping the rest releases it without callbacks.
    roots_.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

size_t Scene::CountObjects() const {
    size_t n = 0;
    for (auto& r : roots_) n += countTree(*r);
    return n;
}

void Scene::DestroyAllRoots() {
    // Destruction callbacks may create new roots here; a few rounds catch those.
    for (int round = 0; round < 8 && !roots_.empty(); ++round) {
        // Destroying one root may destroy others or change roots_, so the loop walks a copy and
        // checks each watch before using the pointer. Newest roots go first.
        std::vector<std::pair<GameObject*, LifeWatch>> snapshot;
        for (auto& r : roots_) snapshot.emplace_back(r.get(), r->Watch());
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
            if (it->second.Alive()) Object::DestroyImmediate(it->first);
    }
    loaded_ = false;
    // Roots still here after eight rounds lose their scene pointer, so they don't refer to an
    // unloaded scene.
    for (auto& r : roots_) {
        r->SetSceneRecursive(nullptr);
        Object::Bury(std::move(r));
    }
    roots_.clear();
}

}  // namespace TesselEngine
