#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "net/proto/IProtoMessage.h"
#include "net/wire/NetBytes.h"

namespace Corvell::Framework::Common::Serialization {

// Encodes messages to bytes and back; encodings longer than CompressOutLength
// are sent in the compressed form: four zero bytes, then a gzip stream.
class ProtoBufUtils {
public:
    class ProtoBufError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // At most this many compressed layers are undone when decoding.
    static constexpr int MaxCompressedLayers = 2;

    static int CompressOutLength();
    static void SetCompressOutLength(int value);

    static NetBytes Serialize(const IProtoMessage& obj, bool autoUseGzip);
    static NetBytes SerializeAutoGZip(const IProtoMessage& obj, bool autoUseGzip);
    template <typename T>
    static NetBytes ProtobufSerialize(const T& obj) {
        return Serialize(obj, true);
    }

    // Decodes into target; any failure (damaged data, a gzip layer too many,
    // inflation over the cap) raises ProtoBufError "ProtoBuf deserialize type:"
    // <type> " error" with the cause nested.
    static void Deserialize(std::span<const std::uint8_t> data, IProtoMessage& target);
    static void DeserializeAutoGZip(std::span<const std::uint8_t> data, IProtoMessage& target);
    template <typename T>
    static T Deserialize(std::span<const std::uint8_t> data) {
        static_assert(std::is_base_of_v<IProtoMessage, T>);
        T obj{};
        DeserializeAutoGZip(data, obj);
        return obj;
    }
    template <typename T>
    static T ProtobufDeserialize(std::span<const std::uint8_t> data) {
        return Deserialize<T>(data);
    }

    // The plain encoding into a file (created or emptied first), and back.
    // Errors pass on to the caller.
    static void Serialize(const IProtoMessage& obj, const std::string& serializeFilePath);
    static void Deserialize(const std::string& serializeFilePath, IProtoMessage& target);

    static bool IsCompressed(std::span<const std::uint8_t> data);
};

} // namespace Corvell::Framework::Common::Serialization
