/*
 * Records the calls an engine makes and hands them to a test as a plain list of strings. Probes
 * append to one process-wide event list, which the fixture clears before a test and Take empties
 * between steps. The fixture also swaps process-wide settings, the asset root and console logging,
 * and puts them back afterwards.
 */
#pragma once
// Shared pieces of the engine tests: a behaviour that records its life-cycle calls, and a
// fixture with its own engine, the fixture asset folder and captured error logs.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/object/Behaviour.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"

namespace EngineTests {

using namespace TesselEngine;

// A static inside an inline function is one object for the whole program, so test files that
// include this header share the same list.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> e;
    return e;
}

// Records "<id>.<Call>" for each life-cycle call; `on[call]` runs after the record.
class Probe : public Behaviour {
public:
    std::string id;
    // Keys are bare call names such as "Update", without the id that prefixes the recorded event.
    std::map<std::string, std::function<void(Probe&)>> on;
    int updates = 0;

    explicit Probe(std::string id_ = {}) : id(std::move(id_)) {}

    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void FixedUpdate() override { Rec("FixedUpdate"); }
    void Update() override {
        // Counted before the record, so a reaction sees a number that includes the current call.
        ++updates;
        Rec("Update");
    }
    void LateUpdate() override { Rec("LateUpdate"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
    void OnApplicationPause(bool p) override { Rec(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Rec("Quit"); }

private:
    void Rec(const char* call) {
        // A Probe made without an id goes by name(), which is how an object called "A" yields
        // "A.Update".
        Events().push_back((id.empty() ? name() : id) + "." + call);
        auto it = on.find(call);
        if (it != on.end() && it->second) {
            auto fn = it->second;  // the reaction may replace the map entry
            fn(*this);
        }
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Events().clear();
        savedRoot_ = Assets::Root();
        Assets::SetRoot(std::string(TW_SOURCE_DIR) + "/tests/engine/fixtures");
        // Listening starts before the engine is built, so errors logged during its construction
        // are caught as well.
        logHandle_ = Debug::AddLogListener([this](const std::string& c, const std::string&, LogKind k) {
            if (k == LogKind::Error) errors.push_back(c);
            if (k == LogKind::Warning) warnings.push_back(c);
        });
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        // The engine goes first, while the listener and the fixture asset root are still in place.
        // The listener captures this fixture and has to be removed before the fixture is
        // destroyed.
        engine.reset();
        Debug::RemoveLogListener(logHandle_);
        Assets::SetRoot(savedRoot_);
        Debug::SetConsoleEnabled(true);
    }
    // Events recorded since the last call.
    std::vector<std::string> Take() {
        auto e = std::move(Events());
        // A moved-from vector has unspecified contents, so it is cleared explicitly.
        Events().clear();
        return e;
    }
    bool ErrorMentions(const std::string& part) const {
        for (auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    std::string savedRoot_;
    int logHandle_ = 0;
};

using Seq = std::vector<std::string>;

}  // namespace EngineTests
