// The HTTP transport: accepted server addresses, time limit with abort, status dispatch,
// gzip replies, and no protocol but http and https, redirects included.
#include <httplib.h>

#include <string>
#include <thread>

#include "LoginTestSupport.h"
#include "net/transport/HttpTransport.h"
#include "net/transport/ServerAddress.h"

namespace LoginTests {
namespace {

// Checks which server addresses are accepted, then runs HTTP exchanges in two ways. Tests that use
// Net send action 21002 to the fixture's server, advance the fixture's frames and read the outcome
// from busMessages and errors, which the fixture gathers. Tests that use their own HttpTransport
// poll it themselves and catch the result in a callback. Server faults are set before the request
// goes out, so the reply is already shaped when it arrives.
struct AddressCase {
    const char* address;
    bool acceptable;
};
// GoogleTest picks this up when it prints a parameter; the quotes keep an empty address or a
// trailing line break visible.
inline void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << '"' << c.address << '"';
}

class ServerAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ServerAddressTest, OnlyWellFormedAddressesAreAccepted) {
    EXPECT_EQ(ServerAddress::IsAcceptable(GetParam().address), GetParam().acceptable) << GetParam().address;
}

// The accepted rows have either a lower-case http or https scheme, where the port may be left out,
// or a bare host with a port. Port 0 and port 65536 fall just outside 1 to 65535. The rest break
// one part of the form each: an empty host, a second colon, a space, a control character, a
// non-ASCII byte or an empty label between dots.
INSTANTIATE_TEST_SUITE_P(Addresses, ServerAddressTest,
                         ::testing::Values(AddressCase{"http://127.0.0.1:8080/master", true},
                                           AddressCase{"https://game.example/x?y=1", true},
                                           AddressCase{"http://host", true}, AddressCase{"10.0.0.7:9001", true},
                                           AddressCase{"server-1.example:1", true}, AddressCase{"", false},
                                           AddressCase{"NoRecord", false}, AddressCase{"host:0", false},
                                           AddressCase{"host:65536", false}, AddressCase{"host:-1", false},
                                           AddressCase{"host:", false}, AddressCase{":80", false},
                                           AddressCase{"a:1:2", false}, AddressCase{"ftp://host/x", false},
                                           AddressCase{"HTTP://host/x", false}, AddressCase{"http://", false},
                                           AddressCase{"http://ho st/", false},
                                           AddressCase{"http://host:99999/", false}, AddressCase{"host:80\n", false},
                                           AddressCase{"h\xC3\xA9st:80", false}, AddressCase{".0.0.1:80", false},
                                           AddressCase{"host..x:80", false}, AddressCase{"file:///etc/passwd", false}));

// The refused address is 7 + 250 + 1 = 258 characters long, the accepted one 60 + 2 = 62.
TEST(ServerAddressLength, LongerThan255IsRefused) {
    const std::string host(250, 'a');
    EXPECT_TRUE(ServerAddress::IsAcceptable(std::string(60, 'a') + ":1"));
    EXPECT_FALSE(ServerAddress::IsAcceptable("http://" + host + "/"));
}

class TransportHttpTest : public LoginFixture {
protected:
    // Points MainServer at the fixture's server; SendRegister relies on that URL.
    void SetUp() override {
        LoginFixture::SetUp();
        Net::Instance().SetUrl(server->MasterAddress(), NetServerType::MainServer);
    }

    static ActionParam Register() {
        ActionParam p;
        p.Set("MobileType", 1);
        p.Set("GameType", 1);
        p.Set("RetailID", "Test");
        p.Set("ClientAppVersion", "1.1.21");
        p.Set("DeviceID", "dev");
        p.Set("ScreenX", 1080);
        p.Set("ScreenY", 1920);
        return p;
    }

    // Passes no callback, so tests see the reply through busMessages and a failure through errors.
    void SendRegister() { Net::Instance().Send(21002, nullptr, Register(), NetServerType::MainServer, false); }
    // Counts instead of testing for presence, so a reply delivered twice is noticed.
    std::size_t BusCount(int what) const {
        return static_cast<std::size_t>(std::count(busMessages.begin(), busMessages.end(), what));
    }
};

// The reply is held at the server, so only the time limit can end the exchange. The check after
// release proves that a late reply to an aborted transfer stays off the bus.
TEST_F(TransportHttpTest, ExchangePastTheLimitIsAbortedAndReported) {
    Faults f;
    f.holdReplies = true;
    server->SetFaults(f);
    SendRegister();
    // The transfer advances frame by frame until the server holds it.
    ASSERT_TRUE(PumpUntil([&] { return server->HeldCount() == 1; }, 1.0, 0.001f));
    // After 29 seconds nothing may be reported yet; the next frame of 2 brings the sum to 31, past
    // the limit, and exactly one error must appear.
    Frame(29.0f);
    EXPECT_TRUE(errors.empty());
    Frame(2.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "21002:http request over time");
    EXPECT_EQ(Net::Instance().PendingCount(), 0u) << "the transfer must be aborted, not waited for";
    server->ReleaseHeld();
    PumpGameTime(0.5);
    EXPECT_EQ(BusCount(21002), 0u);
    // Neither the waiting nor the abort may block a frame.
    EXPECT_LT(maxFrame, kFrameBudget);
}

// A case with both onBus and loginRequested false expects an error instead, so each row names
// exactly one outcome.
struct StatusCase {
    const char* name;
    int status;
    bool gzip;
    bool onBus;
    bool loginRequested;
};
inline void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

// The base fixture is already a GoogleTest test class, so only the parameter interface is added,
// not a second test base.
class TransportHttpStatusTest : public TransportHttpTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(TransportHttpStatusTest, RepliesAreDispatchedByStatus) {
    int codes = 0;
    // Adds 1 for code 10001 and 0 for any other, so a different code leaves the count unchanged.
    Net::Instance().NetErrorCodeCallback = [&](int code) { codes += code == 10001; };
    Faults f;
    f.forcedStatus = GetParam().status;
    f.forcedDescription = "busy";
    f.gzip = GetParam().gzip;
    server->SetFaults(f);
    SendRegister();
    // Stops at the first outcome of any kind, so a reply sent down the wrong path fails in the
    // checks below and not as a time-out.
    ASSERT_TRUE(PumpUntil([&] { return !busMessages.empty() || !errors.empty() || codes > 0; }, 5));
    EXPECT_EQ(BusCount(21002), GetParam().onBus ? 1u : 0u);
    EXPECT_EQ(codes, GetParam().loginRequested ? 1 : 0);
    // Status7 has both flags false, so errors must hold just "21002:busy"; for Status10001 the
    // list must stay empty although the reply carries the same description.
    const bool errorExpected = !GetParam().onBus && !GetParam().loginRequested;
    EXPECT_EQ(errors, errorExpected ? std::vector<std::string>{"21002:busy"} : std::vector<std::string>{});
}

// Ok and OkGzip differ only in compression and must end alike.
INSTANTIATE_TEST_SUITE_P(Codes, TransportHttpStatusTest,
                         ::testing::Values(StatusCase{"Ok", 0, false, true, false},
                                           StatusCase{"OkGzip", 0, true, true, false},
                                           StatusCase{"Status7", 7, false, false, false},
                                           StatusCase{"Status10001", 10001, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransportHttpTest, TwoSendsInOneFrameCarryConsecutiveNumbers) {
    SendRegister();
    SendRegister();
    ASSERT_TRUE(PumpUntil([&] { return BusCount(21002) == 2; }, 5));
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The absolute difference is used because the server may record the two requests in either
    // order.
    EXPECT_EQ(std::abs(requests[1].msgId - requests[0].msgId), 1);
}

// Get returns 0 for an address it refuses to start. The redirect needs a real transfer: its first
// address is plain http and passes, and the forbidden scheme only shows up in the server's answer.
TEST_F(TransportHttpTest, NoOtherProtocolIsFetchedNotEvenByRedirect) {
    HttpTransport http;
    EXPECT_EQ(http.Get("file:///etc/hostname", nullptr), 0);
    EXPECT_EQ(http.Get("ftp://127.0.0.1/x", nullptr), 0);

    httplib::Server redirector;
    redirector.Get("/go",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    // Binding before the thread starts makes the port known here without waiting for the listener.
    const int port = redirector.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until stop is called, so it needs a thread of its own.
    std::thread t([&] { redirector.listen_after_bind(); });
    const auto ready = std::chrono::steady_clock::now() + 5s;
    while (!redirector.is_running() && std::chrono::steady_clock::now() < ready) std::this_thread::yield();
    bool done = false;
    HttpTransport::Result result;
    ASSERT_NE(http.Get("http://127.0.0.1:" + std::to_string(port) + "/go",
                       [&](HttpTransport::Result& r) {
                           // Copied out so that the checks can run after the server has been shut
                           // down.
                           result = r;
                           done = true;
                       }),
              0);
    const auto cap = std::chrono::steady_clock::now() + 5s;
    while (!done && std::chrono::steady_clock::now() < cap) {
        http.Poll();
        // Skipped once Poll has completed the transfer, since there is nothing left to wait for.
        if (!done) http.Wait(50ms);
    }
    // Stop must come before join, or the join would wait for ever. Both come before the assertion
    // on done, because leaving the test with a joinable thread would terminate the program.
    redirector.stop();
    t.join();
    ASSERT_TRUE(done);
    // The blocked redirect must still complete the transfer, with an error text and no file
    // content.
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(result.body.empty());
}

TEST_F(TransportHttpTest, CancelledTransferNeverCompletes) {
    Faults f;
    f.holdReplies = true;
    server->SetFaults(f);
    HttpTransport http;
    bool called = false;
    const int id = http.Post(server->MasterAddress(), NetBytes{'d', '='}, "application/x-www-form-urlencoded",
                             [&](HttpTransport::Result&) { called = true; });
    ASSERT_NE(id, 0);
    const auto cap = std::chrono::steady_clock::now() + 5s;
    while (server->HeldCount() == 0 && std::chrono::steady_clock::now() < cap) {
        http.Poll();
        http.Wait(20ms);
    }
    // Makes sure the request has reached the server, so that Cancel acts on a transfer in
    // progress.
    ASSERT_EQ(server->HeldCount(), 1u);
    http.Cancel(id);
    // The reply is let go only after the cancel, and the following Poll gives it a chance to reach
    // the callback, which must not run.
    server->ReleaseHeld();
    http.Poll();
    EXPECT_FALSE(called);
    EXPECT_EQ(http.Pending(), 0u);
}

}  // namespace
}  // namespace LoginTests
