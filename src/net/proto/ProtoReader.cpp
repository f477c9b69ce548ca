/*
 * Walks forward through encoded fields: the caller reads a tag, then reads or skips exactly one
 * value of the type it announced, and repeats until ReadTag returns false. The position is shared
 * by all reads and moves only after a bounds check, so it never passes the end and the
 * subtractions from the size cannot wrap.
 */
#include "net/proto/ProtoReader.h"

namespace Corvell::Framework::Common::Serialization {

bool ProtoReader::ReadTag(std::uint32_t& field, WireType& type) {
    if (AtEnd()) {
        return false;
    }
    std::uint64_t key = ReadVarint();
    // The low three bits are the wire type and the rest is the field number: byte 52 (hex) gives
    // field 10, type 2. Field numbers have at most 29 bits.
    std::uint64_t f = key >> 3;
    if (f == 0 || f > 0x1FFFFFFF) {
        throw ProtoError("invalid field number");
    }
    field = static_cast<std::uint32_t>(f);
    // Types without an enumerator pass through here and are rejected later by Expect or SkipField.
    type = static_cast<WireType>(key & 7);
    return true;
}

std::uint64_t ProtoReader::ReadVarint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (AtEnd()) {
            throw ProtoError("truncated varint");
        }
        std::uint8_t b = _data[_pos++];
        // Seven bits per byte, lowest group first: AC 02 gives 44 + 256 = 300.
        value |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            return value;
        }
    }
    throw ProtoError("varint longer than ten bytes");
}

std::uint32_t ProtoReader::ReadFixed32() {
    if (_data.size() - _pos < 4) {
        throw ProtoError("truncated fixed32");
    }
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, whatever the machine's own byte order.
        v |= static_cast<std::uint32_t>(_data[_pos++]) << (8 * i);
    }
    return v;
}

std::uint64_t ProtoReader::ReadFixed64() {
    if (_data.size() - _pos < 8) {
        throw ProtoError("truncated fixed64");
    }
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) {
        v |= static_cast<std::uint64_t>(_data[_pos++]) << (8 * i);
    }
    return v;
}

std::span<const std::uint8_t> ProtoReader::ReadBytes() {
    std::uint64_t n = ReadVarint();
    // Compared in 64 bits and against what is left, so a huge length can neither wrap nor be cut
    // short by the cast.
    if (n > _data.size() - _pos) {
        throw ProtoError("length beyond the data");
    }
    // A view, not a copy: it is valid only as long as the reader's input.
    auto out = _data.subspan(_pos, static_cast<std::size_t>(n));
    _pos += static_cast<std::size_t>(n);
    return out;
}

std::string ProtoReader::ReadString() {
    auto bytes = ReadBytes();
    // Zero bytes are kept, and the text is not checked for valid UTF-8.
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void ProtoReader::SkipField(WireType type) {
    switch (type) {
    case WireType::Varint:
        ReadVarint();
        return;
    case WireType::Fixed64:
        ReadFixed64();
        return;
    case WireType::LengthDelimited:
        ReadBytes();
        return;
    case WireType::Fixed32:
        ReadFixed32();
        return;
    }
    // Reached for the group markers 3 and 4 and for the undefined types 6 and 7.
    throw ProtoError("unsupported wire type");
}

void ProtoReader::Expect(WireType actual, WireType expected, std::uint32_t field) {
    if (actual != expected) {
        throw ProtoError("field " + std::to_string(field) + " has the wrong wire type");
    }
}

} // namespace Corvell::Framework::Common::Serialization
