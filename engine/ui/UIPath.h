#pragma once
// Object references in UI templates are paths relative to the component's own object:
// "Fill Area/Fill" below it, "" the object itself, "../Scrollbar" a sibling ("../" goes up
// one level each time).
#include <string_view>

namespace TesselEngine {

class GameObject;

class UIPath {
public:
    // Null when a step leaves the tree or names no child.
    static GameObject* Resolve(GameObject* from, std::string_view path);
    // The component of type T at the path, or null.
    template <typename T>
    static T* ResolveComponent(GameObject* from, std::string_view path);
};

} // namespace TesselEngine

#include "engine/object/GameObject.h"

namespace TesselEngine {

template <typename T>
T* UIPath::ResolveComponent(GameObject* from, std::string_view path) {
    GameObject* g = Resolve(from, path);
    return g ? g->GetComponent<T>() : nullptr;
}

} // namespace TesselEngine

namespace TesselEngine {

class RectTransform;

// The RectTransform at a path relative to `from`, or null.
RectTransform* ResolveRectTransform(GameObject* from, std::string_view path);

} // namespace TesselEngine
