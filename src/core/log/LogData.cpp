/*
 * Builds the line in one buffer; without info it ends after the colon.
 */
#include "core/log/LogData.h"

namespace NqLog {

std::string LogData::ToString() const {
    std::string out;
    // The 8 covers the fixed characters: 1 + 3 + 4.
    out.reserve(LogTime.size() + LogTag.size() + (LogInfo ? LogInfo->size() : 0) + 8);
    out += '[';
    out += LogTime;
    out += "] [";
    out += LogTag;
    out += "] : ";
    if (LogInfo) out += *LogInfo;
    return out;
}

} // namespace NqLog
