#pragma once
// Fixture of the ant tests: an engine of their own stepped by hand, the world components
// registered, the repository's assets as the asset root, the dig layer named, and the errors
// and warnings of the log captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/scene/Assets.h"
#include "engine/world/LayerMask.h"
#include "engine/world/WorldComponents.h"

namespace AntTests {

using namespace TesselEngine;

class AntTest : public ::testing::Test {
protected:
    static constexpr int kCompObjLayer = 10;
    static constexpr float kFixed = 0.02f;

    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        savedRoot_ = Assets::Root();
        Assets::SetRoot(TW_ASSETS_DIR);
        logHandle_ = Debug::AddLogListener([this](const std::string& c, const std::string&, LogKind k) {
            if (k == LogKind::Error) errors.push_back(c);
            if (k == LogKind::Warning) warnings.push_back(c);
        });
        WorldComponents::RegisterAll();
        LayerMask::ResetLayerNames();
        LayerMask::SetLayerName(kCompObjLayer, "CompObj");
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();
        LayerMask::ResetLayerNames();
        Debug::RemoveLogListener(logHandle_);
        Assets::SetRoot(savedRoot_);
        Debug::SetConsoleEnabled(true);
    }
    // One frame holding exactly one fixed step.
    void FixedFrame() { engine->Step(kFixed); }
    void FixedFrames(int n) {
        for (int i = 0; i < n; ++i) FixedFrame();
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

}  // namespace AntTests
