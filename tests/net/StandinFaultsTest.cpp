#include "StandinFixture.h"

#include "net/wire/GzipCodec.h"

namespace {

class StandinFaultsTest : public StandinServerTest {
protected:
    ActionParam Ask() {
        ActionParam p;
        p.Set("Pid", "p");
        return p;
    }
    NetBytes HttpAsk() { return HttpPost("/master", Request(masterId, server.MasterAddress(), 17002, Ask())); }
    std::unique_ptr<TcpTestClient> TcpAsk() {
        server.SetTransport(Transport::Tcp);
        auto c = std::make_unique<TcpTestClient>(server.MasterTcpPort());
        EXPECT_TRUE(c->Connected());
        EXPECT_TRUE(c->Send(Request(masterId, server.MasterAddress(), 17002, Ask())));
        return c;
    }
    NetReader Parse(const NetBytes& block) {
        NetReader r(std::make_shared<DefaultHeadFormater>());
        r.pushNetStream(block, NetworkType::Socket, ResponseContentType::Stream);
        return r;
    }
};

TEST_F(StandinFaultsTest, ForcedStatusOverBothTransports) {
    for (int status : {7, 10001, 10005}) {
        Faults f;
        f.forcedStatus = status;
        f.forcedDescription = "forced";
        server.SetFaults(f);
        NetReader h = Parse(HttpAsk());
        EXPECT_EQ(h.StatusCode(), status);
        EXPECT_EQ(h.Description(), "forced");
        auto c = TcpAsk();
        auto frame = c->ReadFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(Parse(*frame).StatusCode(), status);
        server.SetTransport(Transport::Http);
    }
    Faults only;
    only.forcedStatus = 7;
    only.forcedAction = 21004;
    server.SetFaults(only);
    EXPECT_EQ(Parse(HttpAsk()).StatusCode(), 0) << "another action is not touched";
}

TEST_F(StandinFaultsTest, ShortBodiesGiveDefaults) {
    Faults f;
    f.bodyLimit = 2;
    server.SetFaults(f);
    NetBytes block = HttpAsk();
    NetReader r = Parse(block);
    ASSERT_TRUE(r.Success()) << "the total stays consistent";
    EXPECT_EQ(r.Buffer().size(), 2u);
    auto result = Decode(block, 17002);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Get<std::optional<std::string>>("ServerIP"), "") << "the count reads as 0";
}

TEST_F(StandinFaultsTest, BadTotalGivesNoHead) {
    Faults f;
    f.totalSkew = 1;
    server.SetFaults(f);
    EXPECT_FALSE(Parse(HttpAsk()).Head().has_value());
}

TEST_F(StandinFaultsTest, GzipOverHttpAndTcp) {
    Faults f;
    f.gzip = true;
    server.SetFaults(f);
    std::string encoding;
    NetBytes body = HttpPost("/master", Request(masterId, server.MasterAddress(), 17002, Ask()), &encoding);
    EXPECT_EQ(encoding, "gzip");
    auto plain = NetReader::InflateHttpBody(body, encoding);
    ASSERT_TRUE(plain);
    EXPECT_EQ(Text(Decode(*plain, 17002), "ServerIP"), "NoRecord");
    auto c = TcpAsk();
    auto frame = c->ReadFrame();
    ASSERT_TRUE(frame);
    ASSERT_GE(frame->size(), 4u);
    EXPECT_EQ(NetBytes(frame->begin(), frame->begin() + 4), (NetBytes{0x1F, 0x8B, 0x08, 0x00}));
    auto inflated = NetReader::InflateSocketFrame(*frame);
    ASSERT_TRUE(inflated);
    EXPECT_TRUE(Parse(*inflated).Success());
}

TEST_F(StandinFaultsTest, FramesSplitIntoPieces) {
    Faults f;
    f.splitPieces = 3;
    server.SetFaults(f);
    auto c = TcpAsk();
    auto frame = c->ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Parse(*frame).Success());
}

TEST_F(StandinFaultsTest, HeldPiecesArriveOneByOne) {
    Faults f;
    f.splitPieces = 3;
    f.holdBetweenPieces = true;
    server.SetFaults(f);
    auto c = TcpAsk();
    NetBytes got;
    for (int piece = 0; piece < 3; ++piece) {
        if (piece > 0) {
            EXPECT_EQ(c->Available(), 0u) << "the next piece is still held";
            server.ReleaseHeld();
        }
        if (piece < 2) {
            ASSERT_TRUE(server.WaitForHolds(static_cast<std::size_t>(piece) + 1, kWait)) << piece;
        }
        auto part = c->ReadSome();
        ASSERT_TRUE(part) << piece;
        got.insert(got.end(), part->begin(), part->end());
        if (piece < 2) {
            // The whole piece is in before the server holds the next one.
            while (c->Available() > 0) {
                auto more = c->ReadSome();
                ASSERT_TRUE(more);
                got.insert(got.end(), more->begin(), more->end());
            }
        }
    }
    auto wanted = [&] { return got.size() < 4 ? 4u : 4u + (got[0] | (got[1] << 8u)); };
    while (got.size() < wanted()) {
        auto more = c->ReadSome();
        ASSERT_TRUE(more);
        got.insert(got.end(), more->begin(), more->end());
    }
    EXPECT_TRUE(Parse(NetBytes(got.begin() + 4, got.end())).Success());
}

TEST_F(StandinFaultsTest, ZeroLengthFrameBeforeTheReply) {
    Faults f;
    f.frame = Faults::Frame::ZeroLengthFirst;
    server.SetFaults(f);
    auto c = TcpAsk();
    EXPECT_EQ(c->ReadLength(), 0u);
    auto frame = c->ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Parse(*frame).Success());
}

TEST_F(StandinFaultsTest, OversizedFrameThenClose) {
    Faults f;
    f.frame = Faults::Frame::Oversized;
    server.SetFaults(f);
    auto c = TcpAsk();
    EXPECT_EQ(c->ReadLength(), 0x7FFFFFF0u);
    EXPECT_FALSE(c->ReadExact(64));
    EXPECT_TRUE(c->SawEof());
}

TEST_F(StandinFaultsTest, CloseInTheMiddleOfAFrame) {
    Faults f;
    f.frame = Faults::Frame::CloseMidFrame;
    server.SetFaults(f);
    auto c = TcpAsk();
    auto n = c->ReadLength();
    ASSERT_TRUE(n);
    EXPECT_FALSE(c->ReadExact(*n));
    EXPECT_TRUE(c->SawEof());
}

TEST_F(StandinFaultsTest, UnmatchedNumbersAndPushes) {
    Faults f;
    f.msgIdOffset = 1000;
    server.SetFaults(f);
    auto c = TcpAsk();
    auto frame = c->ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(Parse(*frame).RmId(), server.Requests().back().msgId + 1000);

    const NetBytes body = {4, 0, 0, 0, 'a', 'b', 'c', 'd'};
    EXPECT_EQ(server.Push(Endpoint::MasterTcp, 17002, 777, body), 1);
    auto push = c->ReadFrame();
    ASSERT_TRUE(push);
    NetReader r = Parse(*push);
    EXPECT_EQ(r.ActionId(), 17002);
    EXPECT_EQ(r.RmId(), 777);
    EXPECT_EQ(r.readString(), "abcd");
}

TEST_F(StandinFaultsTest, EnvironmentReplies) {
    struct Case {
        Faults::Environment env;
        std::string body;
    } cases[] = {{Faults::Environment::Empty, ""},
                 {Faults::Environment::ThreeBytes, "\xEF\xBB\xBF"},
                 {Faults::Environment::NoPrefix, server.HttpBase() + "/master"},
                 {Faults::Environment::Normal, "\xEF\xBB\xBF" + server.HttpBase() + "/master"}};
    httplib::Client cli("127.0.0.1", server.HttpPort());
    for (const auto& c : cases) {
        Faults f;
        f.environment = c.env;
        server.SetFaults(f);
        auto res = cli.Get("/environment.php?&UserOrigin=NQGPAnt1&Version=1.0.0.0");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->body, c.body);
    }
    auto reqs = server.Requests();
    ASSERT_FALSE(reqs.empty());
    EXPECT_EQ(reqs[0].decoded.Value("UserOrigin"), "NQGPAnt1");
    EXPECT_EQ(reqs[0].decoded.Value("Version"), "1.0.0.0");
}

TEST_F(StandinFaultsTest, HeldRepliesWaitForRelease) {
    Faults f;
    f.holdReplies = true;
    server.SetFaults(f);
    auto c = TcpAsk();
    ASSERT_TRUE(server.WaitForHolds(1, kWait));
    EXPECT_EQ(server.Requests().size(), 1u) << "recorded before the reply";
    server.ReleaseHeld();
    EXPECT_TRUE(c->ReadFrame());
}

TEST_F(StandinFaultsTest, DelayedReply) {
    Faults f;
    f.delay = 40ms;
    server.SetFaults(f);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Parse(HttpAsk()).Success());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 40ms);
}

TEST_F(StandinFaultsTest, DroppedRepliesAreRecordedOnly) {
    Faults f;
    f.dropReplies = true;
    server.SetFaults(f);
    server.SetTransport(Transport::Tcp);
    TcpTestClient c(server.MasterTcpPort(), 200);
    ASSERT_TRUE(c.Send(Request(masterId, server.MasterAddress(), 17002, Ask())));
    ASSERT_TRUE(server.WaitForRequests(1, kWait));
    EXPECT_FALSE(c.ReadFrame());
    EXPECT_FALSE(c.SawEof()) << "no reply, but the connection stays";
}

TEST_F(StandinFaultsTest, StopsCleanlyWithHeldRepliesAndOpenConnections) {
    Faults f;
    f.holdReplies = true;
    server.SetFaults(f);
    auto c = TcpAsk();
    ASSERT_TRUE(server.WaitForHolds(1, kWait));
    std::thread httpWaiter([&] {
        httplib::Client cli("127.0.0.1", server.HttpPort());
        cli.Post("/master", "d=x", "application/x-www-form-urlencoded");
    });
    ASSERT_TRUE(server.WaitForHolds(2, kWait));
    TcpTestClient idle(server.BranchTcpPort());
    const auto start = std::chrono::steady_clock::now();
    server.Stop();
    httpWaiter.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_FALSE(server.Running());
}

TEST_F(StandinFaultsTest, HostileFramesDoNotStopTheServer) {
    server.SetTransport(Transport::Tcp);
    {
        TcpTestClient z(server.MasterTcpPort());
        ASSERT_TRUE(z.Send(NetBytes{0, 0, 0, 0}));                // empty request frame
        ASSERT_TRUE(z.Send(NetBytes{3, 0, 0, 0, 'a', 'b', 'c'})); // not a request
        auto reply = z.ReadFrame();
        ASSERT_TRUE(reply);
        EXPECT_EQ(Parse(*reply).StatusCode(), standin::StandinStatus::BadRequest);
    }
    {
        TcpTestClient big(server.MasterTcpPort());
        ASSERT_TRUE(big.Send(NetBytes{0xFF, 0xFF, 0xFF, 0x7F}));
        EXPECT_TRUE(big.PeerClosed()) << "an oversized request frame drops the peer";
    }
    auto c = TcpAsk();
    EXPECT_TRUE(c->ReadFrame()) << "the server still answers";
}

} // namespace
