/*
 * Encodes values in the Protocol Buffers wire format by appending to one growing byte buffer. The
 * Field methods write a tag and then its payload, so one call yields a whole field, while the bare
 * Write methods emit a single piece and leave the pairing to the caller. Bytes already written are
 * never revisited, so call order is output order.
 */
#include "net/proto/ProtoWriter.h"

namespace Corvell::Framework::Common::Serialization {

void ProtoWriter::WriteTag(std::uint32_t field, WireType type) {
    // Field 3 with LengthDelimited gives (3 << 3) | 2 = 26; widening first keeps the top bits of
    // large field numbers.
    WriteVarint((static_cast<std::uint64_t>(field) << 3) | static_cast<std::uint32_t>(type));
}

void ProtoWriter::WriteVarint(std::uint64_t value) {
    while (value >= 0x80) {
        // The cast keeps the low byte: 300 becomes 0xAC, then 0x02. Zero skips the loop and still
        // writes one byte.
        _out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    _out.push_back(static_cast<std::uint8_t>(value));
}

void ProtoWriter::WriteFixed32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        _out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void ProtoWriter::WriteFixed64(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        _out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void ProtoWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    WriteVarint(bytes.size());
    _out.insert(_out.end(), bytes.begin(), bytes.end());
}

void ProtoWriter::VarintField(std::uint32_t field, std::uint64_t value) {
    WriteTag(field, WireType::Varint);
    WriteVarint(value);
}

void ProtoWriter::SignedField(std::uint32_t field, std::int64_t value) {
    // A negative value sets the top bit, so even -1 takes ten bytes.
    VarintField(field, static_cast<std::uint64_t>(value));
}

void ProtoWriter::Fixed32Field(std::uint32_t field, std::uint32_t value) {
    WriteTag(field, WireType::Fixed32);
    WriteFixed32(value);
}

void ProtoWriter::Fixed64Field(std::uint32_t field, std::uint64_t value) {
    WriteTag(field, WireType::Fixed64);
    WriteFixed64(value);
}

void ProtoWriter::BytesField(std::uint32_t field, std::span<const std::uint8_t> bytes) {
    WriteTag(field, WireType::LengthDelimited);
    WriteBytes(bytes);
}

void ProtoWriter::StringField(std::uint32_t field, std::string_view text) {
    BytesField(field, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace Corvell::Framework::Common::Serialization
