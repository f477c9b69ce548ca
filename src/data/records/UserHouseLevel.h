#pragma once
// The finish of a built room, which selects its model.

namespace Nq::Game::Data {

enum class UserHouseLevel : int {
    UHL_None = -1,
    UHL_BaiPei = 0,
    UHL_ZuangXiu = 1,
    UHL_JingPin = 2,
    UHL_HaoHua = 3,
};

} // namespace Nq::Game::Data
