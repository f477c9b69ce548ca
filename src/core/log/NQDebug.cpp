/*
 * Turns direct log calls and messages of the engine log into time-stamped records for the file
 * sink. Both routes meet in emit, which takes the time on the calling thread and does nothing
 * without a sink, so calls before Start or after Teardown are dropped. The listener that Start
 * registers holds its own share of the sink and does not touch this object.
 */
#include "core/log/NQDebug.h"

#include <cxxabi.h>

#include <cstdlib>
#include <ctime>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/loop/RealClock.h"

namespace NqLog {
namespace {

LogData makeRecord(LogType type, const char* tag, std::optional<std::string> info, std::optional<std::string> track) {
    LogData d;
    d.LogTime = NQDebug::FormatLogTime(TesselEngine::RealClock::Now());
    d.LogType = type;
    d.LogTag = tag;
    d.LogInfo = std::move(info);
    d.Track = std::move(track);
    return d;
}

void emit(ILogAppender* sink, LogType type, const char* tag, std::optional<std::string> info,
          std::optional<std::string> track = std::nullopt) {
    if (sink) sink->Log(makeRecord(type, tag, std::move(info), std::move(track)));
}

// Uses the dynamic type of the exception. The demangled text is allocated with malloc, so it is
// copied and then freed; if demangling fails, the raw name is used.
std::string typeName(const std::exception& e) {
    int status = 0;
    char* out = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && out ? out : typeid(e).name();
    std::free(out);
    return name;
}

} // namespace

void NQDebug::Start(const std::string& persistentDataPath) {
    // A second Start is ignored, even with another path, until Teardown has run.
    if (m_LogAppender) return;
    m_LogAppender = std::make_shared<FileAppender>(persistentDataPath);
    // The lambda captures this copy instead of the object, so a message arriving late still finds
    // a live sink, which drops it once closed.
    std::shared_ptr<FileAppender> sink = m_LogAppender;
    m_listener = TesselEngine::Debug::AddLogListener(
        [sink](const std::string& condition, const std::string& stackTrace, TesselEngine::LogKind kind) {
            forward(*sink, condition, stackTrace, kind);
        });
}

void NQDebug::Teardown() {
    // Detached first, so no message of the engine log falls between the two steps.
    if (m_listener != 0) TesselEngine::Debug::RemoveLogListener(m_listener);
    // Zero stands for no listener, so a repeated Teardown, as from the destructor, does nothing.
    m_listener = 0;
    if (m_LogAppender) m_LogAppender->Close();
    m_LogAppender.reset();
}

void NQDebug::Log(std::string_view log) { emit(Appender(), LogType::Log, "Log", std::string(log)); }
void NQDebug::Warning(std::string_view warn) { emit(Appender(), LogType::Warning, "Warning", std::string(warn)); }
void NQDebug::Assert(std::string_view ass) { emit(Appender(), LogType::Assert, "Assert", std::string(ass)); }
void NQDebug::Error(std::string_view err) { emit(Appender(), LogType::Error, "Error", std::string(err)); }

void NQDebug::Exception(std::string_view info, std::string_view track) {
    emit(Appender(), LogType::Exception, "Exception", std::string(info), std::string(track));
}

void NQDebug::Exception(const std::exception& exception) {
    // The info stays empty and everything goes into the track: std::runtime_error("bad save")
    // gives "std::runtime_error: bad save" on a line of its own.
    emit(Appender(), LogType::Exception, "Exception", std::nullopt, typeName(exception) + ": " + exception.what());
}

void NQDebug::LogCallback(const std::string& condition, const std::string& stackTrace, TesselEngine::LogKind kind) {
    if (m_LogAppender) forward(*m_LogAppender, condition, stackTrace, kind);
}

void NQDebug::forward(ILogAppender& sink, const std::string& condition, const std::string& stackTrace,
                      TesselEngine::LogKind kind) {
    using K = TesselEngine::LogKind;
    // Only exceptions keep their stack trace; for the other kinds it is left out.
    switch (kind) {
    case K::Error: emit(&sink, LogType::Error, "Error", condition); break;
    case K::Assert: emit(&sink, LogType::Assert, "Assert", condition); break;
    case K::Warning: emit(&sink, LogType::Warning, "Warning", condition); break;
    case K::Log: emit(&sink, LogType::Log, "Log", condition); break;
    case K::Exception: emit(&sink, LogType::Exception, "Exception", condition, stackTrace); break;
    }
}

std::string NQDebug::FormatLogTime(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    auto sinceEpoch = t.time_since_epoch();
    // Rounds down, not toward zero, so the milliseconds stay within 0 to 999 even before the
    // epoch: -1 ms becomes second -1 and 999 ms.
    auto secs = floor<seconds>(sinceEpoch);
    auto ms = duration_cast<milliseconds>(sinceEpoch - secs).count();
    std::time_t tt = static_cast<std::time_t>(secs.count());
    std::tm local{};
    // The reentrant form is needed because callers and the file sink's writer thread may format
    // times at once.
    localtime_r(&tt, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01; 7 ms prints as
    // 007.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02},{:03}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ms);
}

} // namespace NqLog
