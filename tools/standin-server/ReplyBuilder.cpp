/*
 * Collects a reply body piece by piece through chained calls, then Block puts the head before it
 * and fills in the total length. Integers are written as four little-endian bytes and strings as a
 * byte count followed by the bytes.
 */
#include "ReplyBuilder.h"

#include <algorithm>

namespace standin {

ReplyBuilder::ReplyBuilder(int status, int msgId, std::string description, int actionId, std::string time)
    : _status(status), _msgId(msgId), _description(std::move(description)), _actionId(actionId),
      _time(std::move(time)) {}

ReplyBuilder& ReplyBuilder::Int(std::int32_t value) {
    AppendInt(_body, value);
    return *this;
}

ReplyBuilder& ReplyBuilder::String(const std::string& text) {
    AppendString(_body, text);
    return *this;
}

ReplyBuilder& ReplyBuilder::Raw(const NetBytes& bytes) {
    _body.insert(_body.end(), bytes.begin(), bytes.end());
    return *this;
}

void ReplyBuilder::AppendInt(NetBytes& out, std::int32_t value) {
    // Unsigned, so the shifts work on the plain bit pattern: -2 becomes FE FF FF FF.
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

void ReplyBuilder::AppendString(NetBytes& out, const std::string& text) {
    AppendInt(out, static_cast<std::int32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

NetBytes ReplyBuilder::Block(int bodyLimit, int totalSkew) const {
    NetBytes out;
    // Room for the total, which is known only at the end.
    AppendInt(out, 0);
    AppendInt(out, _status);
    AppendInt(out, _msgId);
    AppendString(out, _description);
    AppendInt(out, _actionId);
    AppendString(out, _time);
    std::size_t bodyBytes = _body.size();
    if (bodyLimit >= 0) {
        bodyBytes = std::min(bodyBytes, static_cast<std::size_t>(bodyLimit));
    }
    out.insert(out.end(), _body.begin(), _body.begin() + static_cast<std::ptrdiff_t>(bodyBytes));
    // The total counts its own four bytes. With an empty description and time the head is 24
    // bytes; a 10-byte body cut to 4 gives 28, and a skew of 5 writes 33 while 28 bytes are
    // returned.
    auto total = static_cast<std::uint32_t>(static_cast<std::int64_t>(out.size()) + totalSkew);
    for (int i = 0; i < 4; ++i) {
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(total >> (8 * i));
    }
    return out;
}

} // namespace standin
