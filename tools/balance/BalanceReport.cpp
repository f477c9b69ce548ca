/*
 * Turns the rows and counters of a balance run into text: CSV, a console line, an SVG chart and a
 * summary, and can write such text to disk. The formatters only read their arguments and share no
 * state, so they can be called in any order. Amounts go through Num in the CSV and the summary,
 * and through Short where width is tight, on the console and the chart's axis. In the chart, two
 * mappings from minutes and amounts to pixels serve the grid, the room marks and both curves,
 * which keeps them aligned.
 */
#include "BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace balance {
namespace {

// A number as the CSV and chart print it: whole below a million, else three significant figures
// in exponent form.
std::string Num(double v) {
    char buf[64];
    // 999999 is printed in full, 1234567 becomes 1.23e+06. The absolute value is tested, so large
    // negative numbers take the exponent form too.
    if (std::fabs(v) < 1e6)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.3g", v);
    return buf;
}
// Short form for axis labels: 1, 10, 100, 1K, 10K, 100K, 1M, ...
std::string Short(double v) {
    static const char* suffix[] = {"", "K", "M", "B", "T", "aa", "bb", "cc"};
    int k = 0;
    // The bound of 7 keeps k within the eight suffixes; still larger values stay in the last unit
    // with a growing number. 1234567 is divided twice, to 1.234567, and comes out as 1.2M.
    while (v >= 1000.0 && k < 7) {
        v /= 1000.0;
        ++k;
    }
    char buf[32];
    // Rounding to one decimal comes after the unit is chosen, so 999.96 prints as 1000, not 1K. %g
    // drops a zero decimal: 10K, not 10.0K.
    std::snprintf(buf, sizeof buf, "%g%s", std::round(v * 10) / 10, suffix[k]);
    return buf;
}
// The default of one place gives tenths of a pixel in the chart and tenths of a minute in the
// summary.
std::string Fixed(double v, int places = 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", places, v);
    return buf;
}
// Works byte by byte and passes everything but the four markup characters through, so UTF-8 text
// stays intact.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}
// Searches by minute number instead of indexing, and gives null for a minute the run did not
// reach. The pointer leads into rows, so it lasts only while that vector is unchanged.
const MinuteRow* At(const std::vector<MinuteRow>& rows, int minute) {
    for (const MinuteRow& r : rows)
        if (r.minute == minute) return &r;
    return nullptr;
}

}  // namespace

std::string CsvHeader() {
    // The names must stay in the order in which CsvLine writes its fields.
    return "minute,gold,income,spent,rent_sum,rooms_open,ants,ant_places,medals,total_level,room_types,room_levels";
}

std::string CsvLine(const MinuteRow& r) {
    std::ostringstream o;
    // The income column holds the row's earned amount. The room list contains spaces, so it goes
    // out as one quoted field. The object count and resident memory are not part of the CSV.
    o << r.minute << ',' << Num(r.gold) << ',' << Num(r.earned) << ',' << Num(r.spent) << ',' << Num(r.rentSum) << ','
      << r.roomsOpen << ',' << r.ants << ',' << r.antPlaces << ',' << r.medals << ',' << r.totalLevel << ','
      << r.roomTypes << ",\"" << r.roomLevels << '"';
    return o.str();
}

std::string Csv(const std::vector<MinuteRow>& rows) {
    std::string out = CsvHeader() + "\n";
    for (const MinuteRow& r : rows) out += CsvLine(r) + "\n";
    return out;
}

std::string ConsoleLine(const MinuteRow& r) {
    char buf[256];
    // snprintf cuts the line at 255 characters, so a very long room list loses its end instead of
    // overrunning the buffer.
    std::snprintf(buf, sizeof buf,
                  "min %4d  gold %10s  income %10s  spent %10s  rooms %2d  ants %2d/%-2d  medals %4d  levels %s",
                  r.minute, Short(r.gold).c_str(), Short(r.earned).c_str(), Short(r.spent).c_str(), r.roomsOpen, r.ants,
                  r.antPlaces, r.medals, r.roomLevels.c_str());
    return buf;
}

std::string Svg(const BalanceResult& result, double hours) {
    const std::vector<MinuteRow>& rows = result.rows;
    const double W = 960, H = 540, left = 80, right = 30, top = 70, bottom = 70;
    // The plot area is 850 by 400 units, what the margins leave of 960 by 540.
    const double pw = W - left - right, ph = H - top - bottom;
    // At least one minute, since X divides by this value.
    const double minutes = std::max(1.0, hours * 60.0);
    // Starting at 10 keeps the logarithm positive and the axis at least one decade high, even with
    // no rows. A highest value of 25000 has a logarithm of about 4.4, so the axis gets 5 decades
    // and ends at 100K.
    double maxV = 10;
    for (const MinuteRow& r : rows) maxV = std::max({maxV, r.gold, r.earned});
    const int decades = std::max(1, static_cast<int>(std::ceil(std::log10(maxV))));
    auto X = [&](double minute) { return left + pw * std::clamp(minute / minutes, 0.0, 1.0); };
    auto Y = [&](double v) {
        // A logarithmic axis has no zero, so amounts below 1 are drawn on the bottom line. With 5
        // decades, 1000 gives l = 3 and y = 70 + 400 * (1 - 0.6) = 230; SVG's y grows downwards,
        // hence the 1 minus.
        const double l = v >= 1 ? std::log10(v) : 0.0;
        return top + ph * (1.0 - std::clamp(l / decades, 0.0, 1.0));
    };
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H << "\" viewBox=\"0 0 " << W
      << ' ' << H << "\" font-family=\"DejaVu Sans, WenQuanYi Micro Hei, sans-serif\">\n"
      << "<rect width=\"" << W << "\" height=\"" << H << "\" fill=\"#fff3dc\"/>\n"
      << "<text x=\"" << W / 2 << "\" y=\"30\" text-anchor=\"middle\" font-size=\"18\" fill=\"#3a1c0c\">"
      << "Balance run of a fresh save: gold and income per minute / 新存档平衡测试：金币与每分钟收入</text>\n"
      << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << pw << "\" height=\"" << ph
      << "\" fill=\"#ffffff\" stroke=\"#3a1c0c\" stroke-width=\"1.5\"/>\n";
    // Y axis: one line per decade.
    for (int d = 0; d <= decades; ++d) {
        const double y = Y(std::pow(10.0, d));
        s << "<line x1=\"" << left << "\" y1=\"" << Fixed(y) << "\" x2=\"" << left + pw << "\" y2=\"" << Fixed(y)
          << "\" stroke=\"#e8d9bf\" stroke-width=\"1\"/>\n"
          << "<text x=\"" << left - 8 << "\" y=\"" << Fixed(y + 4)
          << "\" text-anchor=\"end\" font-size=\"12\" fill=\"#3a1c0c\">" << Short(std::pow(10.0, d)) << "</text>\n";
    }
    // X axis: a tick every 10 minutes up to two hours, else every hour.
    const int step = minutes <= 30 ? 5 : minutes <= 180 ? 10 : 60;
    // Ticks are 5 minutes apart for runs of up to 30 minutes, 10 apart up to 180, and 60 apart
    // beyond. A run of 120 minutes gets 13 labels, from 0 to 120.
    for (int m = 0; m <= static_cast<int>(minutes); m += step) {
        const double x = X(m);
        s << "<line x1=\"" << Fixed(x) << "\" y1=\"" << top + ph << "\" x2=\"" << Fixed(x) << "\" y2=\"" << top + ph + 5
          << "\" stroke=\"#3a1c0c\"/>\n"
          << "<text x=\"" << Fixed(x) << "\" y=\"" << top + ph + 20
          << "\" text-anchor=\"middle\" font-size=\"12\" fill=\"#3a1c0c\">" << m << "</text>\n";
    }
    s << "<text x=\"" << left + pw / 2 << "\" y=\"" << H - 18
      << "\" text-anchor=\"middle\" font-size=\"14\" fill=\"#3a1c0c\">"
      << "game minutes / 游戏分钟</text>\n"
      << "<text transform=\"translate(22 " << top + ph / 2
      << ") rotate(-90)\" text-anchor=\"middle\" font-size=\"14\" "
         "fill=\"#3a1c0c\">gold, log scale / 金币（对数坐标）</text>\n";
    // Room openings.
    for (const RoomOpening& o : result.openings) {
        const double x = X(o.seconds / 60.0);
        // Rooms of branch 1 show the bare house number; others carry their branch in front, so
        // house 5 of branch 2 reads R2.5.
        const std::string label =
            (o.branchId != 1 ? std::to_string(o.branchId) + "." : std::string()) + std::to_string(o.houseId);
        s << "<line x1=\"" << Fixed(x) << "\" y1=\"" << top << "\" x2=\"" << Fixed(x) << "\" y2=\"" << top + ph
          << "\" stroke=\"#8a8f98\" stroke-width=\"1\" stroke-dasharray=\"4 3\"/>\n"
          << "<text x=\"" << Fixed(x) << "\" y=\"" << top - 6
          << "\" text-anchor=\"middle\" font-size=\"11\" fill=\"#5e3b22\">R" << Escape(label) << "</text>\n";
    }
    // The two curves.
    auto line = [&](auto value, const char* colour) {
        // The amount to plot comes in as a callable, so both curves share this code. Without rows
        // the polyline has an empty point list, and the document stays well formed.
        s << "<polyline fill=\"none\" stroke=\"" << colour
          << "\" stroke-width=\"2\" stroke-linejoin=\"round\" points=\"";
        bool first = true;
        for (const MinuteRow& r : rows) {
            s << (first ? "" : " ") << Fixed(X(r.minute)) << ',' << Fixed(Y(value(r)));
            first = false;
        }
        s << "\"/>\n";
    };
    line([](const MinuteRow& r) { return r.gold; }, "#d99a0b");
    // Drawn after the gold curve, so income lies on top where the two meet.
    line([](const MinuteRow& r) { return r.earned; }, "#3f9b3f");
    // Legend, at the lower right where idle curves leave room.
    const double lx = left + pw - 330, ly = top + ph - 62;
    // The line colours in the legend are written out again here and must match those passed to
    // line above.
    s << "<rect x=\"" << lx - 8 << "\" y=\"" << ly - 12
      << "\" width=\"330\" height=\"62\" fill=\"#fff3dc\" "
         "stroke=\"#3a1c0c\" stroke-width=\"1\" rx=\"6\"/>\n"
      << "<line x1=\"" << lx << "\" y1=\"" << ly << "\" x2=\"" << lx + 28 << "\" y2=\"" << ly
      << "\" stroke=\"#d99a0b\" stroke-width=\"3\"/>\n"
      << "<text x=\"" << lx + 36 << "\" y=\"" << ly + 4
      << "\" font-size=\"12\" fill=\"#3a1c0c\">gold held / 持有金币</text>\n"
      << "<line x1=\"" << lx << "\" y1=\"" << ly + 18 << "\" x2=\"" << lx + 28 << "\" y2=\"" << ly + 18
      << "\" stroke=\"#3f9b3f\" stroke-width=\"3\"/>\n"
      << "<text x=\"" << lx + 36 << "\" y=\"" << ly + 22
      << "\" font-size=\"12\" fill=\"#3a1c0c\">income per minute / 每分钟收入</text>\n"
      << "<line x1=\"" << lx << "\" y1=\"" << ly + 36 << "\" x2=\"" << lx + 28 << "\" y2=\"" << ly + 36
      << "\" stroke=\"#8a8f98\" stroke-width=\"1\" stroke-dasharray=\"4 3\"/>\n"
      << "<text x=\"" << lx + 36 << "\" y=\"" << ly + 40
      << "\" font-size=\"12\" fill=\"#3a1c0c\">Rn: room n opens / 第n个房间开放</text>\n"
      << "</svg>\n";
    return s.str();
}

std::string Summary(const BalanceResult& result) {
    std::ostringstream s;
    s << "rooms opened (minute):";
    for (const RoomOpening& o : result.openings)
        s << ' ' << (o.branchId != 1 ? std::to_string(o.branchId) + "." : std::string()) << o.houseId << '@'
          << Fixed(o.seconds / 60.0);
    s << '\n';
    // Minutes beyond the end of the run are skipped: a run of 45 minutes prints the lines for 15
    // and 30.
    for (int m : {15, 30, 60, 120})
        if (const MinuteRow* r = At(result.rows, m))
            s << "minute " << m << ": gold " << Num(r->gold) << ", income " << Num(r->earned) << "/min, rooms "
              << r->roomsOpen << ", ants " << r->ants << ", medals " << r->medals << '\n';
    s << "player: " << result.hires << " hires, " << result.upgrades << " upgrades, " << result.researches
      << " room types researched, " << result.roomsStarted << " rooms started, " << result.coinTaps << " coin taps, "
      << result.dustTaps << " dust taps, " << result.popUpsClosed << " pop-ups closed\n";
    s << "        " << result.merges << " merges, " << result.trainings << " waiter trainings, " << result.guestUpgrades
      << " guest levels, " << result.gardenBuys << " garden items, " << result.propsUsed << " props used, "
      << result.dailyClaims << " daily diamonds, " << result.branchesOpened << " branches opened\n";
    s << "features first played (minute):";
    for (const auto& [feature, minute] : result.firstPlayed) s << ' ' << feature << '@' << Fixed(minute);
    s << '\n';
    if (!result.otherViews.empty()) {
        s << "other windows closed:";
        for (const std::string& v : result.otherViews) s << ' ' << v;
        s << '\n';
    }
    // This total includes repeats, while the list below holds distinct messages up to a limit, so
    // it can exceed the number of lines that follow.
    s << "errors logged by the game: " << result.errorsLogged << '\n';
    for (const std::string& e : result.firstErrors) s << "  " << e << '\n';
    return s.str();
}

bool WriteFileAtomically(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    // The error code is not looked at here: if the folder is missing, opening the temporary file
    // fails and the function returns false.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // The temporary file sits beside the target, which keeps the rename within one folder.
    const fs::path tmp = target.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        // Flushing before the check brings out write errors, such as a full disk, while the old
        // target is still untouched. The block then closes the stream ahead of the rename.
        out.flush();
        if (!out) return false;
    }
    fs::rename(tmp, target, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

}  // namespace balance
