#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "net/proto/ProtoWriter.h"

namespace Corvell::Framework::Common::Serialization {

// Raised for malformed Protocol Buffers input.
class ProtoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads Protocol Buffers fields from a byte span; every read is bounds-checked
// and malformed input raises ProtoError.
class ProtoReader {
public:
    explicit ProtoReader(std::span<const std::uint8_t> data) : _data(data) {}

    bool AtEnd() const { return _pos >= _data.size(); }
    // Reads the next tag; false at the end of the data.
    bool ReadTag(std::uint32_t& field, WireType& type);
    std::uint64_t ReadVarint();
    std::uint32_t ReadFixed32();
    std::uint64_t ReadFixed64();
    std::span<const std::uint8_t> ReadBytes();
    std::string ReadString();
    void SkipField(WireType type);
    // Raises unless the field has the expected wire type.
    static void Expect(WireType actual, WireType expected, std::uint32_t field);

private:
    std::span<const std::uint8_t> _data;
    std::size_t _pos = 0;
};

} // namespace Corvell::Framework::Common::Serialization
