#pragma once
// Where a worker ant is heading.
namespace Nq::Game::AI {

enum class AntMoveTarget : int {
    MoveToStoneHeap = 0,  // the branch's stone heap, where dug stone is dropped
    MoveToStoneComp = 1,  // the target stone
    MoveToStartPos = 2,   // the ant's home point
};

}  // namespace Nq::Game::AI
