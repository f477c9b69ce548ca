#pragma once
// The game's log facade: turns messages into time-stamped records for the file sink, and
// forwards every message of the engine's log there. Start attaches to the engine log;
// Teardown detaches and closes the file.
#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/log/FileAppender.h"
#include "engine/base/Debug.h"

namespace NqLog {

class NQDebug {
public:
    // Local time on the 24-hour clock.
    static constexpr const char* TIME_FORMATER = "yyyy-MM-dd HH:mm:ss,fff";

    NQDebug() = default;
    ~NQDebug() { Teardown(); }
    NQDebug(const NQDebug&) = delete;
    NQDebug& operator=(const NQDebug&) = delete;

    void Start(const std::string& persistentDataPath);
    void Teardown();

    void Log(std::string_view log);
    void Warning(std::string_view warn);
    void Assert(std::string_view ass);
    void Error(std::string_view err);
    void Exception(std::string_view info, std::string_view track);
    void Exception(const std::exception& exception);

    void LogCallback(const std::string& condition, const std::string& stackTrace, TesselEngine::LogKind kind);

    static std::string FormatLogTime(std::chrono::system_clock::time_point t);
    // The file sink while started (tests wait on its Flush), else none.
    FileAppender* Appender() const { return m_LogAppender.get(); }

private:
    static void forward(ILogAppender& sink, const std::string& condition, const std::string& stackTrace,
                        TesselEngine::LogKind kind);

    // Shared with the engine-log listener, which another thread may still be running
    // for a moment after it is detached.
    std::shared_ptr<FileAppender> m_LogAppender;
    int m_listener = 0;
};

} // namespace NqLog
