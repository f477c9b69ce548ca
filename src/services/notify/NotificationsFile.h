#pragma once
// The pending-notification list on disk: "notifications.bin" in the data folder, little-endian:
// a version byte (kVersion, 0), an int32 count, then per notification a
// has-id byte and the int32 id when set, title, body, subtitle and group as strings (a LEB128
// byte length, at most 5 bytes, then UTF-8), a has-badge byte and the int32 badge when set, and
// the delivery time as int64 ticks of the local calendar.
//
// A file that is damaged in any way (another version, a count below zero or past kMaxCount, a
// length past the bytes left, a length of more than 5 bytes, a time outside the calendar, too
// few bytes, bytes after the last entry) reads as no saved entries, with a log line; so does
// one that is no regular file or is larger than kMaxFileBytes, which is also moved aside. Writes go through a temporary file and a rename.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "services/notify/GameNotification.h"

class NotificationsFile {
public:
    static constexpr const char* kFileName = "notifications.bin";
    static constexpr std::int32_t kMaxCount = 4096;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    // The file "notifications.bin" in `folder`.
    explicit NotificationsFile(std::string folder);

    const std::string& path() const { return _path; }
    bool Save(const std::vector<GameNotification>& notifications) const;
    // Nothing when there is no file; an empty list when it is damaged or unreadable (logged).
    std::optional<std::vector<GameNotification>> Load() const;

    static std::vector<std::uint8_t> Encode(const std::vector<GameNotification>& notifications);
    // Nothing when the bytes are damaged.
    static std::optional<std::vector<GameNotification>> Decode(std::span<const std::uint8_t> bytes,
                                                               std::string* why = nullptr);

private:
    std::string _path;
};
