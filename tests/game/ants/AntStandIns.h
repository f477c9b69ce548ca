#pragma once
// Components that stand in, in these tests, for the ant and waiter machines the templates name:
// they read the template's settings so the tests can check them, and do nothing else.
#include <nlohmann/json.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/ComponentRegistry.h"

namespace AntTests {

struct MachineSettings : TesselEngine::Behaviour {
    nlohmann::json props;
    void ReadProperties(const nlohmann::json& p) override {
        Behaviour::ReadProperties(p);
        props = p;
    }
};
struct AntFsmSettings : MachineSettings {};
struct WaiterAntFsmSettings : MachineSettings {};

inline void RegisterMachineStandIns() {
    TesselEngine::ComponentRegistry::Register<AntFsmSettings>("AntFsm");
    TesselEngine::ComponentRegistry::Register<WaiterAntFsmSettings>("WaiterAntFsm");
}

}  // namespace AntTests
