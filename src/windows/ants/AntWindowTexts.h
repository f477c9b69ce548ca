#pragma once
// The ids of the ant windows' own labels in the text table (tools/gamedata/ant_windows.py), and
// the number forms their texts use.
#include <string>

class AntWindowTexts {
public:
    static constexpr int MergeButton = 23100;
    static constexpr int ShopButton = 23101;
    static constexpr int NewAntOK = 23102;
    static constexpr int MergeHint = 23103;
    static constexpr int TotalAnts = 23104;
    static constexpr int NewMark = 23105;
    static constexpr int KindsTitle = 23106;
    static constexpr int PlaceTitle = 23107;
    static constexpr int BuyTitle = 23108;
    static constexpr int PlaceNoPrice = 23109;

    // A property's value as the windows print it: times 100 in single precision, in the
    // shortest form with at most seven significant digits (0.15 gives "15", 0.125 "12.5").
    static std::string Percent(float value);
    // A float in the same form, not multiplied.
    static std::string Plain(float value);
    // The text of `id` used as a format with one argument; the text itself when it is no format.
    static std::string Format(int id, const std::string& arg);
};
