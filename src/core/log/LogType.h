#pragma once
// Kinds of log records; numbered as the engine's log kinds.

namespace NqLog {

enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

} // namespace NqLog
