#pragma once
// When the next save of the changed stores is due while the game runs: every `interval`
// seconds of real time (not game time, so a slowed or sped-up game still saves as often). The
// clock is injectable for tests; by default it is the monotonic clock.
#include <functional>

namespace Nq::Game::Data {

class AutoSaveTimer {
public:
    using Clock = std::function<double()>;  // seconds, monotonic
    static constexpr double kDefaultInterval = 60.0;

    static double SteadySeconds();

    explicit AutoSaveTimer(double interval = kDefaultInterval, Clock clock = &AutoSaveTimer::SteadySeconds);
    // True once each time `interval` seconds have passed since the timer was made or last
    // fired; the next interval counts from that moment (a long stall fires once, not many times).
    bool Due();
    double interval() const { return m_interval; }

private:
    double m_interval;
    Clock m_clock;
    double m_last;
};

} // namespace Nq::Game::Data
