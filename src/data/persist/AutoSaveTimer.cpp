/*
 * Tells its caller when an interval of clock time has run out, restarting the count at each
 * firing.
 */
#include "data/persist/AutoSaveTimer.h"

#include <chrono>
#include <cmath>

namespace Nq::Game::Data {

double AutoSaveTimer::SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// m_last calls m_clock, so the header must keep declaring m_clock before it.
AutoSaveTimer::AutoSaveTimer(double interval, Clock clock)
    : m_interval(std::isfinite(interval) && interval > 0.0 ? interval : kDefaultInterval),
      m_clock(clock ? std::move(clock) : Clock(&AutoSaveTimer::SteadySeconds)),
      m_last(m_clock()) {}

bool AutoSaveTimer::Due() {
    const double now = m_clock();
    if (now - m_last < m_interval) return false;
    m_last = now;
    return true;
}

} // namespace Nq::Game::Data
