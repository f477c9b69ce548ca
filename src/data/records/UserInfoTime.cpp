/*
 * Formats the current second of the real clock as local time, using its own tm so that calls share
 * no static buffer.
 */
#include "data/records/UserInfoTime.h"

#include <chrono>
#include <ctime>

#include "engine/loop/RealClock.h"

namespace Nq::Game::Data {

std::string UserInfoTime::Now() {
    const std::time_t now = TesselEngine::RealClock::Now().time_since_epoch() / std::chrono::seconds(1);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

} // namespace Nq::Game::Data
