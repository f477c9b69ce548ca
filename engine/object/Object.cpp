/*
 * Gives objects their identity and runs the common side of destroying, instantiating and visiting
 * them. DestroyImmediate calls the virtual DestroyNow, Bury parks destroyed objects in a
 * graveyard, and FlushDestroyed frees them once no destruction is in progress. The Instantiate
 * overloads build or clone a detached tree, rename it and pass it to GameObject::Adopt.
 */
#include "engine/object/Object.h"

#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCollection.h"
#include "engine/object/Template.h"
#include "engine/object/TemplateBuilder.h"

namespace TesselEngine {
namespace {

int g_destroyDepth = 0;

std::vector<std::unique_ptr<Object>>& graveyard() {
    static std::vector<std::unique_ptr<Object>> g;
    return g;
}

// Counts up from 1 in order of construction; a copied object draws a new number too.
int nextInstanceId() {
    static int next = 0;
    return ++next;
}

// Null for a detached object; Destroy then has no frame end to wait for and destroys at once.
Engine* engineOf(Object* obj) {
    if (auto* g = dynamic_cast<GameObject*>(obj)) return g->scene() ? g->scene()->engine() : nullptr;
    if (auto* c = dynamic_cast<Component*>(obj)) return c->engine();
    return nullptr;
}

// `go` is shared by the whole recursion: once `visit` returns false, each level leaves its loops.
// Components are read by index and the count is asked again each time, so one added by `visit`
// does not upset the loop.
void visitTree(GameObject& g, bool includeInactive, const std::function<bool(Component&)>& visit, bool& go) {
    if (!includeInactive && !g.activeInHierarchy()) return;
    for (size_t i = 0; go && i < g.componentCount(); ++i) {
        Component* c = g.GetComponentAt(i);
        if (!c->destroying()) go = visit(*c);
    }
    Transform* t = g.transform();
    for (int i = 0; go && i < t->childCount(); ++i)
        visitTree(*t->GetChild(i)->gameObject(), includeInactive, visit, go);
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)), instanceId_(nextInstanceId()) {}

Object::Object(const Object& other) : name_(other.name_), instanceId_(nextInstanceId()) {}

Object::~Object() {
    life_.Kill();
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    Engine* e = engineOf(obj);
    if (!e) {
        DestroyImmediate(obj);
        return;
    }
    e->ScheduleDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    // Counts nesting: a callback that destroys another object reaches depth 2, and its return to 1
    // leaves the flush to the outer call.
    ++g_destroyDepth;
    obj->DestroyNow();
    // Memory of destroyed objects outlives the call while callbacks or a frame may still be
    // running code of theirs; it is released once neither is.
    if (--g_destroyDepth == 0 && !Engine::AnyFrameRunning()) FlushDestroyed();
}

void Object::Bury(std::unique_ptr<Object> obj) {
    if (obj) graveyard().push_back(std::move(obj));
}

void Object::FlushDestroyed() {
    if (g_destroyDepth > 0) return;
    // Destructors may bury further objects, so the list is moved to a local before it is freed,
    // and the loop repeats until nothing new has arrived.
    while (!graveyard().empty()) {
        auto dead = std::move(graveyard());
        graveyard().clear();
        dead.clear();
    }
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    GameObject* g = dynamic_cast<GameObject*>(obj);
    if (!g)
        if (auto* c = dynamic_cast<Component*>(obj)) g = c->gameObject();
    // A component stands for its object; a detached object has no scene, and so no engine to ask.
    if (!g || !g->scene()) {
        Debug::LogWarning("DontDestroyOnLoad needs an object in a scene");
        return;
    }
    g->scene()->engine()->scenes().KeepOnLoad(g);
}

GameObject* Object::Instantiate(const std::shared_ptr<const Template>& tpl, Transform* parent) {
    if (!tpl) {
        Debug::LogError("Instantiate: the template is null");
        return nullptr;
    }
    auto tree = TemplateBuilder::Build(*tpl);
    if (!tree) return nullptr;
    // Renamed before Adopt, so Awake already sees the clone's name.
    tree->SetName(tree->name() + "(Clone)");
    return GameObject::Adopt(std::move(tree), parent, nullptr, {});
}

GameObject* Object::Instantiate(const std::shared_ptr<const Template>& tpl, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    if (!tpl) {
        Debug::LogError("Instantiate: the template is null");
        return nullptr;
    }
    auto tree = TemplateBuilder::Build(*tpl);
    if (!tree) return nullptr;
    tree->SetName(tree->name() + "(Clone)");
    GameObject::Placement p;
    p.set = true;
    p.world = true;
    p.position = position;
    p.rotation = rotation;
    return GameObject::Adopt(std::move(tree), parent, nullptr, p);
}

GameObject* Object::Instantiate(std::string_view templatePath, Transform* parent) {
    auto tpl = Template::Load(templatePath);
    if (!tpl) return nullptr;
    return Instantiate(tpl, parent);
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent) {
    if (!original.IsAlive()) {
        Debug::LogError("Instantiate: the original object is destroyed");
        return nullptr;
    }
    auto tree = TemplateBuilder::Clone(original);
    if (!tree) return nullptr;
    tree->SetName(original.name() + "(Clone)");
    GameObject::Placement p;
    // Without a parent the original's world place is copied. With one, `set` stays false and Adopt
    // leaves the clone's local values alone, now relative to the new parent.
    if (!parent) {
        p.set = true;
        p.world = true;
        p.position = original.transform()->position();
        p.rotation = original.transform()->rotation();
    }
    return GameObject::Adopt(std::move(tree), parent, nullptr, p);
}

void Object::VisitLoadedComponents(bool includeInactive, const std::function<bool(Component&)>& visit) {
    Engine* e = Engine::Current();
    if (!e || !visit) return;
    bool go = true;
    for (Scene* s : e->scenes().allLoaded()) {
        for (GameObject* root : s->GetRootGameObjects()) {
            visitTree(*root, includeInactive, visit, go);
            if (!go) return;
        }
    }
}

}  // namespace TesselEngine
