#pragma once
// The props received window's rules without a view: the panel's size for a number of props
// (rows of four), and the payload its openers put on the board.
#include <vector>

#include "engine/base/Math3D.h"

namespace Nq::Game::Data {
struct GiftBagBaseInfo;
}

class GetPropRules {
public:
    static constexpr int kColumns = 4;

    // 1080 x 700 up to four props, else 500 + 200 per row of four.
    static TesselEngine::Vector2 PanelSize(int propCount);
    // Puts a gift pack's props (fresh copies of its lists) on the board and shows the window.
    static void Show(const Nq::Game::Data::GiftBagBaseInfo& bag, int mapId);
    static void Show(const std::vector<int>& propIds, const std::vector<int>& propNums, int mapId);
};
