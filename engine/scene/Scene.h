#pragma once
// A loaded scene: a name and the root objects it owns. A Scene pointer is valid while the
// scene is loaded; keep the name or handle across loads.
#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {

class Engine;
class GameObject;

class Scene {
public:
    Scene(Engine* engine, std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    Engine* engine() const { return engine_; }

    size_t rootCount() const { return roots_.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Root by name (first match), active or not.
    GameObject* FindRoot(std::string_view name) const;
    // Number of objects in the scene, children included.
    size_t CountObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneCollection;
    friend class Engine;

    // Destroys every root (with their callbacks) and marks the scene unloaded.
    void DestroyAllRoots();

    Engine* engine_;
    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace TesselEngine
