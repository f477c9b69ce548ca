/*
 * Turns messages into bytes and back, with an optional gzip layer for long encodings. In-memory
 * calls go through the AutoGZip pair: encoding adds at most one marked layer, and decoding peels
 * layers off until plain fields are left for the message to merge. The file overloads use the
 * plain encoding in both directions. The size limit is the one piece of state the calls share.
 */
#include "net/proto/ProtoBufUtils.h"

#include <atomic>
#include <exception>
#include <fstream>
#include <iterator>

#include "net/wire/GzipCodec.h"

namespace Corvell::Framework::Common::Serialization {

namespace {
// Process-wide: a change applies to later encodes, and being atomic it can be read and set from
// several threads without a lock.
std::atomic<int> g_compressOutLength{10240};

NetBytes encode(const IProtoMessage& obj) {
    ProtoWriter writer;
    obj.WriteTo(writer);
    return writer.Take();
}
} // namespace

int ProtoBufUtils::CompressOutLength() { return g_compressOutLength.load(); }

void ProtoBufUtils::SetCompressOutLength(int value) { g_compressOutLength.store(value); }

NetBytes ProtoBufUtils::Serialize(const IProtoMessage& obj, bool autoUseGzip) {
    return SerializeAutoGZip(obj, autoUseGzip);
}

NetBytes ProtoBufUtils::SerializeAutoGZip(const IProtoMessage& obj, bool autoUseGzip) {
    NetBytes plain = encode(obj);
    // Read once, so that both tests below see the same value even if another thread changes it.
    const int limit = CompressOutLength();
    // With the initial limit, 10240 bytes stay plain and 10241 are compressed. A limit of zero or
    // less turns compression off, and testing that first keeps a negative number out of the
    // unsigned cast.
    if (!autoUseGzip || limit <= 0 || plain.size() <= static_cast<std::size_t>(limit)) {
        return plain;
    }
    // The four zero bytes cannot begin a plain message, because a zero tag would mean field number
    // 0, which ProtoReader rejects.
    NetBytes out(4, 0);
    NetBytes gz = GzipCodec::Compress(plain);
    out.insert(out.end(), gz.begin(), gz.end());
    return out;
}

void ProtoBufUtils::Deserialize(std::span<const std::uint8_t> data, IProtoMessage& target) {
    DeserializeAutoGZip(data, target);
}

void ProtoBufUtils::DeserializeAutoGZip(std::span<const std::uint8_t> data, IProtoMessage& target) {
    try {
        NetBytes holder;
        std::span<const std::uint8_t> view = data;
        int layers = 0;
        while (IsCompressed(view)) {
            if (++layers > MaxCompressedLayers) {
                throw ProtoError("too many compressed layers");
            }
            auto inflated = GzipCodec::Decompress(view.subspan(4), GzipCodec::MaxInflatedBytes());
            if (!inflated) {
                throw ProtoError("damaged or oversized gzip stream");
            }
            // The old buffer has been fully read by now. The view must be set again, since it
            // still refers to the bytes being replaced.
            holder = std::move(*inflated);
            view = holder;
        }
        ProtoReader reader(view);
        target.MergeFrom(reader);
    } catch (...) {
        std::throw_with_nested(ProtoBufError("ProtoBuf deserialize type:" + target.ProtoTypeName() + " error"));
    }
}

void ProtoBufUtils::Serialize(const IProtoMessage& obj, const std::string& serializeFilePath) {
    NetBytes plain = encode(obj);
    std::ofstream out(serializeFilePath, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw ProtoBufError("cannot open " + serializeFilePath);
    }
    out.write(reinterpret_cast<const char*>(plain.data()), static_cast<std::streamsize>(plain.size()));
    if (!out) {
        throw ProtoBufError("cannot write " + serializeFilePath);
    }
}

void ProtoBufUtils::Deserialize(const std::string& serializeFilePath, IProtoMessage& target) {
    std::ifstream in(serializeFilePath, std::ios::binary);
    if (!in) {
        throw ProtoBufError("cannot open " + serializeFilePath);
    }
    NetBytes content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // No gzip marker is looked for here, and a ProtoError reaches the caller unwrapped.
    ProtoReader reader(content);
    target.MergeFrom(reader);
}

bool ProtoBufUtils::IsCompressed(std::span<const std::uint8_t> data) {
    // Fourteen bytes are the marker plus the ten-byte fixed gzip header; 1F 8B is the gzip
    // signature.
    return data.size() >= 14 && data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 0 && data[4] == 0x1F &&
           data[5] == 0x8B;
}

} // namespace Corvell::Framework::Common::Serialization
