#pragma once
// The texts of the garden's windows that the text table holds beside the game's shared ones, and
// the formatting of a text with its arguments (a text that does not take them is shown as is).
#include <fmt/format.h>

#include <string>

#include "world/common/WindowTools.h"

class GardenWindowTexts {
public:
    // A card waiting for its branch: "Hotel {0}".
    static constexpr int kHotel = 19700;
    // The catalogue's title, the menu's two buttons.
    static constexpr int kCatalogueTitle = 19701;
    static constexpr int kOpenBuy = 19702;
    static constexpr int kBackMain = 19703;
    // The confirmation's title and its OK.
    static constexpr int kConfirmTitle = 19704;
    static constexpr int kConfirmOk = 19705;
    // A sold-out card's stamp.
    static constexpr int kSoldOut = 19706;

    template <typename... Args>
    static std::string Format(int id, Args&&... args) {
        const std::string t = WindowTools::Text(id);
        try {
            return fmt::format(fmt::runtime(t), std::forward<Args>(args)...);
        } catch (const fmt::format_error&) {
            return t;
        }
    }
};
