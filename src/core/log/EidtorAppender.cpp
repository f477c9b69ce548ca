/*
 * Picks the console call by record type; an exception's info and track become separate error
 * lines.
 */
#include "core/log/EidtorAppender.h"

#include "engine/base/Debug.h"

namespace NqLog {

void EidtorAppender::Log(LogData data) {
    using TesselEngine::Debug;
    const std::string info = data.LogInfo.value_or("");
    switch (data.LogType) {
    case LogType::Error: Debug::LogError(info); break;
    case LogType::Warning: Debug::LogWarning(info); break;
    case LogType::Log: Debug::Log(info); break;
    case LogType::Exception:
        // Records made from a std::exception carry only a track, so no empty line is logged for
        // them.
        if (!info.empty()) Debug::LogError(info);
        if (data.Track) Debug::LogError(*data.Track);
        break;
    case LogType::Assert: break;
    }
}

} // namespace NqLog
