#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/wire/IHeadFormater.h"
#include "net/wire/NetBytes.h"
#include "net/transport/NetworkType.h"
#include "net/wire/PackageHead.h"
#include "net/wire/ResponseContentType.h"

// Reads one server reply: the head through the formatter, then the body with
// little-endian readers, optionally grouped into nested records. Every read is
// bounds-checked: a short body or record logs and yields a default value.
class NetReader {
public:
    struct RECORDINFO {
        std::int64_t RecordSize = 0;
        std::int64_t RecordReadSize = 4;
    };

    // Local wall time in whole seconds, as the device shows it.
    using DateTime = std::chrono::local_seconds;

    static constexpr std::int64_t UnixEpoch = 621355968000000000LL;
    static DateTime UnixEpochDateTime();
    static DateTime MinDateTime();

    explicit NetReader(std::shared_ptr<IHeadFormater> formater);

    bool pushNetStream(std::span<const std::uint8_t> buffer, NetworkType type, ResponseContentType respContentType);

    int StatusCode() const;
    bool Success() const;
    std::string Description() const;
    int ActionId() const;
    int RmId() const;
    std::string StrTime() const;
    const std::optional<PackageHead>& Head() const { return _head; }

    void SetBuffer(NetBytes buf);
    const NetBytes& Buffer() const { return _bytes; }
    std::size_t Position() const { return streamPos; }
    const nlohmann::json& Data() const { return _data; }

    std::uint8_t getByte();
    std::int8_t getSByte();
    std::int16_t getShort();
    std::uint16_t getUShort();
    int getInt();
    std::uint32_t getUInt();
    float getFloat();
    double getDouble();
    std::uint64_t getULong();
    std::int64_t readInt64();
    std::int64_t getLong() { return readInt64(); }
    DateTime getDateTime();
    std::optional<std::string> getString(int nLen);
    std::optional<NetBytes> readBytes(int nLen);

    std::optional<std::string> readString();
    std::optional<NetBytes> readBytes();
    int ReverseInt();
    std::optional<std::string> ReadReverseString();

    bool recordBegin();
    void recordEnd();
    bool CheckRecordSize(int nLen);
    std::uint8_t getRecordNumber();
    std::size_t OpenRecords() const { return RecordStack.size(); }

    template <typename T>
    T readValue() const {
        return nlohmann::json::parse(_data.dump()).get<T>();
    }

    // The content of a gzip stream, capped at the client's inflation limit;
    // none when damaged, truncated or too large.
    static std::optional<NetBytes> Decompression(std::span<const std::uint8_t> buf);
    // The socket rule: a frame that begins 1F 8B 08 00 is inflated once (none
    // when that fails), any other frame is returned as it is.
    static std::optional<NetBytes> InflateSocketFrame(std::span<const std::uint8_t> frame);
    // The HTTP rule: inflated once when the reply's content encoding is exactly "gzip".
    static std::optional<NetBytes> InflateHttpBody(std::span<const std::uint8_t> body, std::string_view contentEncoding);

    static DateTime FromUnixTime(double unixTime);

private:
    // Steps shared by every fixed-width read; false means the read failed.
    bool Take(std::size_t n, const char* shortText, const char* recordText, bool appendAction,
              const std::uint8_t*& at);

    std::optional<PackageHead> _head;
    std::shared_ptr<IHeadFormater> _formater;
    NetBytes _bytes;
    std::size_t streamPos = 0;
    std::vector<RECORDINFO> RecordStack;
    nlohmann::json _data;
};
