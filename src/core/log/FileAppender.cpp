#include "core/log/FileAppender.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace NqLog {

FileAppender::FileAppender(const std::string& persistentDataPath) {
    logRootPath = persistentDataPath + "/Log";
    m_FilePath = (std::filesystem::path(logRootPath) / "game.log").string();
    std::error_code ec;
    std::filesystem::create_directories(logRootPath, ec);
    if (ec) {
        std::fprintf(stderr, "FileAppender: cannot create %s: %s\n", logRootPath.c_str(), ec.message().c_str());
        m_failing = true;
    }
    ensureOpen("ab");
    m_writer = std::thread([this] { writerLoop(); });
}

FileAppender::~FileAppender() { Close(); }

void FileAppender::Log(LogData data) {
    {
        std::lock_guard lock(m_LockObj);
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
    m_idle.wait(lock, [this] { return (m_WaitList.empty() && !m_writing) || m_writerDone; });
}

void FileAppender::writerLoop() {
    for (;;) {
        {
            std::unique_lock lock(m_LockObj);
            m_wake.wait(lock, [this] { return !m_WaitList.empty() || m_StopFlag; });
            if (m_WaitList.empty()) {  // stopping, and everything queued is written
                m_writerDone = true;
                break;
            }
            m_WriteList.swap(m_WaitList);
            m_writing = true;
        }
        for (const LogData& data : m_WriteList) writeRecord(data);
        m_WriteList.clear();
        {
            std::lock_guard lock(m_LockObj);
            m_writing = false;
        }
        m_idle.notify_all();
    }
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
    ok = std::fflush(m_FileStream) == 0 && ok;
    if (!ok) {
        reportFailure("cannot write");
        closeFile();  // reopened (appending) with the next record
        return;
    }
    m_failing = false;
    m_fileSize += static_cast<std::int64_t>(text.size());
    if (m_fileSize >= MaxFileSize) {
        closeFile();
        ensureOpen("wb");
    }
}

bool FileAppender::ensureOpen(const char* mode) {
    if (m_FileStream) return true;
    std::error_code dirError;
    std::filesystem::create_directories(logRootPath, dirError);
    m_FileStream = std::fopen(m_FilePath.c_str(), mode);
    if (!m_FileStream) {
        reportFailure("cannot open");
        return false;
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(m_FilePath, ec);
    m_fileSize = ec ? 0 : static_cast<std::int64_t>(size);
    return true;
}

void FileAppender::reportFailure(const char* what) {
    if (m_failing) return;  // once per run of failures, not once per record
    m_failing = true;
    const std::string reason = std::generic_category().message(errno);
    std::fprintf(stderr, "FileAppender: %s %s: %s\n", what, m_FilePath.c_str(), reason.c_str());
}

void FileAppender::closeFile() {
    if (m_FileStream) std::fclose(m_FileStream);
    m_FileStream = nullptr;
}

} // namespace NqLog
