#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "net/wire/NetBytes.h"

namespace Corvell::Framework::Common::Serialization {

// Protocol Buffers wire types this codec speaks.
enum class WireType : std::uint32_t { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };

// Appends Protocol Buffers fields to a byte buffer.
class ProtoWriter {
public:
    void WriteTag(std::uint32_t field, WireType type);
    void WriteVarint(std::uint64_t value);
    void WriteFixed32(std::uint32_t value);
    void WriteFixed64(std::uint64_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    void VarintField(std::uint32_t field, std::uint64_t value);
    // Signed values as two's complement, sign-extended to 64 bits (int32/int64 style).
    void SignedField(std::uint32_t field, std::int64_t value);
    void Fixed32Field(std::uint32_t field, std::uint32_t value);
    void Fixed64Field(std::uint32_t field, std::uint64_t value);
    void BytesField(std::uint32_t field, std::span<const std::uint8_t> bytes);
    void StringField(std::uint32_t field, std::string_view text);

    const NetBytes& Bytes() const { return _out; }
    NetBytes Take() { return std::move(_out); }

private:
    NetBytes _out;
};

} // namespace Corvell::Framework::Common::Serialization
