// Object templates from arbitrary JSON: building, copying and destroying must never crash.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"

namespace {

// Gives templates a component with known fields to fill. Each value's type is checked before get,
// which would throw on a mismatch; a missing or mistyped field keeps its default.
class FuzzPart : public TesselEngine::Behaviour {
public:
    std::string label;
    bool flag = false;
    void ReadProperties(const nlohmann::json& p) override {
        if (auto it = p.find("label"); it != p.end() && it->is_string()) label = it->get<std::string>();
        if (auto it = p.find("flag"); it != p.end() && it->is_boolean()) flag = it->get<bool>();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TesselEngine;
    // Registration happens once per process and serves the new Engine built for each input.
    static bool init = [] {
        Debug::SetConsoleEnabled(false);
        ComponentRegistry::Register<FuzzPart>("FuzzPart");
        return true;
    }();
    (void)init;
    auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    Engine engine;
    auto tpl = Template::FromJson("Fuzz/Input", std::move(json));
    GameObject* a = Object::Instantiate(tpl);
    if (a) {
        // Copies the live object rather than the template, so cloning of components already built
        // is exercised too.
        GameObject* b = Object::Instantiate(*a, a->transform());
        engine.Step(0.02f);
        if (b) b->SetActive(!b->activeSelf());
        Object::Destroy(a);
        // Lets the engine run on after a was destroyed and b switched over; neither pointer is
        // used past this point.
        engine.Step(0.02f);
    }
    return 0;
}
