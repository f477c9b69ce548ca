#pragma once
// The texts of the customers' windows that the text table holds beside the game's shared ones,
// and the formatting of a text with its arguments (a text that does not take them is shown as is).
#include <fmt/format.h>

#include <string>

#include "world/common/WindowTools.h"

class CustomerWindowTexts {
public:
    // The customers window's title; the upgrade window's title; the label of a kind at its top level.
    static constexpr int kListTitle = 636;
    static constexpr int kUpgradeTitle = 19710;
    static constexpr int kMax = 19711;
    // The upgrade window's level caption ("Lv.{0}").
    static constexpr int kLevel = 19712;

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
