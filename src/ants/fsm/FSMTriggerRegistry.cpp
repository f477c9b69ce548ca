/*
 * Keeps trigger factories in one table keyed by full class name. Registering, removing and looking
 * up all build the key with ClassNameOf, so callers pass only the bare trigger name, and Create
 * runs the stored factory for a new object.
 */
#include "ants/fsm/FSMTriggerRegistry.h"

#include <algorithm>
#include <map>

#include "engine/base/Debug.h"

namespace Nq::Game::AI {

namespace {

// Keyed by full class name, as the name lookup of the trigger classes is defined.
std::map<std::string, FSMTriggerRegistry::Factory, std::less<>>& Table() {
    // Constructed on the first call, so a registration made during static initialisation of
    // another source file still finds a ready table.
    static std::map<std::string, FSMTriggerRegistry::Factory, std::less<>> table;
    return table;
}

}  // namespace

std::string FSMTriggerRegistry::ClassNameOf(std::string_view triggerName) {
    std::string s = "Nq.Game.AI.";
    s += triggerName;
    s += "Trigger";
    return s;
}

void FSMTriggerRegistry::Register(const std::string& triggerName, Factory factory) {
    // An empty std::function would throw when Create called it, so it is refused here.
    if (triggerName.empty() || !factory) {
        TesselEngine::Debug::LogError("FSMTriggerRegistry: a trigger class needs a name and a factory");
        return;
    }
    Table()[ClassNameOf(triggerName)] = std::move(factory);
}

void FSMTriggerRegistry::Unregister(const std::string& triggerName) {
    auto& t = Table();
    if (auto it = t.find(ClassNameOf(triggerName)); it != t.end()) t.erase(it);
}

bool FSMTriggerRegistry::IsRegistered(std::string_view triggerName) {
    return Table().count(ClassNameOf(triggerName)) > 0;
}

std::unique_ptr<FSMTrigger> FSMTriggerRegistry::Create(std::string_view triggerName) {
    auto& t = Table();
    auto it = t.find(ClassNameOf(triggerName));
    // FSMState::CreateTrigger relies on this null to log the missing class.
    if (it == t.end()) return nullptr;
    return it->second();
}

std::vector<std::string> FSMTriggerRegistry::ClassNames() {
    std::vector<std::string> out;
    for (auto& [name, f] : Table()) out.push_back(name);
    return out;
}

}  // namespace Nq::Game::AI
