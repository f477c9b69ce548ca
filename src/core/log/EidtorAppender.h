#pragma once
// Passes records on to the engine's console, message only (no time or tag). Assertion
// records are not passed on.
#include "core/log/ILogAppender.h"

namespace NqLog {

class EidtorAppender : public ILogAppender {
public:
    void Log(LogData data) override;
    void Close() override {}
};

} // namespace NqLog
