#pragma once
#include <string>

#include "net/proto/ProtoReader.h"
#include "net/proto/ProtoWriter.h"

namespace Corvell::Framework::Common::Serialization {

// A type the Protocol Buffers helpers can encode: it writes its present fields
// (zero values included) and merges fields read from the wire.
class IProtoMessage {
public:
    virtual ~IProtoMessage() = default;
    virtual void WriteTo(ProtoWriter& writer) const = 0;
    virtual void MergeFrom(ProtoReader& reader) = 0;
    // The type's full name, used in error texts.
    virtual std::string ProtoTypeName() const = 0;
};

} // namespace Corvell::Framework::Common::Serialization
