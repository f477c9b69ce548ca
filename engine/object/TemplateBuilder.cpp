/*
 * Expands JSON nodes into detached object trees by recursion. Node makes the transform and the
 * object, applies the common fields, then adds components and children. A node that names another
 * template goes to Reference, which expands that template with the same builder and lays the
 * node's own fields over the result. The stack of open template paths is shared along the way and
 * stops reference cycles. Cloning takes a separate route that copies live objects and reads no
 * JSON.
 */
#include "engine/object/TemplateBuilder.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/world/LayerMask.h"
#include "engine/object/Template.h"

namespace TesselEngine {
namespace {

// Spells out a cycle for the log: a stack of A, B and a last path of A give "A -> B -> A".
std::string joinPath(const std::vector<std::string>& stack, const std::string& last) {
    std::string s;
    for (auto& p : stack) s += p + " -> ";
    return s + last;
}

std::unique_ptr<GameObject> cloneTree(const GameObject& src) {
    std::unique_ptr<Transform> t;
    {
        // The copy should have the same transform class as the source, so the registry makes it.
        // Ownership passes from the component pointer to the transform pointer only once the cast
        // has succeeded; if it fails, a plain Transform takes its place.
        auto like = ComponentRegistry::CreateLike(*src.transform());
        if (auto* asT = dynamic_cast<Transform*>(like.get())) {
            like.release();
            t.reset(asT);
        }
    }
    if (!t) t = std::make_unique<Transform>();
    // Transform::CopyFrom takes local values, so the copy of a child object, being without a
    // parent, has the child's local pose and not its world pose.
    t->CopyFrom(*src.transform());
    auto dst = GameObject::CreateDetached(src.name(), std::move(t));
    dst->SetTag(src.tag());
    dst->SetLayer(src.layer());
    dst->SetActive(src.activeSelf());
    // Slot 0 is the transform, which was already made above, so the copying starts at 1.
    for (size_t i = 1; i < src.componentCount(); ++i) {
        const Component* c = src.GetComponentAt(i);
        // A component on its way out must not come back to life in the copy.
        if (c->destroying()) continue;
        auto copy = c->Clone();
        if (!copy) {
            Debug::LogFormat(LogKind::Warning,
                             "Instantiate: a component of '{0}' was not copied (type {1} is not registered)",
                             src.name(), typeid(*c).name());
            continue;
        }
        dst->AttachComponent(std::move(copy), false);
    }
    const Transform* st = src.transform();
    for (int i = 0; i < st->childCount(); ++i)
        GameObject::AddDetachedChild(*dst, cloneTree(*st->GetChild(i)->gameObject()));
    return dst;
}

}  // namespace

// The starting template is on the stack before any node is read, so a reference back to it is
// caught at the first try.
TemplateBuilder::TemplateBuilder(const Template& tpl) {
    stack_.push_back(tpl.path());
}

std::unique_ptr<GameObject> TemplateBuilder::Build(const Template& tpl) {
    TemplateBuilder b(tpl);
    return b.Node(tpl, tpl.root(), 0, tpl.name());
}

// The node has to lie inside tpl's own tree: components keep a pointer to their entry that holds
// only that tree alive. The template's path is on the stack here too, so a node that refers to its
// own template is refused as a cycle.
std::unique_ptr<GameObject> TemplateBuilder::BuildNode(const Template& tpl, const nlohmann::json& node) {
    TemplateBuilder b(tpl);
    return b.Node(tpl, node, 0, "GameObject");
}

std::unique_ptr<GameObject> TemplateBuilder::Clone(const GameObject& original) {
    return cloneTree(original);
}

std::unique_ptr<GameObject> TemplateBuilder::Node(const Template& tpl, const nlohmann::json& node, int depth,
                                                  const std::string& defaultName) {
    // The root has depth 0, so depth 64 is still built and 65 is not. Following a reference also
    // costs one level, which bounds long chains of templates that never repeat. The null result
    // makes the parent go on without this child.
    if (depth > kMaxDepth) {
        Debug::LogFormat(LogKind::Error, "Template '{0}': nodes nested deeper than {1}; the rest is left out",
                         tpl.path(), kMaxDepth);
        return nullptr;
    }
    if (!node.is_object()) {
        Debug::LogFormat(LogKind::Error, "Template '{0}': a node must be a JSON object", tpl.path());
        return nullptr;
    }
    // Tested before the rest of the node is read, so "components" and "children" written beside
    // "prefab" have no effect.
    if (node.contains("prefab")) return Reference(tpl, node, depth);

    // A derived transform (for example a UI layout transform) is named by the transform's "type".
    std::unique_ptr<Transform> transform;
    if (auto tr = node.find("transform"); tr != node.end() && tr->is_object()) {
        if (auto ty = tr->find("type"); ty != tr->end()) {
            // A "type" that is not a string gives a null pointer, which fails the cast below and
            // ends in the same error as an unknown name. A registered component that is not a
            // transform also lands there and is freed by its owner.
            auto made = ty->is_string() ? ComponentRegistry::Create(ty->get<std::string>()) : nullptr;
            if (auto* asT = dynamic_cast<Transform*>(made.get())) {
                made.release();
                transform.reset(asT);
            } else {
                Debug::LogFormat(LogKind::Error, "Template '{0}': transform type {1} is not a registered transform",
                                 tpl.path(), ty->dump());
            }
        }
    }
    auto obj = GameObject::CreateDetached(defaultName, std::move(transform));
    // Done before the components are made, so they read their properties on an object that already
    // has its name, tag, layer and transform, and the messages below show the node's own name.
    ApplyCommon(tpl, node, *obj, false);

    if (auto comps = node.find("components"); comps != node.end()) {
        if (!comps->is_array()) {
            Debug::LogFormat(LogKind::Error, "Template '{0}': 'components' of '{1}' must be an array", tpl.path(),
                             obj->name());
        } else {
            // One bad entry is logged and passed over; the entries after it are still added.
            for (const auto& entry : *comps) {
                auto ty = entry.is_object() ? entry.find("type") : entry.end();
                if (!entry.is_object() || ty == entry.end() || !ty->is_string()) {
                    Debug::LogFormat(LogKind::Error, "Template '{0}': a component of '{1}' has no \"type\"", tpl.path(),
                                     obj->name());
                    continue;
                }
                const std::string type = ty->get<std::string>();
                auto c = ComponentRegistry::Create(type);
                if (!c) {
                    Debug::LogFormat(LogKind::Error, "Template '{0}': unknown component type '{1}' on '{2}'",
                                     tpl.path(), type, obj->name());
                    continue;
                }
                // The object already has its transform at this point, so a second one is turned
                // away. The unique pointer frees it on the way out.
                if (dynamic_cast<Transform*>(c.get())) {
                    Debug::LogFormat(LogKind::Error,
                                     "Template '{0}': '{1}' sets its transform in \"transform\", not as a component",
                                     tpl.path(), obj->name());
                    continue;
                }
                // The object owns the component from here on, and raw is only used to set it up.
                // The pointer stored next aims at this one entry but shares ownership of the whole
                // tree, so the entry outlives a cleared cache.
                Component* raw = obj->AttachComponent(std::move(c), false);
                // The entry is shared with the template tree, for copies that re-read it.
                raw->SetTemplateData(std::shared_ptr<const nlohmann::json>(tpl.rootPtr(), &entry));
                // "enabled": false is understood for every behaviour.
                if (auto en = entry.find("enabled"); en != entry.end() && en->is_boolean())
                    if (auto* b = dynamic_cast<Behaviour*>(raw)) b->SetEnabled(en->get<bool>());
                // A throw here costs only the properties not yet read: the component stays
                // attached and the loop goes on with the next entry.
                try {
                    raw->ReadProperties(entry);
                } catch (const std::exception& e) {
                    Debug::LogFormat(LogKind::Error, "Template '{0}': component '{1}' on '{2}': {3}", tpl.path(), type,
                                     obj->name(), e.what());
                }
            }
        }
    }

    // A child that could not be built comes back null and is left out, while its siblings are
    // kept.
    if (auto kids = node.find("children"); kids != node.end()) {
        if (!kids->is_array()) {
            Debug::LogFormat(LogKind::Error, "Template '{0}': 'children' of '{1}' must be an array", tpl.path(),
                             obj->name());
        } else {
            for (const auto& child : *kids)
                if (auto built = Node(tpl, child, depth + 1, "GameObject"))
                    GameObject::AddDetachedChild(*obj, std::move(built));
        }
    }
    return obj;
}

std::unique_ptr<GameObject> TemplateBuilder::Reference(const Template& from, const nlohmann::json& node, int depth) {
    const auto& ref = node["prefab"];
    if (!ref.is_string()) {
        Debug::LogFormat(LogKind::Error, "Template '{0}': \"prefab\" must name a template", from.path());
        return nullptr;
    }
    // The path used from here on is the template's own, with outer slashes trimmed, so different
    // spellings of a reference compare equal in the cycle test.
    auto tpl = Template::Load(ref.get<std::string>());
    if (!tpl) {
        Debug::LogFormat(LogKind::Error, "Template '{0}': referenced template '{1}' is missing", from.path(),
                         ref.get<std::string>());
        return nullptr;
    }
    if (std::find(stack_.begin(), stack_.end(), tpl->path()) != stack_.end()) {
        Debug::LogFormat(LogKind::Error, "Template '{0}': reference cycle {1}; the reference is left out", from.path(),
                         joinPath(stack_, tpl->path()));
        return nullptr;
    }
    // The path is listed only while its tree is being expanded. Two sibling references to one
    // template are therefore both built, and only a template inside itself is refused.
    stack_.push_back(tpl->path());
    auto obj = Node(*tpl, tpl->root(), depth + 1, tpl->name());
    stack_.pop_back();
    // Applied after the target has set its own fields, so the referring node wins. When A refers
    // to B and B to C, the fields from B are laid over C first and those from A last.
    if (obj) ApplyCommon(from, node, *obj, true);
    return obj;
}

// Serves both a node's own fields and the overrides of a reference. A missing key leaves the
// object as it is, and a value of the wrong kind is logged and changes nothing.
void TemplateBuilder::ApplyCommon(const Template& tpl, const nlohmann::json& node, GameObject& obj, bool overrides) {
    auto bad = [&](const char* key, const char* want) {
        Debug::LogFormat(LogKind::Error, "Template '{0}': '{1}' of '{2}' must be {3}", tpl.path(), key, obj.name(),
                         want);
    };
    // The name comes first because the messages for the later fields print the object's current
    // name.
    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string())
            obj.SetName(it->get<std::string>());
        else
            bad("name", "a string");
    }
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean())
            obj.SetActive(it->get<bool>());
        else
            bad("active", "true or false");
    }
    if (auto it = node.find("tag"); it != node.end()) {
        if (it->is_string())
            obj.SetTag(it->get<std::string>());
        else
            bad("tag", "a string");
    }
    if (auto it = node.find("layer"); it != node.end()) {
        // A number 0..31 or the name of a layer (LayerMask's table).
        const int layer = LayerMask::LayerFromJson(*it);
        if (layer >= 0)
            obj.SetLayer(layer);
        else
            bad("layer", "a whole number from 0 to 31 or a layer name");
    }
    if (auto it = node.find("transform"); it != node.end()) {
        try {
            // The parsed tree is shared and read-only, so the key is removed from a copy.
            if (overrides && it->is_object()) {
                // An override changes only what it names; a "type" there cannot swap the transform.
                nlohmann::json copy = *it;
                copy.erase("type");
                obj.transform()->ReadProperties(copy);
            } else {
                obj.transform()->ReadProperties(*it);
            }
        } catch (const std::exception& e) {
            Debug::LogFormat(LogKind::Error, "Template '{0}': transform of '{1}': {2}", tpl.path(), obj.name(),
                             e.what());
        }
    }
}

}  // namespace TesselEngine
