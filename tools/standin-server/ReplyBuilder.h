#pragma once
// Builds reply blocks of the game's binary protocol: the head (total length,
// status, message number, description, action id, time) and a little-endian body.
#include <cstdint>
#include <string>

#include "net/wire/NetBytes.h"

namespace standin {

class ReplyBuilder {
public:
    ReplyBuilder(int status, int msgId, std::string description, int actionId, std::string time);

    ReplyBuilder& Int(std::int32_t value);
    ReplyBuilder& String(const std::string& text);
    ReplyBuilder& Raw(const NetBytes& bytes);

    const NetBytes& Body() const { return _body; }
    // The whole block. bodyLimit >= 0 cuts the body to that many bytes (the total
    // stays consistent); totalSkew is added to the total length field.
    NetBytes Block(int bodyLimit = -1, int totalSkew = 0) const;

    static void AppendInt(NetBytes& out, std::int32_t value);
    static void AppendString(NetBytes& out, const std::string& text);

private:
    int _status;
    int _msgId;
    std::string _description;
    int _actionId;
    std::string _time;
    NetBytes _body;
};

} // namespace standin
