#pragma once
// Maps the type names used in templates ({"type": "Image"}) to component factories, and
// component classes back to their names (for copies and diagnostics). Global; register each
// type once at start-up: ComponentRegistry::Register<MyComponent>("MyComponent").
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace TesselEngine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <typename T>
    static void Register(const std::string& name) {
        Register(name, typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    // A later registration under the same name replaces the earlier one.
    static void Register(const std::string& name, std::type_index type, Factory factory);
    static void Unregister(const std::string& name);
    static bool IsRegistered(std::string_view name);

    // Null when the name is unknown (callers log).
    static std::unique_ptr<Component> Create(std::string_view name);
    // New instance of the same registered type as `c`, or null.
    static std::unique_ptr<Component> CreateLike(const Component& c);
    // Registered name of the component's type, or "" when unregistered.
    static std::string NameOf(const Component& c);
};

}  // namespace TesselEngine
