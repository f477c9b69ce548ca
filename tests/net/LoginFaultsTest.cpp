// Every fault switch of the stand-in server, over HTTP and TCP: play never waits for the
// network (each frame is timed), and once the fault clears the login gets through.
#include <string>

#include "LoginTestSupport.h"

namespace LoginTests {
namespace {

struct FaultCase {
    const char* name;
    Transport transport;
    void (*apply)(Faults&);
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class LoginFaultsTest : public LoginFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    LoginFaultsTest() : LoginFixture(GetParam().transport) {}
};

TEST_P(LoginFaultsTest, PlayNeverWaitsAndTheLoginRecovers) {
    Faults f;
    GetParam().apply(f);
    server->SetFaults(f);
    StartLogin();
    // Long enough for answers to time out and steps to be tried again under the fault.
    PumpGameTime(40);
    EXPECT_LT(maxFrame, kFrameBudget) << "a frame waited for the network under the fault";

    server->SetFaults({});
    server->ReleaseHeld();
    // A step waits up to 35 s for its answer before it is tried again; step in quarters.
    EXPECT_TRUE(PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, 120, 0.25f));
    EXPECT_LT(maxFrame, kFrameBudget);
    EXPECT_TRUE(PumpUntil([&] { return CountEvents("Game_Enter") >= 1; }, 10));
    RecordProperty("max_frame_us", static_cast<int>(maxFrame.count()));
}

#define FAULT(name, body)                                                          \
    FaultCase{#name "Http", Transport::Http, [](Faults& f) { body; }}, FaultCase { \
#name "Tcp", Transport::Tcp, [](Faults & f) { body; }                      \
    }

INSTANTIATE_TEST_SUITE_P(
    Switches, LoginFaultsTest,
    ::testing::Values(FAULT(Delay, f.delay = std::chrono::milliseconds(1500)), FAULT(HoldReplies, f.holdReplies = true),
                      FAULT(ForcedStatus, f.forcedStatus = 10005),
                      FAULT(ForcedStatusOnLogin, (f.forcedStatus = 10005, f.forcedAction = 21004)),
                      FAULT(Forced10001OnLogin, (f.forcedStatus = 10001, f.forcedAction = 21004)),
                      FAULT(BodyCut, f.bodyLimit = 0), FAULT(TotalSkew, f.totalSkew = 40), FAULT(Gzip, f.gzip = true),
                      FAULT(SplitPieces, f.splitPieces = 7),
                      FAULT(HoldBetweenPieces, (f.splitPieces = 3, f.holdBetweenPieces = true)),
                      FAULT(ZeroLengthFirst, f.frame = Faults::Frame::ZeroLengthFirst),
                      FAULT(Oversized, f.frame = Faults::Frame::Oversized),
                      FAULT(CloseMidFrame, f.frame = Faults::Frame::CloseMidFrame),
                      FAULT(MsgIdOffset, f.msgIdOffset = 1000),
                      FAULT(EnvironmentEmpty, f.environment = Faults::Environment::Empty),
                      FAULT(EnvironmentThreeBytes, f.environment = Faults::Environment::ThreeBytes),
                      FAULT(EnvironmentNoPrefix, f.environment = Faults::Environment::NoPrefix),
                      FAULT(DropReplies, f.dropReplies = true)),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace LoginTests
