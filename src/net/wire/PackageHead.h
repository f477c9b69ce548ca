#pragma once
#include <string>

// The parsed head of one server reply.
struct PackageHead {
    int StatusCode = 0;
    std::string Description;
    int ActionId = 0;
    int MsgId = 0;
    std::string SessionId;
    int UserId = 0;
    std::string StrTime;
};
