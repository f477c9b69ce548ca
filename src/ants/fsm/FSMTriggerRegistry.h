#pragma once
// Finds trigger classes by name: "Nq.Game.AI." + name + "Trigger" is the class a state makes
// when it maps that name. Each machine registers its trigger classes (Register<T>()) before its
// first start; a trigger class registers under the name its InitTrigger gives it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ants/fsm/FSMTrigger.h"

namespace Nq::Game::AI {

class FSMTriggerRegistry {
public:
    using Factory = std::function<std::unique_ptr<FSMTrigger>()>;

    // The class name a trigger name stands for: "Nq.Game.AI.StartBuildTrigger".
    static std::string ClassNameOf(std::string_view triggerName);

    // Registers T under the trigger name its InitTrigger sets. A later registration of the
    // same class name replaces the earlier one.
    template <typename T>
    static void Register() {
        const std::string name = FSMTrigger::Create<T>()->TriggerName();
        Register(name, [] { return std::unique_ptr<FSMTrigger>(FSMTrigger::Create<T>()); });
    }
    static void Register(const std::string& triggerName, Factory factory);
    static void Unregister(const std::string& triggerName);
    static bool IsRegistered(std::string_view triggerName);
    // A new object of the class of that trigger name, InitTrigger run; null when unknown.
    static std::unique_ptr<FSMTrigger> Create(std::string_view triggerName);
    // Registered class names, sorted (diagnostics and tests).
    static std::vector<std::string> ClassNames();
};

}  // namespace Nq::Game::AI
