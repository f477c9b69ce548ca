#pragma once
// The waiter machine's state ids and trigger ids. GetTool has no state: it is the pose value of
// taking the tool.
namespace Nq::Game::AI {

enum class WaiterAntStateId : int { Idle = 0, Moyu = 1, Wrok = 2, Rest = 3, GetTool = 4 };
enum class WaiterAntTrrigeId : int { StartWork = 0, NoWork = 1, HaveWork = 2, StartRest = 3 };

}  // namespace Nq::Game::AI
