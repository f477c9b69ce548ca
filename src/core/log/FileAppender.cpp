/*
 * Moves records from the calling threads to the log file through two lists: Log appends to the
 * waiting list under the lock, and the writer thread swaps that list out and writes the batch with
 * the lock released. One condition variable wakes the writer, the other tells Flush that a batch
 * is done. The stream, its size and the failure flags need no lock: the constructor uses them
 * before the thread starts, and Close only after joining it.
 */
#include "core/log/FileAppender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "core/log/NQDebug.h"
#include "engine/loop/RealClock.h"
#include "engine/platform/DataFile.h"

namespace NqLog {

namespace {

std::mutex& ProbeMutex() {
    static std::mutex m;
    return m;
}
FileAppender::FreeSpaceProbe& Probe() {
    static FileAppender::FreeSpaceProbe probe;
    return probe;
}

// Bytes free to this user on the file system holding `folder`; none when it cannot be told.
std::optional<std::uint64_t> FreeBytes(const std::string& folder) {
    {
        // Held while the probe runs, so a probe must not call SetFreeSpaceProbeForTests itself.
        std::lock_guard lock(ProbeMutex());
        if (Probe()) return Probe()(folder);
    }
    struct statvfs vfs {};
    if (::statvfs(folder.c_str(), &vfs) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(vfs.f_bavail) * static_cast<std::uint64_t>(vfs.f_frsize);
}

LogData Note(const std::string& text) {
    LogData d;
    d.LogTime = NQDebug::FormatLogTime(TesselEngine::RealClock::Now());
    d.LogType = LogType::Warning;
    d.LogTag = "Warning";
    d.LogInfo = text;
    return d;
}

} // namespace

void FileAppender::SetFreeSpaceProbeForTests(FreeSpaceProbe probe) {
    std::lock_guard lock(ProbeMutex());
    Probe() = std::move(probe);
}

FileAppender::FileAppender(const std::string& persistentDataPath) {
    logRootPath = persistentDataPath + "/Log";
    m_FilePath = (std::filesystem::path(logRootPath) / "game.log").string();
    std::error_code ec;
    std::filesystem::create_directories(logRootPath, ec);
    if (ec) {
        std::fprintf(stderr, "FileAppender: cannot create %s: %s\n", logRootPath.c_str(), ec.message().c_str());
        // Keeps a failing open just below from being reported a second time.
        m_failing = true;
    }
    ensureOpen("ab");
    // Started last, because the loop uses the members set up above.
    m_writer = std::thread([this] { writerLoop(); });
}

FileAppender::~FileAppender() { Close(); }

void FileAppender::Log(LogData data) {
    {
        std::lock_guard lock(m_LockObj);
        // Once stopping, the writer may already have left its loop and nobody would write the
        // record.
        if (m_StopFlag) return;
        m_WaitList.push_back(std::move(data));
    }
    m_wake.notify_all();
}

void FileAppender::Close() {
    {
        std::lock_guard lock(m_LockObj);
        m_StopFlag = true;
    }
    m_wake.notify_all();
    if (m_writer.joinable()) m_writer.join();
    closeFile();
}

void FileAppender::Flush() {
    std::unique_lock lock(m_LockObj);
    // An empty queue is not enough, since a batch already swapped out may still be on its way to
    // the file.
    m_idle.wait(lock, [this] { return (m_WaitList.empty() && !m_writing) || m_writerDone; });
}

void FileAppender::writerLoop() {
    for (;;) {
        {
            std::unique_lock lock(m_LockObj);
            // A stop with records still queued runs another pass, which is how Close gets them
            // written.
            m_wake.wait(lock, [this] { return !m_WaitList.empty() || m_StopFlag; });
            if (m_WaitList.empty()) {  // stopping, and everything queued is written
                m_writerDone = true;
                break;
            }
            // Swapped and flagged under one lock, so Flush cannot see an empty queue while this
            // batch looks finished.
            m_WriteList.swap(m_WaitList);
            m_writing = true;
        }
        if (roomOnDisk())
            for (const LogData& data : m_WriteList) writeRecord(data);
        m_WriteList.clear();
        {
            std::lock_guard lock(m_LockObj);
            m_writing = false;
        }
        m_idle.notify_all();
    }
    // The last pass breaks out before the notify above, so waiters are woken here.
    m_idle.notify_all();
}

void FileAppender::writeRecord(const LogData& data) {
    if (!ensureOpen("ab")) return;
    std::string text = data.ToString();
    text += '\n';
    if (data.Track) {
        text += *data.Track;
        text += '\n';
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), m_FileStream) == text.size();
    // Flushed per record, so that what was logged survives a crash of the process.
    ok = std::fflush(m_FileStream) == 0 && ok;
    if (!ok) {
        reportFailure("cannot write");
        closeFile();  // reopened (appending) with the next record
        return;
    }
    m_failing = false;
    m_fileSize += static_cast<std::int64_t>(text.size());
    // With 10,485,700 bytes in the file, a record of 100 is written whole, passes the limit of
    // 10,485,760 and is then emptied out with the rest.
    if (m_fileSize >= MaxFileSize) {
        closeFile();
        ensureOpen("wb");
    }
}

bool FileAppender::roomOnDisk() {
    const std::optional<std::uint64_t> free = FreeBytes(logRootPath);
    if (!free) return !m_diskShort;  // cannot tell: go on as before
    // Two thresholds keep the log from flickering on and off: it stops at 15 MiB free, stays
    // stopped at 20 and resumes at 32.
    if (!m_diskShort && *free < kMinFreeBytes) {
        m_diskShort = true;
        const std::string text = "FileAppender: the disk holding the log has " + std::to_string(*free >> 10) +
                                 " KiB free; the log stops writing so the saves keep room";
        writeRecord(Note(text));
        std::fprintf(stderr, "%s\n", text.c_str());
        return false;
    }
    if (m_diskShort && *free >= 2 * kMinFreeBytes) {
        m_diskShort = false;
        writeRecord(Note("FileAppender: the disk has room again; the log writes on (records in between are lost)"));
    }
    return !m_diskShort;
}

bool FileAppender::ensureOpen(const char* mode) {
    // The mode matters only while the file is closed, so emptying it needs closeFile first.
    if (m_FileStream) return true;
    std::error_code dirError;
    std::filesystem::create_directories(logRootPath, dirError);
    // The log must be a regular file: anything else there (a directory, a FIFO that would block
    // the open, a device) is moved aside and a new log begins.
    if (std::string why; TesselEngine::IsOddDataFile(m_FilePath, &why)) {
        std::fprintf(stderr, "FileAppender: %s is %s; moving it aside\n", m_FilePath.c_str(), why.c_str());
        TesselEngine::SetAsideOdd(m_FilePath, "The log", why);
    }
    // O_NONBLOCK keeps the open from hanging should a FIFO turn up after the check above; it is
    // cleared again once the descriptor proves to be a regular file.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                      (mode[0] == 'w' ? O_TRUNC : O_APPEND);
    const int fd = ::open(m_FilePath.c_str(), flags, 0644);
    if (fd < 0) {
        reportFailure("cannot open");
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // No call has left a fitting errno here, and reportFailure takes its reason from it.
        errno = EINVAL;
        reportFailure("cannot open (not a regular file)");
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // fdopen does not truncate, even for "wb"; O_TRUNC above has done that.
    m_FileStream = ::fdopen(fd, mode);
    if (!m_FileStream) {
        ::close(fd);
        reportFailure("cannot open");
        return false;
    }
    std::error_code ec;
    // An appended file keeps its old content, so counting starts from its present size.
    auto size = std::filesystem::file_size(m_FilePath, ec);
    m_fileSize = ec ? 0 : static_cast<std::int64_t>(size);
    return true;
}

void FileAppender::reportFailure(const char* what) {
    if (m_failing) return;  // once per run of failures, not once per record
    // Cleared by the next record written successfully, after which a new failure is reported
    // again.
    m_failing = true;
    const std::string reason = std::generic_category().message(errno);
    std::fprintf(stderr, "FileAppender: %s %s: %s\n", what, m_FilePath.c_str(), reason.c_str());
}

void FileAppender::closeFile() {
    if (m_FileStream) std::fclose(m_FileStream);
    m_FileStream = nullptr;
}

} // namespace NqLog
