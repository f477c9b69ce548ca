/*
 * Turns one raw server reply into a head and a body that callers read piece by piece.
 * pushNetStream lets the formatter split the reply: JSON ends up in _data, a binary body goes
 * through SetBuffer into _bytes. The fixed-width getters take their bytes through Take, which
 * moves streamPos forward and charges the innermost open record, so callers must read fields in
 * the order they were written. recordBegin and recordEnd bracket nested groups and must be paired.
 * The gzip helpers work on the bytes passed in and touch no reader state.
 */
#include "net/wire/NetReader.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "engine/base/Debug.h"
#include "net/wire/GzipCodec.h"
#include "net/wire/NetReaderError.h"

using TesselEngine::Debug;

namespace {
// Builds the value by shifting, so neither the host's byte order nor the alignment of p matters:
// the bytes 2C 01 read as a 16-bit integer give 0x012C, which is 300.
template <typename T>
T loadLE(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    }
    // bit_cast needs equal sizes, so v is first narrowed to the width of T; the bits are kept, and
    // FF FF becomes -1 as a signed 16-bit value.
    if constexpr (sizeof(T) == 8) {
        return std::bit_cast<T>(v);
    } else if constexpr (sizeof(T) == 4) {
        return std::bit_cast<T>(static_cast<std::uint32_t>(v));
    } else if constexpr (sizeof(T) == 2) {
        return std::bit_cast<T>(static_cast<std::uint16_t>(v));
    } else {
        return std::bit_cast<T>(static_cast<std::uint8_t>(v));
    }
}
} // namespace

NetReader::DateTime NetReader::UnixEpochDateTime() {
    return DateTime{std::chrono::local_days{std::chrono::year{1970} / 1 / 1}.time_since_epoch()};
}

// What getDateTime yields for a failed read; it differs from a real timestamp of 0, which falls
// around 1970.
NetReader::DateTime NetReader::MinDateTime() {
    return DateTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}.time_since_epoch()};
}

NetReader::NetReader(std::shared_ptr<IHeadFormater> formater) : _formater(std::move(formater)) {}

// On failure the head is empty, but _bytes and _data still hold what an earlier reply left there,
// so the result must be checked before reading.
bool NetReader::pushNetStream(std::span<const std::uint8_t> buffer, NetworkType type,
                              ResponseContentType respContentType) {
    _head.reset();
    if (!_formater) {
        return false;
    }
    if (respContentType == ResponseContentType::Json) {
        std::string_view text(reinterpret_cast<const char*>(buffer.data()), buffer.size());
        Debug::Log(fmt::format("response json:{0}", text));
        nlohmann::json body;
        if (_formater->TryParse(text, type, _head, body)) {
            _data = std::move(body);
            // Drops the bytes of an earlier binary reply, so that the getters cannot read them as
            // part of this one.
            SetBuffer({});
            Debug::Log("parse json ok." + _head->Description);
            return true;
        }
        _head.reset();
        Debug::LogError(" Failed: NetReader's pushNetStream parse error.");
        return false;
    }
    std::optional<NetBytes> body;
    // A formatter that reports success without filling the head still counts as a failure; a
    // missing body is merely an empty one.
    if (_formater->TryParse(buffer, _head, body) && _head) {
        SetBuffer(body ? std::move(*body) : NetBytes{});
        return true;
    }
    _head.reset();
    Debug::LogError(fmt::format(" Failed: NetReader's pushNetStream parse head error: buffer Length {0}", buffer.size()));
    return false;
}

// Without a head the status must not be 0, since 0 means success.
int NetReader::StatusCode() const { return _head ? _head->StatusCode : 10000; }
bool NetReader::Success() const { return _head && _head->StatusCode == 0; }
std::string NetReader::Description() const { return _head ? _head->Description : std::string(); }
int NetReader::ActionId() const { return _head ? _head->ActionId : 0; }
int NetReader::RmId() const { return _head ? _head->MsgId : 0; }
std::string NetReader::StrTime() const { return _head ? _head->StrTime : std::string(); }

// Position and open records refer to the old bytes, so all three change together.
void NetReader::SetBuffer(NetBytes buf) {
    _bytes = std::move(buf);
    streamPos = 0;
    RecordStack.clear();
}

// On success, at points into _bytes and stays valid only until the buffer is replaced. The body
// limit is tested first and leaves the position alone: with 10 bytes, position 8 and n = 4, only 2
// remain and the position stays 8. The record limit is tested after the move, a difference
// readBytes relies on.
bool NetReader::Take(std::size_t n, const char* shortText, const char* recordText, bool appendAction,
                     const std::uint8_t*& at) {
    // Cannot wrap, because streamPos never passes the end; comparing the remainder also avoids an
    // overflow in streamPos + n.
    const std::size_t remaining = _bytes.size() - streamPos;
    if (remaining < n) {
        if (appendAction) {
            Debug::LogError(fmt::format("{0}{1}", shortText, ActionId()));
        } else {
            Debug::LogError(shortText);
        }
        return false;
    }
    at = _bytes.data() + streamPos;
    streamPos += n;
    if (!RecordStack.empty()) {
        RECORDINFO& rec = RecordStack.back();
        if (rec.RecordReadSize + static_cast<std::int64_t>(n) > rec.RecordSize) {
            if (appendAction) {
                Debug::LogError(fmt::format("{0}{1}", recordText, ActionId()));
            } else {
                Debug::LogError(recordText);
            }
            return false;
        }
        rec.RecordReadSize += static_cast<std::int64_t>(n);
    }
    return true;
}

std::uint8_t NetReader::getByte() {
    const std::uint8_t* p = nullptr;
    if (!Take(1, " Failed: 长度越界  NetReader: getBYTE ", " Failed: 记录长度越界 NetReader: getBYTE", false, p)) {
        return 0;
    }
    return *p;
}

std::int8_t NetReader::getSByte() {
    const std::uint8_t* p = nullptr;
    if (!Take(1, " Failed: 长度越界  NetReader: getSByte ", " Failed: 记录长度越界 NetReader: getSByte", false, p)) {
        return 0;
    }
    // Only 0 to 127 are returned. A short read gives 0, while a larger byte throws, so callers
    // meet two kinds of failure.
    if (*p >= 0x80) {
        throw NetReaderError(fmt::format("signed byte out of range: {0}", *p));
    }
    return static_cast<std::int8_t>(*p);
}

std::int16_t NetReader::getShort() {
    const std::uint8_t* p = nullptr;
    if (!Take(2, " Failed: 长度越界 NetReader: getShort", " Failed: 记录长度越界 NetReader: getShort", false, p)) {
        return 0;
    }
    return loadLE<std::int16_t>(p);
}

std::uint16_t NetReader::getUShort() {
    const std::uint8_t* p = nullptr;
    if (!Take(2, " Failed: 长度越界 NetReader: getUShort", " Failed: 记录长度越界 NetReader: getUShort", false, p)) {
        return 0;
    }
    return loadLE<std::uint16_t>(p);
}

// A failed read gives 0, which looks the same as a 0 that was sent.
int NetReader::getInt() {
    const std::uint8_t* p = nullptr;
    if (!Take(4, " Failed: 长度越界 NetReader: getInt", " Failed: 记录长度越界 NetReader: getInt", true, p)) {
        return 0;
    }
    return loadLE<std::int32_t>(p);
}

std::uint32_t NetReader::getUInt() {
    const std::uint8_t* p = nullptr;
    if (!Take(4, " Failed: 长度越界 NetReader: getUInt", " Failed: 记录长度越界 NetReader: getUInt", false, p)) {
        return 0;
    }
    return loadLE<std::uint32_t>(p);
}

float NetReader::getFloat() {
    const std::uint8_t* p = nullptr;
    if (!Take(4, " Failed: 长度越界 NetReader: getFloat", " Failed: 记录长度越界 NetReader: getFloat", false, p)) {
        return 0.0f;
    }
    return loadLE<float>(p);
}

double NetReader::getDouble() {
    const std::uint8_t* p = nullptr;
    if (!Take(8, " Failed: 长度越界 NetReader: getDouble", " Failed: 记录长度越界 NetReader: getDouble", false, p)) {
        return 0.0;
    }
    return loadLE<double>(p);
}

std::uint64_t NetReader::getULong() {
    const std::uint8_t* p = nullptr;
    if (!Take(8, " Failed: 长度越界 NetReader: getULong", " Failed: 记录长度越界 NetReader: getULong", false, p)) {
        return 0;
    }
    return loadLE<std::uint64_t>(p);
}

std::int64_t NetReader::readInt64() {
    const std::uint8_t* p = nullptr;
    if (!Take(8, " Failed: 长度越界 NetReader: readInt64", " Failed: 记录长度越界 NetReader: readInt64", false, p)) {
        return 0;
    }
    return loadLE<std::int64_t>(p);
}

NetReader::DateTime NetReader::getDateTime() {
    const std::uint8_t* p = nullptr;
    if (!Take(8, " Failed: 长度越界 NetReader: getDateTime", " Failed: 记录长度越界 NetReader: getDateTime", false,
              p)) {
        return MinDateTime();
    }
    return FromUnixTime(static_cast<double>(loadLE<std::int64_t>(p)));
}

// The sign is tested before the cast to size_t, which would turn -1 into a huge length.
std::optional<std::string> NetReader::getString(int nLen) {
    if (nLen < 0) {
        throw NetReaderError(fmt::format("negative text length: {0}", nLen));
    }
    const std::uint8_t* p = nullptr;
    // Take checks the length against what remains before anything is allocated.
    if (!Take(static_cast<std::size_t>(nLen), " Failed: 长度越界 NetReader: getString",
              " Failed: 记录长度越界 NetReader: getString", false, p)) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(nLen));
}

std::optional<NetBytes> NetReader::readBytes(int nLen) {
    if (nLen < 0) {
        throw NetReaderError(fmt::format("negative byte count: {0}", nLen));
    }
    // Take moves the position only once the body was long enough, so an unchanged position after a
    // failure means the body was short.
    const std::size_t before = streamPos;
    const std::uint8_t* p = nullptr;
    if (!Take(static_cast<std::size_t>(nLen), " Failed: 长度越界 NetReader: getString",
              " Failed: 记录长度越界 NetReader: readBytes", false, p)) {
        // A too short body gives none, a too short record an empty array.
        return streamPos == before && nLen > 0 ? std::nullopt : std::optional<NetBytes>(NetBytes{});
    }
    return NetBytes(p, p + nLen);
}

// If the length itself cannot be read, getInt gives 0 and the result is an empty string, not none.
std::optional<std::string> NetReader::readString() { return getString(getInt()); }

std::optional<NetBytes> NetReader::readBytes() { return readBytes(getInt()); }

// Reads a big-endian integer by swapping what getInt returns: the bytes 00 00 00 05 load as
// 0x05000000 and come out as 5. The unsigned type keeps the right shifts from copying a sign bit.
int NetReader::ReverseInt() {
    auto v = static_cast<std::uint32_t>(getInt());
    return static_cast<int>(((v & 0xFFu) << 24) | ((v & 0xFF00u) << 8) | ((v >> 8) & 0xFF00u) | (v >> 24));
}

std::optional<std::string> NetReader::ReadReverseString() { return getString(ReverseInt()); }

// The size on the wire includes its own 4 bytes, so 12 means 8 bytes of content. False means
// either that no record was opened, because under 4 bytes were left, or that an empty one was; the
// latter still needs its recordEnd, and OpenRecords tells them apart.
bool NetReader::recordBegin() {
    if (_bytes.size() - streamPos < 4) {
        Debug::LogError(" Failed: 长度越界 NetReader: recordBegin ");
        return false;
    }
    // Runs before the push, so these 4 bytes are charged to the enclosing record.
    int size = getInt();
    // A size from the wire below the size field itself counts as an empty record.
    RecordStack.push_back(RECORDINFO{size < 4 ? 4 : size, 4});
    return size > 4;
}

// Skips whatever the caller left unread, so the next read starts behind the record: with size 12
// and one getInt done, 8 bytes are counted and 4 are skipped.
void NetReader::recordEnd() {
    if (RecordStack.empty()) {
        return;
    }
    RECORDINFO rec = RecordStack.back();
    RecordStack.pop_back();
    std::int64_t skip = rec.RecordSize - rec.RecordReadSize;
    const auto remaining = static_cast<std::int64_t>(_bytes.size() - streamPos);
    if (skip < 0) {
        skip = 0;
    } else if (skip > remaining) {
        // A size beyond the body stops at its end, which keeps the subtraction in Take from
        // wrapping.
        skip = remaining;
    }
    streamPos += static_cast<std::size_t>(skip);
    if (!RecordStack.empty()) {
        // Reads inside the inner record were charged to it alone. The parent now pays for its
        // content; the 4 size bytes were charged at recordBegin, so an inner record of 12 costs 4
        // + 8.
        RecordStack.back().RecordReadSize += rec.RecordSize - 4;
    }
}

// True means that nLen does not fit. When it fits, the bytes are counted as read at once, though
// the position does not move.
bool NetReader::CheckRecordSize(int nLen) {
    if (RecordStack.empty()) {
        return false;
    }
    RECORDINFO& rec = RecordStack.back();
    if (rec.RecordReadSize + nLen > rec.RecordSize) {
        return true;
    }
    rec.RecordReadSize += nLen;
    return false;
}

// Moves the position without charging the byte to an open record.
std::uint8_t NetReader::getRecordNumber() {
    if (streamPos >= _bytes.size()) {
        Debug::LogError(" Failed: 长度越界 NetReader: getRecordNumber");
        return 0;
    }
    return _bytes[streamPos++];
}

std::optional<NetBytes> NetReader::Decompression(std::span<const std::uint8_t> buf) {
    return GzipCodec::Decompress(buf, GzipCodec::MaxInflatedBytes());
}

std::optional<NetBytes> NetReader::InflateSocketFrame(std::span<const std::uint8_t> frame) {
    // The gzip signature, the deflate method and a flags byte of 0. A gzip stream with any flag
    // set, such as a stored file name, is therefore passed on unchanged.
    if (frame.size() >= 4 && frame[0] == 0x1F && frame[1] == 0x8B && frame[2] == 0x08 && frame[3] == 0x00) {
        return Decompression(frame);
    }
    return NetBytes(frame.begin(), frame.end());
}

std::optional<NetBytes> NetReader::InflateHttpBody(std::span<const std::uint8_t> body,
                                                   std::string_view contentEncoding) {
    if (contentEncoding == "gzip") {
        return Decompression(body);
    }
    return NetBytes(body.begin(), body.end());
}

NetReader::DateTime NetReader::FromUnixTime(double unixTime) {
    using namespace std::chrono;
    // Beyond what a date can hold the value is clamped instead of overflowing.
    constexpr double limit = 253402300799.0; // 9999-12-31 23:59:59
    // Only NaN differs from itself. It would slip through both comparisons below, and converting
    // it to an integer is undefined.
    if (!(unixTime == unixTime)) {
        return UnixEpochDateTime();
    }
    double clamped = unixTime;
    if (clamped > limit) {
        clamped = limit;
    } else if (clamped < -62135596800.0) {
        clamped = -62135596800.0;
    }
    // Rounds down, so -0.5 belongs to second -1 and not to second 0.
    auto secs = static_cast<std::int64_t>(std::floor(clamped));
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm local{};
    long offset = 0;
    // Takes the zone offset valid at that instant, daylight saving included: 0 in a zone one hour
    // ahead shows 01:00. If the lookup fails, the offset stays 0 and the result is UTC.
    if (localtime_r(&t, &local) != nullptr) {
        offset = local.tm_gmtoff;
    }
    return UnixEpochDateTime() + seconds{secs + offset};
}
