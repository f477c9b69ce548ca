#pragma once
// The balance run's outputs: one CSV row a game minute, the summary lines, and an SVG chart of
// gold and income over time on a logarithmic scale with a mark where each room opened.
#include <string>
#include <vector>

#include "BalanceRun.h"

namespace balance {

// "minute,gold,income,spent,rent_sum,rooms_open,ants,ant_places,medals,total_level,room_types,room_levels"
std::string CsvHeader();
std::string CsvLine(const MinuteRow& row);
std::string Csv(const std::vector<MinuteRow>& rows);
// The line the program prints per minute.
std::string ConsoleLine(const MinuteRow& row);
// The chart as an SVG document.
std::string Svg(const BalanceResult& result, double hours);
// The key figures: the minute of each room's opening, gold and income at 15, 30, 60, 120 minutes.
std::string Summary(const BalanceResult& result);
// Writes text to a file through a temporary file and a rename; false when it cannot.
bool WriteFileAtomically(const std::string& path, const std::string& text);

}  // namespace balance
