#pragma once
// Base of everything that lives in a scene (game objects and their components): a name,
// an instance id and a liveness token that dies when the object is destroyed, so weak
// handles (ObjectRef) and later callbacks (routines, tweens) can tell it is gone.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/LifeToken.h"
#include "engine/base/Math3D.h"

namespace TesselEngine {

class Component;
class GameObject;
class Template;
class Transform;

class Object {
public:
    virtual ~Object();
    Object(Object&&) = delete;
    Object& operator=(const Object&) = delete;
    Object& operator=(Object&&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }

    // False once destruction has completed its callbacks.
    bool IsAlive() const { return life_.Alive(); }
    LifeWatch Watch() const { return life_.Watch(); }

    // Destroys a game object (with its children) or a component at the end of the current
    // frame, or `delay` seconds of game time later. Null and already-destroyed are ignored.
    static void Destroy(Object* obj, float delay = 0.0f);
    // Destroys at once: OnDisable, then OnDestroy; handles turn null before it returns. The
    // memory is released when no frame or destruction is running (else at the frame's end).
    static void DestroyImmediate(Object* obj);
    // Keeps the object's root alive across single-mode scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // New instance of a template, named "<Name>(Clone)", placed under `parent` (or at the
    // root of the current scene). Null or unloadable templates log an error and give null.
    static GameObject* Instantiate(const std::shared_ptr<const Template>& tpl, Transform* parent = nullptr);
    static GameObject* Instantiate(const std::shared_ptr<const Template>& tpl, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    // Loads "Folder/Name" through the template cache first.
    static GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
    // Deep copy of an existing object tree, named "<name>(Clone)". Without a parent the copy
    // keeps the original's world position and rotation. See Component::Clone for components.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    // First component of type T on an object active in hierarchy in any loaded scene.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        VisitLoadedComponents(includeInactive, [&](Component& c) {
            found = dynamic_cast<T*>(&c);
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        VisitLoadedComponents(includeInactive, [&](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
            return true;
        });
        return out;
    }
    // Calls `visit` for each component in the current engine's loaded scenes, depth-first,
    // until it returns false.
    static void VisitLoadedComponents(bool includeInactive, const std::function<bool(Component&)>& visit);

    // Releases the memory of destroyed objects (the engine calls this at the end of a frame).
    static void FlushDestroyed();
    // Keeps a destroyed, detached object's memory until FlushDestroyed (engine internal).
    static void Bury(std::unique_ptr<Object> obj);

protected:
    explicit Object(std::string name = {});
    // A copy is a new object: same name, fresh id and liveness token.
    Object(const Object& other);

    // Performs the destruction; implemented by GameObject and Component.
    virtual void DestroyNow() = 0;
    void KillLife() { life_.Kill(); }

private:
    std::string name_;
    int instanceId_;
    LifeToken life_;
};

}  // namespace TesselEngine
