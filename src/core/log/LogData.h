#pragma once
// One log record. Its text form is "[time] [tag] : info"; the track goes on its own line.
#include <optional>
#include <string>

#include "core/log/LogType.h"

namespace NqLog {

class LogData {
public:
    std::string LogTime;
    NqLog::LogType LogType = NqLog::LogType::Log;
    std::string LogTag;
    std::optional<std::string> LogInfo;
    std::optional<std::string> Track;

    std::string ToString() const;
};

} // namespace NqLog
