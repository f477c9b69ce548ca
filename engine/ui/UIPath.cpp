/*
 * Follows a template path by climbing one parent per leading "../" and handing the remainder to
 * FindChild.
 */
#include "engine/ui/UIPath.h"

#include "engine/object/GameObject.h"

namespace TesselEngine {

GameObject* UIPath::Resolve(GameObject* from, std::string_view path) {
    GameObject* g = from;
    while (g && path.starts_with("../")) {
        g = g->parentObject();
        path.remove_prefix(3);
    }
    // A final ".." has no slash, so the loop leaves it: "../.." climbs once there and once here.
    if (g && path == "..") return g->parentObject();
    if (!g || path.empty()) return g;
    return g->FindChild(path);
}

} // namespace TesselEngine

#include "engine/ui/RectTransform.h"

namespace TesselEngine {

RectTransform* ResolveRectTransform(GameObject* from, std::string_view path) {
    GameObject* g = UIPath::Resolve(from, path);
    return g ? RectTransform::From(g->transform()) : nullptr;
}

} // namespace TesselEngine
