#pragma once
// What the bus's server front needs of the network client: point a server's request
// writer at an address, and send one request. The reply comes back later on the bus,
// posted under the action id with the decoded result as obj.
#include <any>
#include <string>

#include "core/app/NetServerType.h"

class INetClient {
public:
    virtual ~INetClient() = default;
    virtual void SetUrl(const std::string& url, NetServerType serverType) = 0;
    // actionParam is the request's ActionParam (or empty); no callback from the bus front.
    virtual void Send(int actionId, const std::any& actionParam, NetServerType serverType, bool bShowLoading) = 0;
};
