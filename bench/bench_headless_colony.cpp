// Headless play of a grown colony, as the program runs it: the balance tool plays a fresh save
// for two hours of game time (seed 1) into a save folder of this bench, then the program plays
// on from a copy of that save headless and offline for 1 200 s of game time at its fixed 60-Hz
// frames (`tunnelwork --headless --offline --run-for 1200 --seed 1`). The figure is the game
// time played as a multiple of the real time the program took, start and save included.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kGameSeconds = 1200.0;

// Runs a program of this build with its output dropped; true when it exits with 0.
bool RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    if (rc != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Folder {
    Folder() {
        path = fs::temp_directory_path() / ("tw-bench-colony-" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    fs::path path;
};

void BM_HeadlessPlayOfTheTwoHourColony(benchmark::State& state) {
    Folder folder;
    const fs::path colony = folder.path / "colony", run = folder.path / "run";
    if (!RunProgram({TW_BALANCE_PROGRAM, "--hours", "2", "--seed", "1", "--quiet", "--data-dir", colony.string()})) {
        state.SkipWithError("the balance run that grows the colony failed");
        return;
    }
    double realSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(run);
        fs::copy(colony, run, fs::copy_options::recursive);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = RunProgram({TW_GAME_PROGRAM, "--headless", "--offline", "--run-for", "1200", "--seed", "1",
                                    "--data-dir", run.string()});
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!ok) {
            state.SkipWithError("the headless run failed");
            return;
        }
    }
    state.counters["x_real_time"] = kGameSeconds * static_cast<double>(state.iterations()) / realSeconds;
    state.counters["ms_per_frame"] = 1000.0 * realSeconds / (60.0 * kGameSeconds * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HeadlessPlayOfTheTwoHourColony)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
