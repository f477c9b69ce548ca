#pragma once
// Helpers shared by the IdleNum tests: building unit lists by hand and counting logged errors.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/num/IdleNum.h"
#include "engine/base/Debug.h"

namespace idlenum_test {

using NQ::Core::Num::BaseNum;
using NQ::Core::Num::IdleNum;
using Units = std::vector<BaseNum>;

// A number with exactly these units (no carrying or checking).
inline IdleNum Raw(std::initializer_list<BaseNum> units) {
    IdleNum n;
    n.NumList = units;
    return n;
}

// Silences the console and counts errors logged while the fixture lives.
class IdleNumLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        TesselEngine::Debug::SetConsoleEnabled(false);
        handle_ = TesselEngine::Debug::AddLogListener(
            [this](const std::string&, const std::string&, TesselEngine::LogKind kind) {
                if (kind == TesselEngine::LogKind::Error) ++errors_;
            });
    }
    void TearDown() override {
        TesselEngine::Debug::RemoveLogListener(handle_);
        TesselEngine::Debug::SetConsoleEnabled(true);
    }
    // Errors logged since the last call.
    int TakeErrors() {
        int n = errors_;
        errors_ = 0;
        return n;
    }

private:
    int handle_ = 0;
    int errors_ = 0;
};

} // namespace idlenum_test
