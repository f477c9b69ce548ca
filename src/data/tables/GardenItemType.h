#pragma once
// The groups of garden items.

namespace Nq::Game::Data {

enum class GardenItemType : int { House = 0, Terrain = 1, Plant = 2, Facility = 3 };

} // namespace Nq::Game::Data
