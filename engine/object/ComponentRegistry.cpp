/*
 * Keeps two global tables in step: name to type and factory for creating, and type to name for the
 * way back. CreateLike joins them, going from an instance to its name and from there to a new
 * instance.
 */
#include "engine/object/ComponentRegistry.h"

#include <map>
#include <typeinfo>
#include <unordered_map>

#include "engine/object/Transform.h"

namespace TesselEngine {
namespace {

struct Entry {
    std::type_index type;
    ComponentRegistry::Factory factory;
};

struct Tables {
    // The transparent std::less<> lets find() take a string_view without building a string.
    std::map<std::string, Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> byType;
};

Tables& tables() {
    // Built on first use, with Transform already in it, so registering during static
    // initialisation works whatever the order.
    static Tables t = [] {
        Tables init;
        init.byName.emplace("Transform", Entry{typeid(Transform), [] {
                                                   return std::unique_ptr<Component>(std::make_unique<Transform>());
                                               }});
        init.byType.emplace(typeid(Transform), "Transform");
        return init;
    }();
    return t;
}

}  // namespace

void ComponentRegistry::Register(const std::string& name, std::type_index type, Factory factory) {
    // An empty factory is ignored and leaves any earlier registration in place.
    if (!factory) return;
    auto& t = tables();
    if (auto it = t.byName.find(name); it != t.byName.end()) {
        // The old type's reverse entry goes too. If "Image" moves from class A to class B, NameOf
        // gives "" for an A and "Image" for a B.
        t.byType.erase(it->second.type);
        t.byName.erase(it);
    }
    t.byName.emplace(name, Entry{type, std::move(factory)});
    t.byType[type] = name;
}

void ComponentRegistry::Unregister(const std::string& name) {
    auto& t = tables();
    if (auto it = t.byName.find(name); it != t.byName.end()) {
        t.byType.erase(it->second.type);
        t.byName.erase(it);
    }
}

bool ComponentRegistry::IsRegistered(std::string_view name) {
    auto& t = tables();
    return t.byName.find(name) != t.byName.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto& t = tables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.factory();
}

std::unique_ptr<Component> ComponentRegistry::CreateLike(const Component& c) {
    const std::string name = NameOf(c);
    return name.empty() ? nullptr : Create(name);
}

std::string ComponentRegistry::NameOf(const Component& c) {
    auto& t = tables();
    // Through a reference typeid gives the object's actual class, so an unregistered subclass of a
    // registered type is not found.
    auto it = t.byType.find(typeid(c));
    return it == t.byType.end() ? std::string() : it->second;
}

}  // namespace TesselEngine
