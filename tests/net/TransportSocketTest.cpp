// The socket transport: framing of the byte stream, the status dispatch of replies and
// pushes, time-outs and connect failures reported as errors, never as a success.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "LoginTestSupport.h"
#include "net/transport/SocketFrameAssembler.h"

namespace LoginTests {
namespace {

// Tests the cutting of a byte stream into frames without a network, then the whole TCP path
// through Net against the fixture's server. The assembler tests feed prepared reads and compare
// the sizes of the frames that come out. The transport tests set faults or a URL, send action
// 21002 and advance frames until the bus, the error list or the error-code callback shows an
// outcome. Bytes, Concat and Split build the streams for the first group.
NetBytes Bytes(std::size_t n, std::uint8_t fill) {
    return NetBytes(n, fill);
}

// The reads are fed in order; streamOk is false when one of them must be rejected.
struct FrameCase {
    const char* name;
    std::vector<NetBytes> reads;
    std::vector<std::size_t> frameSizes;  // frames expected, in order
    bool streamOk;
};
inline void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

NetBytes Concat(std::initializer_list<NetBytes> parts) {
    NetBytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Cuts are offsets from the start of b, not piece lengths; they must ascend and stay within b. The
// rest after the last cut is one more piece, so n cuts give n + 1 pieces: 204 bytes cut at 70 and
// 140 become 70, 70 and 64.
std::vector<NetBytes> Split(const NetBytes& b, std::initializer_list<std::size_t> cuts) {
    std::vector<NetBytes> out;
    std::size_t at = 0;
    for (std::size_t c : cuts) {
        out.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(c));
        at = c;
    }
    out.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(at), b.end());
    return out;
}

class SocketFrameAssemblerTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SocketFrameAssemblerTest, CutsTheStreamIntoFrames) {
    // The cap of 1024 is what the AboveCap case exceeds by one byte.
    SocketFrameAssembler assembler(1024);
    std::vector<NetBytes> frames;
    std::string error;
    bool ok = true;
    // The short circuit stops feeding after the first rejected read, so error keeps the text of
    // that failure.
    for (const auto& r : GetParam().reads) ok = ok && assembler.Feed(r, frames, error);
    EXPECT_EQ(ok, GetParam().streamOk) << error;
    std::vector<std::size_t> sizes;
    for (const auto& f : frames) sizes.push_back(f.size());
    // Compared for rejected streams too: a bad length must not yield a frame.
    EXPECT_EQ(sizes, GetParam().frameSizes);
}

// A framed payload is its bytes behind a four-byte length, so k200 has 204 bytes and k5 has 9.
const NetBytes k200 = SocketFrameAssembler::Frame(Bytes(200, 7));
const NetBytes k5 = SocketFrameAssembler::Frame(Bytes(5, 1));

// The eight cuts of ByteByByte turn the 9 bytes of k5 into single-byte reads. SecondCutShort ends
// in the middle of k200, which is no error: the first frame comes out and the stream stays good.
// NegativeLength has all length bits set, which is -1 as a signed number, and must fail like a
// length of zero.
INSTANTIATE_TEST_SUITE_P(
    Streams, SocketFrameAssemblerTest,
    ::testing::Values(FrameCase{"Whole", {k200}, {200}, true},
                      FrameCase{"ThreePieces", Split(k200, {70, 140}), {200}, true},
                      FrameCase{"LengthInPieces", Split(k200, {1, 3}), {200}, true},
                      FrameCase{"ByteByByte", Split(k5, {1, 2, 3, 4, 5, 6, 7, 8}), {5}, true},
                      FrameCase{"TwoInOneRead", {Concat({k5, k200})}, {5, 200}, true},
                      FrameCase{"SecondCutShort", {Concat({k5, NetBytes(k200.begin(), k200.begin() + 50)})}, {5}, true},
                      FrameCase{"ZeroLength", {NetBytes{0, 0, 0, 0}}, {}, false},
                      FrameCase{"NegativeLength", {NetBytes{0xFF, 0xFF, 0xFF, 0xFF, 1}}, {}, false},
                      FrameCase{"AboveCap", {SocketFrameAssembler::Frame(Bytes(1025, 0))}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Two bytes are only half of the length field, yet they already count as being inside a frame. The
// state clears when the last payload byte arrives.
TEST(SocketFrameAssemblerState, KnowsWhenInsideAFrame) {
    SocketFrameAssembler a;
    std::vector<NetBytes> frames;
    std::string error;
    EXPECT_FALSE(a.InsideFrame());
    ASSERT_TRUE(a.Feed(NetBytes(k5.begin(), k5.begin() + 2), frames, error));
    EXPECT_TRUE(a.InsideFrame());
    ASSERT_TRUE(a.Feed(NetBytes(k5.begin() + 2, k5.end()), frames, error));
    EXPECT_FALSE(a.InsideFrame());
    EXPECT_EQ(frames.size(), 1u);
}

class TransportSocketTest : public LoginFixture {
protected:
    // Selects TCP for the fixture; the tests themselves only use the address it hands out.
    TransportSocketTest() : LoginFixture(Transport::Tcp) {}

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

    void SendRegister() { Net::Instance().Send(21002, nullptr, Register(), NetServerType::MainServer, false); }

    // A count lets the tests tell one delivery from a repeated one.
    std::size_t BusCount(int what) const {
        return static_cast<std::size_t>(std::count(busMessages.begin(), busMessages.end(), what));
    }
};

TEST_F(TransportSocketTest, ReplyIsPostedOnTheBusOnce) {
    SendRegister();
    ASSERT_TRUE(PumpUntil([&] { return BusCount(21002) == 1; }, 5));
    EXPECT_TRUE(errors.empty());
    // The exchange must have opened the connection once, with no reconnect on the way.
    EXPECT_EQ(Net::Instance().Connection(1)->OpenCount(), 1);
}

// All three requests pass the limit together, but each frame may report only one of them, so the
// errors arrive over three frames.
TEST_F(TransportSocketTest, ThreeUnansweredRequestsExpireOnePerFrame) {
    Faults f;
    f.dropReplies = true;
    server->SetFaults(f);
    for (int i = 0; i < 3; ++i) SendRegister();
    // The server must have received all three, so that the errors come from missing replies and
    // not from requests that never left.
    ASSERT_TRUE(server->WaitForRequests(3, 3000ms));
    Frame(29.0f);
    EXPECT_TRUE(errors.empty());
    for (std::size_t i = 1; i <= 3; ++i) {
        // The first step takes the sum from 29 to 31 seconds, past the limit; the later ones are
        // ordinary short frames, just enough to report the next expired request.
        Frame(i == 1 ? 2.0f : 0.02f);
        ASSERT_EQ(errors.size(), i);
        EXPECT_EQ(errors.back(), "21002:TimeOut");
    }
    EXPECT_EQ(BusCount(21002), 0u);
}

TEST_F(TransportSocketTest, RefusedConnectComesBackAsAnError) {
    // A loopback port that nobody listens on.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero initialisation leaves the port at 0, which tells bind to choose a free one.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // getsockname reads this as the buffer size and then fills in the chosen port, which the URL
    // below needs.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The port is stored in network byte order and has to be converted before it is printed.
    // BranchServer is used, so the MainServer URL from SetUp stays as it is.
    Net::Instance().SetUrl("127.0.0.1:" + std::to_string(ntohs(addr.sin_port)), NetServerType::BranchServer);
    Net::Instance().Send(21002, nullptr, Register(), NetServerType::BranchServer, false);
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }, 5));
    EXPECT_NE(errors.front().find("21002:"), std::string::npos);
    // Only a part of the text is matched, so the wording around it may change.
    EXPECT_NE(errors.front().find("refused"), std::string::npos) << errors.front();
    EXPECT_TRUE(busMessages.empty());
    // A failing connect must not hold up the frame loop.
    EXPECT_LT(maxFrame, kFrameBudget);
}

struct StatusCase {
    const char* name;
    int status;
    bool onBus;
    const char* error;    // expected error text, or none
    bool loginRequested;  // reached the error-code callback
};
inline void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class TransportSocketStatusTest : public TransportSocketTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(TransportSocketStatusTest, RepliesAreDispatchedByStatus) {
    int codes = 0;
    // Only code 10001 is counted, so the final comparison also shows that the callback ran once
    // and not twice.
    Net::Instance().NetErrorCodeCallback = [&](int code) { codes += code == 10001; };
    Faults f;
    f.forcedStatus = GetParam().status;
    f.forcedDescription = "busy";
    server->SetFaults(f);
    SendRegister();
    // Any of the three outcomes ends the wait; the checks then decide whether it was the right
    // one.
    ASSERT_TRUE(PumpUntil([&] { return !busMessages.empty() || !errors.empty() || codes > 0; }, 5));
    EXPECT_EQ(BusCount(21002), GetParam().onBus ? 1u : 0u);
    // A null error means that no error at all may be reported, not that its text is ignored.
    if (GetParam().error) {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], GetParam().error);
    } else {
        EXPECT_TRUE(errors.empty());
    }
    EXPECT_EQ(codes, GetParam().loginRequested ? 1 : 0);
}

// Status 3 still goes to the bus like a success, 10001 goes only to the error-code callback, and
// 10005 becomes an error made of the action number and the server's description.
INSTANTIATE_TEST_SUITE_P(Codes, TransportSocketStatusTest,
                         ::testing::Values(StatusCase{"Status3", 3, true, nullptr, false},
                                           StatusCase{"Status10001", 10001, false, nullptr, true},
                                           StatusCase{"Status10005", 10005, false, "21002:busy", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The server shifts the message id of its reply by 1000, so it matches no waiting request. It must
// still reach the bus under its action number.
TEST_F(TransportSocketTest, UnmatchedReplyIsPostedAsAPush) {
    Faults f;
    f.msgIdOffset = 1000;
    server->SetFaults(f);
    SendRegister();
    ASSERT_TRUE(PumpUntil([&] { return BusCount(21002) == 1; }, 5));
    EXPECT_TRUE(errors.empty());
}

// An address with sent false must be turned down before any connection is tried.
struct AddressCase {
    const char* address;
    bool sent;
};
inline void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << '"' << c.address << '"';
}

class TransportChoiceTest : public TransportSocketTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(TransportChoiceTest, AddressesOfNoTransportAreRefused) {
    std::vector<std::string> logs;
    // The listener writes into the local logs, so it has to be removed before that vector goes out
    // of scope. It covers both SetUrl and Send, so the refusal is seen whichever of them logs it.
    const int listener = TesselEngine::Debug::AddLogListener(
        [&](const std::string& m, const std::string&, TesselEngine::LogKind) { logs.push_back(m); });
    Net::Instance().SetUrl(GetParam().address, NetServerType::BranchServer);
    Net::Instance().Send(21002, nullptr, Register(), NetServerType::BranchServer, false);
    TesselEngine::Debug::RemoveLogListener(listener);
    const bool refused =
        std::any_of(logs.begin(), logs.end(), [](const auto& l) { return l.starts_with("Url is error:"); });
    EXPECT_EQ(refused, !GetParam().sent);
    if (GetParam().sent) {
        // Nobody listens on port 9: the attempt comes back as an error.
        EXPECT_TRUE(PumpUntil([&] { return !errors.empty(); }, 5));
    } else {
        // A refused send leaves nothing behind: no pending request and, some frames later, no
        // error. The log line is its only trace.
        EXPECT_EQ(Net::Instance().PendingCount(), 0u);
        PumpGameTime(0.2);
        EXPECT_TRUE(errors.empty());
    }
}

// Port 9 appears once as an http address and once as a bare host and port, so both kinds of
// address are sent. The scheme in capitals, the missing port and the ports 0 and 65536 are
// refused.
INSTANTIATE_TEST_SUITE_P(Addresses, TransportChoiceTest,
                         ::testing::Values(AddressCase{"", false}, AddressCase{"HTTP://127.0.0.1:9", false},
                                           AddressCase{"127.0.0.1", false}, AddressCase{"a:b:c", false},
                                           AddressCase{"127.0.0.1:0", false}, AddressCase{"127.0.0.1:65536", false},
                                           AddressCase{"http://127.0.0.1:9/branch", true},
                                           AddressCase{"127.0.0.1:9", true}));

}  // namespace
}  // namespace LoginTests
