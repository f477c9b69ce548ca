#pragma once
// One request on its way through a transport, and what came back for it.
#include <memory>
#include <string>

#include "net/actions/GameAction.h"
#include "net/wire/NetReader.h"

class NetPackage {
public:
    virtual ~NetPackage() = default;

    int ActionId = 0;
    std::shared_ptr<GameAction> Action;
    bool IsOverTime = false;
    std::string ErrorMsg;
    // The reply head's status, or a transport code (SocketPackage).
    int ErrorCode = 0;
    // None when nothing was received (send failure, time-out).
    std::shared_ptr<NetReader> Reader;
};
