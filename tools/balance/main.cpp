// tunnelwork-balance: plays a fresh save headless with the scripted player of ScriptedPlayer.h
// for some hours of game time and prints, per game minute, the gold, the income of that minute,
// the rooms open, the ants and the medals; writes the same rows as CSV and a chart of gold and
// income as SVG.
//   tunnelwork-balance [--hours 2] [--seed 1] [--frame 0.1] [--turn 1] [--out-csv F] [--out-svg F]
//                      [--data-dir D] [--quiet] [--trace]
// Exit codes: 0 the run finished, 1 it could not run, 2 an output could not be written.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "BalanceReport.h"
#include "BalanceRun.h"

int main(int argc, char** argv) {
    CLI::App app{"Tunnelwork balance run: a scripted player on a fresh save, headless"};
    balance::BalanceOptions options;
    std::string csv, svg;
    bool quiet = false;
    app.add_option("--hours", options.hours, "Hours of game time to play (default 2)")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seed of the random sources (default 1)");
    app.add_option("--frame", options.frameStep, "Seconds of game time per engine frame (default 0.1)")
        ->check(CLI::Range(0.01f, 0.25f));
    app.add_option("--turn", options.thinkEvery, "Seconds of game time between the player's turns (default 1)")
        ->check(CLI::Range(0.1f, 60.0f));
    app.add_option("--out-csv", csv, "Write the per-minute rows to this CSV file");
    app.add_option("--out-svg", svg, "Write the chart of gold and income to this SVG file");
    app.add_option("--data-dir", options.dataDir,
                   "Save folder of the run: an empty folder or one of an earlier run, emptied first and kept "
                   "(default a temporary folder that is removed)");
    app.add_flag("--quiet", quiet, "Print only the summary");
    bool trace = false;
    app.add_flag("--trace", trace, "Print what the player does and what happens, as it happens");
    CLI11_PARSE(app, argc, argv);

    if (!quiet) {
        options.onMinute = [](const balance::MinuteRow& r) {
            std::printf("%s\n", balance::ConsoleLine(r).c_str());
            std::fflush(stdout);
        };
    }
    if (trace)
        options.onEvent = [](double t, const std::string& what) { std::printf("  %7.1f s  %s\n", t, what.c_str()); };
    const balance::BalanceResult result = balance::RunBalance(options);
    if (!result.ok) {
        std::fprintf(stderr, "tunnelwork-balance: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("%s", balance::Summary(result).c_str());
    int code = 0;
    if (!csv.empty() && !balance::WriteFileAtomically(csv, balance::Csv(result.rows))) {
        std::fprintf(stderr, "tunnelwork-balance: cannot write %s\n", csv.c_str());
        code = 2;
    }
    if (!svg.empty() && !balance::WriteFileAtomically(svg, balance::Svg(result, options.hours))) {
        std::fprintf(stderr, "tunnelwork-balance: cannot write %s\n", svg.c_str());
        code = 2;
    }
    return code;
}
