#pragma once
// A request over a socket connection: matched to its reply by message number.
#include "net/wire/NetPackage.h"

class SocketPackage : public NetPackage {
public:
    // Transport codes; replies carry the head's status instead.
    static constexpr int SendFailed = -1;
    static constexpr int TimedOut = -2;

    int MsgId = 0;
    bool HasLoading = false;
    // Seconds on the network client's clock when the request was made.
    double SendTime = 0;
};
