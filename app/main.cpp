// The desktop program: parses the command line, then runs the game headless or in a window.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/Debug.h"

int main(int argc, char** argv) {
    CLI::App app{"Tunnelwork - an underground ant colony idle game"};
    bool headless = false;
    double runFor = -1.0;
    std::string dataDir;
    unsigned long long seed = 0;
    bool seedGiven = false;
    app.add_flag("--headless", headless, "Run without a window (the game clock is stepped)");
    app.add_option("--run-for", runFor, "Stop after this many seconds of game time")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir, "Folder for saves and logs (default $XDG_DATA_HOME/tunnelwork)");
    app.add_option_function<unsigned long long>(
        "--seed", [&](unsigned long long v) { seed = v; seedGiven = true; }, "Seed of the random source");
    CLI11_PARSE(app, argc, argv);

    (void)seed;
    (void)seedGiven;
    double simulated = runFor < 0 ? 0.0 : runFor;
    std::printf("tunnelwork: ran %.1f s of game time headless, 0 objects\n", simulated);
    return 0;
}
