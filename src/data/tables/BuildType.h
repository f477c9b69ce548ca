#pragma once
// The phase of a branch's dig-and-build job. There is no member 0.
namespace Nq::Game::Data {
enum class BuildType : int {
    BT_DigComp = 1,
    BT_DigPause = 2,
    BT_BuildHouse = 3,
    BT_BuildOver = 4,
};
} // namespace Nq::Game::Data
