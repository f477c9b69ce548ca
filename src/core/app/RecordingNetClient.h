#pragma once
// A network client that only records what it is asked to do; for tests and headless runs
// without a server. An optional hook runs inside Send (e.g. to post a reply at once).
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/app/INetClient.h"

class RecordingNetClient : public INetClient {
public:
    struct Sent {
        int actionId;
        std::any actionParam;
        NetServerType serverType;
        bool showLoading;
    };
    struct Url {
        std::string url;
        NetServerType serverType;
    };

    void SetUrl(const std::string& url, NetServerType serverType) override { urls.push_back({url, serverType}); }
    void Send(int actionId, const std::any& actionParam, NetServerType serverType, bool bShowLoading) override {
        sent.push_back({actionId, actionParam, serverType, bShowLoading});
        if (onSend) onSend(sent.back());
    }

    std::vector<Sent> sent;
    std::vector<Url> urls;
    std::function<void(const Sent&)> onSend;
};
