#pragma once
// A fixed time zone and hand-set clocks for the save-record rules: the real clock is set
// to a local wall time, the game clock moves only when a test moves it. The log is
// captured so tests can look for lines (and for texts that must never appear).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/time/GameClock.h"
#include "data/persist/UserRecordSources.h"
#include "engine/base/Debug.h"
#include "engine/loop/RealClock.h"

namespace store_test {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        oldTz_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
        setenv("TZ", "Asia/Shanghai", 1); // UTC+8 all year: local and UTC days differ
        tzset();
        oldGameStart_ = GameClock::StartTime();
        TesselEngine::RealClock::SetSource([this] { return real_; });
        GameClock::SetEngineTimeSource([this] { return engineSeconds_; });
        SetLocal(2026, 3, 10, 9, 0, 0);
        Nq::Game::Data::UserRecordSources::Reset();
        TesselEngine::Debug::SetConsoleEnabled(false);
        handle_ = TesselEngine::Debug::AddLogListener(
            [this](const std::string& c, const std::string& st, TesselEngine::LogKind k) {
                log_.push_back({k, c + "\n" + st});
            });
    }
    void TearDown() override {
        TesselEngine::Debug::RemoveLogListener(handle_);
        TesselEngine::Debug::SetConsoleEnabled(true);
        Nq::Game::Data::UserRecordSources::Reset();
        TesselEngine::RealClock::SetSource(nullptr);
        GameClock::SetEngineTimeSource(nullptr);
        GameClock::StartAt(oldGameStart_);
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    // Local wall time in the fixed zone, as a time stamp.
    static std::int64_t Local(int y, int mo, int d, int h, int mi, int s) {
        std::tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = mo - 1;
        t.tm_mday = d;
        t.tm_hour = h;
        t.tm_min = mi;
        t.tm_sec = s;
        t.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&t));
    }
    // Sets the real clock and restarts the game clock at the same moment.
    void SetLocal(int y, int mo, int d, int h, int mi, int s) {
        real_ = std::chrono::system_clock::time_point(std::chrono::seconds(Local(y, mo, d, h, mi, s)));
        GameClock::StartAt(real_);
        engineSeconds_ = 0;
    }
    // Moves only the real clock (the game clock stands still, as while suspended).
    void SetRealOnly(int y, int mo, int d, int h, int mi, int s) {
        real_ = std::chrono::system_clock::time_point(std::chrono::seconds(Local(y, mo, d, h, mi, s)));
    }
    void AdvanceGame(double seconds) { engineSeconds_ += seconds; }
    // Moves the real clock by a fraction of a second (the game clock stands still).
    void AdvanceRealMs(int ms) { real_ += std::chrono::milliseconds(ms); }
    std::int64_t RealNow() const {
        return std::chrono::duration_cast<std::chrono::seconds>(real_.time_since_epoch()).count();
    }
    std::int64_t GameNow() const { return RealNowAtStart() + static_cast<std::int64_t>(engineSeconds_); }

    bool LogContains(const std::string& text) const {
        for (const auto& l : log_)
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    int Errors() const {
        int n = 0;
        for (const auto& l : log_) n += l.kind == TesselEngine::LogKind::Error;
        return n;
    }

    struct Line {
        TesselEngine::LogKind kind;
        std::string text;
    };
    std::vector<Line> log_;

private:
    std::int64_t RealNowAtStart() const {
        return std::chrono::duration_cast<std::chrono::seconds>(GameClock::StartTime().time_since_epoch()).count();
    }
    std::chrono::system_clock::time_point real_{};
    double engineSeconds_ = 0;
    GameClock::TimePoint oldGameStart_{};
    std::string oldTz_;
    bool hadTz_ = false;
    int handle_ = 0;
};

} // namespace store_test
