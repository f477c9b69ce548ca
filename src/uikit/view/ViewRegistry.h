#pragma once
// View classes and the other components of the UI's templates, registered by the type name
// templates use ({"type": "ToastView"}). RegisterFramework registers the framework's own;
// each feature registers its views with Register, once, at start-up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/ComponentRegistry.h"

class ViewRegistry {
public:
    template <typename T>
    static void Register(const std::string& name) {
        TesselEngine::ComponentRegistry::Register<T>(name);
        Remember(name);
    }
    // The view framework: views, buttons, the UI manager's parts, effects and the map scroll
    // view (and the engine's UI and world components they stand on). Repeating is harmless.
    static void RegisterFramework();
    // Every name registered through this registry, in order.
    static const std::vector<std::string>& Names();
    static bool IsRegistered(std::string_view name);

private:
    static void Remember(const std::string& name);
};
