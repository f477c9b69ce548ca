#pragma once
// Appends records to "<data folder>/Log/game.log" from a writer thread of its own, so a
// caller only takes a short lock. The file is emptied once it reaches 10 MiB.
//
// A file that cannot be opened or written is reported on stderr; the game goes on, and
// the sink tries again with the next record. Something at the log's path that is no regular
// file (a directory, a FIFO, a device) is moved aside and a new log begins. While the disk
// holding the log has less than kMinFreeBytes free, records are dropped (one line says so) so
// the saves keep the room that is left; writing goes on once twice that is free again.
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/log/ILogAppender.h"

namespace NqLog {

class FileAppender : public ILogAppender {
public:
    static constexpr std::int32_t MaxFileSize = 10485760;
    static constexpr std::uint64_t kMinFreeBytes = std::uint64_t{16} << 20;

    // Test seam: the free bytes of the file system holding a folder (none: unknown); null
    // restores the real probe.
    using FreeSpaceProbe = std::function<std::optional<std::uint64_t>(const std::string&)>;
    static void SetFreeSpaceProbeForTests(FreeSpaceProbe probe);

    explicit FileAppender(const std::string& persistentDataPath);
    ~FileAppender() override;
    FileAppender(const FileAppender&) = delete;
    FileAppender& operator=(const FileAppender&) = delete;

    // Any thread; never waits for the disk. Records after Close are dropped.
    void Log(LogData data) override;
    // Writes what is still queued, ends the writer thread and closes the file.
    void Close() override;
    // Blocks until every record queued before the call has been written (or dropped).
    void Flush();

    const std::string& FilePath() const { return m_FilePath; }

private:
    void writerLoop();
    void writeRecord(const LogData& data);
    bool ensureOpen(const char* mode);
    // False while the disk is short of room (then records are dropped).
    bool roomOnDisk();
    void reportFailure(const char* what);
    void closeFile();

    std::string logRootPath;
    std::FILE* m_FileStream = nullptr;
    std::string m_FilePath;
    std::vector<LogData> m_WriteList;
    std::vector<LogData> m_WaitList;
    std::mutex m_LockObj;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_StopFlag = false;  // guarded by m_LockObj
    bool m_writing = false;   // a batch is out of the queue but not yet written
    bool m_writerDone = false;
    bool m_failing = false;   // writer thread only: a failure has been reported
    bool m_diskShort = false; // writer thread only: records are dropped for want of room
    std::int64_t m_fileSize = 0;
    std::thread m_writer;
};

} // namespace NqLog
