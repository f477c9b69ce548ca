/*
 * Turns the notification list into bytes and back, and moves those bytes to and from disk. Save
 * runs Encode, which appends fields through Writer; Load reads the file and runs Decode, which
 * takes the same fields in the same order through Reader. A change to the field order or widths
 * must therefore be made on both sides, together with kSmallestEntry and the version. Reader keeps
 * the reason for its first failure, and Decode passes that on for the log line.
 */
#include "services/notify/NotificationsFile.h"

#include <filesystem>
#include <system_error>

#include "core/save/SaveFile.h"
#include "engine/base/Debug.h"
#include "engine/platform/DataFile.h"

namespace {

class Writer {
public:
    void Byte(std::uint8_t b) { out.push_back(b); }
    void Int32(std::int32_t v) { Fixed(static_cast<std::uint32_t>(v), 4); }
    void Int64(std::int64_t v) { Fixed(static_cast<std::uint64_t>(v), 8); }
    void String(const std::string& s) {
        auto n = static_cast<std::uint32_t>(s.size());
        // Seven bits go out per byte, lowest first, with the top bit meaning that more follow. A
        // length of 300 becomes 0xAC 0x02; one below 128 takes a single byte.
        while (n >= 0x80) {
            Byte(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<std::uint8_t>(n));
        out.insert(out.end(), s.begin(), s.end());
    }
    std::vector<std::uint8_t> out;

private:
    void Fixed(std::uint64_t v, int bytes) {
        // Lowest byte first whatever the machine's own order: 0x01020304 is written as 04 03 02
        // 01.
        for (int i = 0; i < bytes; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
};

// Every read checks the bytes left; the first failure sticks.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> b) : bytes(b) {}

    bool Byte(std::uint8_t& v) {
        if (!Need(1, "a byte")) return false;
        v = bytes[pos++];
        return true;
    }
    bool Flag(bool& v) {
        std::uint8_t b = 0;
        if (!Byte(b)) return false;
        // Any nonzero byte counts as set, although Encode writes only 0 and 1.
        v = b != 0;
        return true;
    }
    bool Int32(std::int32_t& v) {
        std::uint64_t u = 0;
        if (!Fixed(u, 4, "an int32")) return false;
        // Narrowing to 32 unsigned bits first brings the sign back: FF FF FF FF is read as
        // 4294967295 and becomes -1.
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
        return true;
    }
    bool Int64(std::int64_t& v) {
        std::uint64_t u = 0;
        if (!Fixed(u, 8, "an int64")) return false;
        v = static_cast<std::int64_t>(u);
        return true;
    }
    bool String(std::string& s) {
        std::uint32_t len = 0;
        for (int i = 0;; ++i) {
            // Five groups of seven bits already cover 32 bits, so a sixth byte is refused before
            // it is read.
            if (i == 5) return Fail("a string length of more than 5 bytes");
            std::uint8_t b = 0;
            if (!Byte(b)) return false;
            // The fifth byte holds the top 4 bits of 32.
            if (i == 4 && b > 0x0f) return Fail("a string length past 32 bits");
            // Undoes the grouping of Writer::String: 0xAC 0x02 gives 44 + (2 << 7) = 300.
            len |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) break;
        }
        // Compares with the bytes left instead of adding len to pos, so a huge length cannot wrap
        // around. pos never passes the end, so the subtraction cannot go below zero.
        if (len > bytes.size() - pos) return Fail("a string longer than the bytes left");
        s.assign(reinterpret_cast<const char*>(bytes.data() + pos), len);
        pos += len;
        return true;
    }
    std::size_t Left() const { return bytes.size() - pos; }
    bool Fail(std::string w) {
        // A later failure does not replace the first reason, which is the one nearest the damage.
        if (why.empty()) why = std::move(w);
        return false;
    }
    std::string why;

private:
    bool Need(std::size_t n, const char* what) {
        if (Left() < n) return Fail(std::string("the file ends inside ") + what);
        return true;
    }
    bool Fixed(std::uint64_t& v, int n, const char* what) {
        // The whole width is checked before the first byte is taken, so a failed read leaves both
        // v and pos as they were.
        if (!Need(static_cast<std::size_t>(n), what)) return false;
        v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(bytes[pos + i]) << (8 * i);
        pos += static_cast<std::size_t>(n);
        return true;
    }
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

// has-id, four empty strings, has-badge, ticks.
constexpr std::size_t kSmallestEntry = 1 + 4 + 1 + 8;

}  // namespace

NotificationsFile::NotificationsFile(std::string folder)
    : _path((std::filesystem::path(std::move(folder)) / kFileName).string()) {}

// Icons and the scheduled mark are not part of the format, so they do not come back from Decode.
std::vector<std::uint8_t> NotificationsFile::Encode(const std::vector<GameNotification>& list) {
    Writer w;
    w.Byte(kVersion);
    w.Int32(static_cast<std::int32_t>(list.size()));
    for (const GameNotification& n : list) {
        w.Byte(n.Id ? 1 : 0);
        if (n.Id) w.Int32(*n.Id);
        w.String(n.Title);
        w.String(n.Body);
        w.String(n.Subtitle);
        w.String(n.Group);
        w.Byte(n.BadgeNumber ? 1 : 0);
        if (n.BadgeNumber) w.Int32(*n.BadgeNumber);
        // The time has no has-value byte; a missing one is stored as 0 ticks.
        w.Int64(n.DeliveryTime ? n.DeliveryTime->Ticks() : 0);
    }
    // out is a member of w, not a local variable, so without the move the return would copy the
    // whole buffer.
    return std::move(w.out);
}

std::optional<std::vector<GameNotification>> NotificationsFile::Decode(std::span<const std::uint8_t> bytes,
                                                                       std::string* why) {
    Reader r(bytes);
    // Call this only after r has recorded a failure, since it hands r.why to the caller.
    auto damaged = [&]() -> std::optional<std::vector<GameNotification>> {
        if (why) *why = r.why;
        return std::nullopt;
    };
    std::uint8_t version = 0;
    std::int32_t count = 0;
    if (!r.Byte(version)) return damaged();
    if (version != kVersion) {
        r.Fail("an unknown version " + std::to_string(version));
        return damaged();
    }
    if (!r.Int32(count)) return damaged();
    if (count < 0 || count > kMaxCount) {
        r.Fail("a count of " + std::to_string(count));
        return damaged();
    }
    // Stops a false count before memory is reserved for it. An entry takes at least 14 bytes, so
    // with 41 bytes left 41 / 14 = 2, and a count of 3 is refused.
    if (static_cast<std::size_t>(count) > r.Left() / kSmallestEntry) {
        r.Fail("a count of " + std::to_string(count) + " in " + std::to_string(r.Left()) + " bytes");
        return damaged();
    }
    std::vector<GameNotification> list;
    list.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        GameNotification n;
        bool has = false;
        std::int32_t v = 0;
        if (!r.Flag(has)) return damaged();
        if (has) {
            if (!r.Int32(v)) return damaged();
            n.Id = v;
        }
        // The || chain reads left to right and stops at the first failure, which keeps the strings
        // in the order Encode wrote them.
        if (!r.String(n.Title) || !r.String(n.Body) || !r.String(n.Subtitle) || !r.String(n.Group)) return damaged();
        if (!r.Flag(has)) return damaged();
        if (has) {
            if (!r.Int32(v)) return damaged();
            n.BadgeNumber = v;
        }
        std::int64_t ticks = 0;
        if (!r.Int64(ticks)) return damaged();
        n.DeliveryTime = LocalDateTime::FromTicks(ticks);
        if (!n.DeliveryTime) {
            r.Fail("a delivery time outside the calendar");
            return damaged();
        }
        list.push_back(std::move(n));
    }
    // Leftover bytes mean the count and the content disagree, so the entries already read are
    // given up as well.
    if (r.Left() != 0) {
        r.Fail(std::to_string(r.Left()) + " bytes past the last entry");
        return damaged();
    }
    return list;
}

bool NotificationsFile::Save(const std::vector<GameNotification>& list) const {
    const std::vector<std::uint8_t> bytes = Encode(list);
    std::string error;
    if (!SaveFile::Write(_path, bytes, &error)) {
        TesselEngine::Debug::LogError("the notification list cannot be written: " + error);
        return false;
    }
    return true;
}

std::optional<std::vector<GameNotification>> NotificationsFile::Load() const {
    TesselEngine::DataFileRead file = TesselEngine::ReadDataFile(_path, kMaxFileBytes);
    switch (file.status) {
    // Kept apart from the other failures so that the caller can tell no file from a file without
    // usable entries.
    case TesselEngine::DataFileStatus::Missing: return std::nullopt;
    case TesselEngine::DataFileStatus::Odd:
        TesselEngine::SetAsideOdd(_path, "The notification list", file.why);
        return std::vector<GameNotification>{};
    case TesselEngine::DataFileStatus::Unreadable:
        TesselEngine::Debug::LogError("the notification list " + _path + " cannot be read (" + file.why +
                                      "); no saved entries");
        return std::vector<GameNotification>{};
    case TesselEngine::DataFileStatus::Ok: break;
    }
    // The span only points into file.bytes, so file must outlive the Decode call; the decoded
    // strings are copies.
    const auto* data = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
    std::string why;
    auto list = Decode(std::span<const std::uint8_t>(data, file.bytes.size()), &why);
    if (!list) {
        TesselEngine::Debug::LogError("the notification list " + _path + " is damaged (" + why + "); no saved entries");
        return std::vector<GameNotification>{};
    }
    return list;
}
