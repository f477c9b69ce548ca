#pragma once
// The scripted client of the stand-in server tests: builds requests with the
// game's own writer and actions and reads replies with the game's reader.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "StandinServer.h"
#include "TcpTestClient.h"
#include "engine/base/Debug.h"
#include "net/actions/ActionFactory.h"
#include "net/wire/DefaultHeadFormater.h"
#include "net/wire/NetReader.h"
#include "net/wire/NetWriter.h"

using namespace std::chrono_literals;
using standin::Endpoint;
using standin::Faults;
using standin::StandinServer;
using standin::Transport;

constexpr auto kWait = 3000ms;

class StandinServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TesselEngine::Debug::SetConsoleEnabled(false);
        ASSERT_TRUE(server.Start());
        static std::atomic<int> nextId{9000};
        masterId = nextId += 2;
        branchId = masterId + 1;
    }
    void TearDown() override {
        server.Stop();
        TesselEngine::Debug::SetConsoleEnabled(true);
    }

    NetBytes Request(int serverId, const std::string& url, int actionId, const ActionParam& p) {
        NetWriter& w = NetWriter::GetNetWriter(serverId);
        auto guard = w.Lock();
        w.SetUrl(url, NetServerType::MainServer);
        auto action = ActionFactory::Create(actionId);
        EXPECT_TRUE(action);
        auto bytes = action->Send(serverId, p);
        w.resetData();
        EXPECT_TRUE(bytes.has_value());
        return bytes.value_or(NetBytes{});
    }

    NetBytes HttpPost(const std::string& path, const NetBytes& body, std::string* encoding = nullptr) {
        httplib::Client cli("127.0.0.1", server.HttpPort());
        cli.set_decompress(false);
        cli.set_read_timeout(3, 0);
        auto res = cli.Post(path.c_str(), std::string(body.begin(), body.end()), "application/x-www-form-urlencoded");
        EXPECT_TRUE(res);
        if (!res) return {};
        if (encoding) *encoding = res->get_header_value("Content-Encoding");
        return NetBytes(res->body.begin(), res->body.end());
    }

    // Parses a reply block and decodes it with a fresh action of its id.
    std::shared_ptr<ActionResult> Decode(const NetBytes& block, int actionId, int* status = nullptr) {
        NetReader r(std::make_shared<DefaultHeadFormater>());
        if (!r.pushNetStream(block, NetworkType::Http, ResponseContentType::Stream)) return nullptr;
        if (status) *status = r.StatusCode();
        EXPECT_EQ(r.ActionId(), actionId);
        auto action = ActionFactory::Create(actionId);
        if (!action || !action->TryDecodePackage(r)) return nullptr;
        return action->GetResponseData();
    }

    static ActionParam RegisterParams() {
        ActionParam p;
        p.Set("MobileType", 1);
        p.Set("GameType", 1);
        p.Set("RetailID", "Test");
        p.Set("ClientAppVersion", "1.1.21");
        p.Set("DeviceID", "dev-1");
        p.Set("ScreenX", 1080);
        p.Set("ScreenY", 1920);
        return p;
    }

    static ActionParam LoginParams(const std::string& pid, const std::string& pwd, const std::string& branch) {
        ActionParam p;
        p.Set("MobileType", 1);
        p.Set("Pid", pid);
        p.Set("Pwd", pwd);
        p.Set("DeviceID", "dev-1");
        p.Set("GameType", 1);
        p.Set("ScreenX", 1080);
        p.Set("ScreenY", 1920);
        p.Set("RetailID", "Test");
        p.Set("ServerID", branch);
        p.Set("ClientAppVersion", "1.1.21");
        p.Set("UserOrigin", "NQGPAnt1");
        p.Set("MobilePhoneName", "desk top-pc");
        return p;
    }

    std::string Text(const std::shared_ptr<ActionResult>& r, const char* key) {
        return r ? r->Get<std::optional<std::string>>(key).value_or("<none>") : "<no result>";
    }

    StandinServer server;
    int masterId = 0;
    int branchId = 0;
};

