#pragma once
// Whether a stone chunk belongs to the road leading to a room or to the room itself.
namespace Nq::Game {

enum class StoneType : int { RoadStone = 0, HouseStone = 1 };

}  // namespace Nq::Game
