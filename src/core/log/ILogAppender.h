#pragma once
// A sink of log records.
#include "core/log/LogData.h"

namespace NqLog {

class ILogAppender {
public:
    virtual ~ILogAppender() = default;
    virtual void Log(LogData data) = 0;
    virtual void Close() = 0;
};

} // namespace NqLog
