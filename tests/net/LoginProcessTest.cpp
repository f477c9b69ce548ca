// The login process end to end against the in-process stand-in server, over HTTP and TCP.
#include <algorithm>
#include <string>
#include <vector>

#include "LoginTestSupport.h"
#include "net/transport/SocketConnect.h"
#include "core/tools/CommonTool.h"
#include "services/GameRecordSender.h"

namespace LoginTests {
namespace {

using Trail = std::vector<std::string>;

class LoginProcessTest : public LoginFixture, public ::testing::WithParamInterface<Transport> {
protected:
    LoginProcessTest() : LoginFixture(GetParam()) {}

    void LogInFresh() {
        StartLogin();
        ASSERT_TRUE(PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, 20));
        ASSERT_TRUE(PumpUntil([&] { return CountEvents("Game_Enter") == 1; }, 5));
    }
};

TEST_P(LoginProcessTest, FreshInstallRegistersThenLogsIn) {
    LogInFresh();
    EXPECT_EQ(LoginTrail(), (Trail{"environment", "21002", "21004"}));
    ASSERT_FALSE(server->Events().empty());
    EXPECT_EQ(server->Events().front().eventId, "Game_Enter");
    EXPECT_TRUE(server->Events().front().jsonOk);

    const auto accounts = server->Accounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(account.passportId, accounts.begin()->first);
    EXPECT_EQ(account.password, accounts.begin()->second);
    EXPECT_FALSE(account.userId.empty());
    EXPECT_FALSE(account.firstLogin);
    EXPECT_EQ(account.deviceId, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(GameConfig::MasterSeverIP, server->MasterAddress());
    EXPECT_EQ(GameConfig::BranchServerIP, server->BranchAddress());

    // The loop ends at the tick after the login and sends nothing more.
    PumpGameTime(5);
    EXPECT_FALSE(manager->LoopRunning());
    EXPECT_EQ(LoginTrail().size(), 3u);
}

TEST_P(LoginProcessTest, ReturningPlayerAsksForTheBranchServer) {
    LogInFresh();
    const std::string passport = account.passportId;
    StopLogin();
    // A new start: the addresses are not kept, the account is.
    GameConfig::MasterSeverIP.clear();
    GameConfig::BranchServerIP.clear();
    server->ClearRecords();

    StartLogin();
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, 20));
    EXPECT_EQ(LoginTrail(), (Trail{"environment", "17002", "21004"}));
    EXPECT_EQ(account.passportId, passport);
    ASSERT_TRUE(PumpUntil([&] { return CountEvents("Game_Enter") == 1; }, 5));
}

TEST_P(LoginProcessTest, ErrorCode10001LogsInAgain) {
    LogInFresh();
    server->ClearRecords();
    // The next event is answered with 10001: the player is logged out and in again.
    Faults f;
    f.forcedStatus = 10001;
    f.forcedAction = 19804;
    server->SetFaults(f);
    CommonTool::NormalGameRecord("Game_Exit");
    ASSERT_TRUE(PumpUntil([&] { return !server->Requests().empty() && !NetworkManager::IsLoginSuccess(); }, 5));
    server->SetFaults({});
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, 20));
    // The branch address is known, so the process goes straight to the login.
    EXPECT_EQ(LoginTrail(), (Trail{"21004"}));
    ASSERT_TRUE(PumpUntil([&] { return CountEvents("Game_Enter") == 1; }, 5));
}

TEST_P(LoginProcessTest, PasswordAppearsInNoLogLine) {
    std::vector<std::string> lines;
    const int listener = TesselEngine::Debug::AddLogListener(
        [&](const std::string& message, const std::string&, TesselEngine::LogKind) { lines.push_back(message); });
    LogInFresh();
    TesselEngine::Debug::RemoveLogListener(listener);
    ASSERT_FALSE(account.password.empty());
    for (const auto& line : lines) EXPECT_EQ(line.find(account.password), std::string::npos) << line;
}

TEST_P(LoginProcessTest, WithoutNetworkA10001LeavesTheProcessStopped) {
    LogInFresh();
    PumpGameTime(2);  // the loop ends at the tick after the login
    server->ClearRecords();
    TesselEngine::Application::SetInternetReachability(TesselEngine::NetworkReachability::NotReachable);
    manager->ReConnect(10001);
    EXPECT_FALSE(NetworkManager::IsLoginSuccess());
    EXPECT_FALSE(manager->LoopRunning());
    PumpGameTime(5);
    EXPECT_TRUE(LoginTrail().empty());

    TesselEngine::Application::SetInternetReachability(TesselEngine::NetworkReachability::ReachableViaLocalAreaNetwork);
    manager->ReConnect(10001);
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, 20));
    EXPECT_EQ(LoginTrail(), (Trail{"21004"}));
}

TEST_P(LoginProcessTest, NoNetworkAtStartWaitsTenSecondsThenGoesOn) {
    TesselEngine::Application::SetInternetReachability(TesselEngine::NetworkReachability::NotReachable);
    StartLogin();
    PumpGameTime(9.5);
    EXPECT_TRUE(server->Requests().empty());
    // The environment request goes out anyway; the game-server steps need the network.
    ASSERT_TRUE(PumpUntil([&] { return !server->Requests().empty(); }, 2));
    PumpGameTime(15);
    EXPECT_EQ(LoginTrail(), (Trail{"environment"}));
    TesselEngine::Application::SetInternetReachability(TesselEngine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, 30));
    EXPECT_LT(maxFrame, kFrameBudget);
}

TEST_P(LoginProcessTest, FirstRunRegistersEvenWithAPassport) {
    account.passportId = "left-over";
    StartLogin();
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, 20));
    EXPECT_EQ(LoginTrail(), (Trail{"environment", "21002", "21004"}));
    EXPECT_NE(account.passportId, "left-over");
}

TEST_P(LoginProcessTest, EmptyLoginAnswerNeverLosesTheAccount) {
    LogInFresh();
    const std::string passport = account.passportId;
    const std::string userId = account.userId;
    // The next login answer carries no fields at all.
    Faults f;
    f.bodyLimit = 0;
    server->SetFaults(f);
    manager->ReConnect(10001);
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, 20));
    EXPECT_EQ(account.passportId, passport);
    EXPECT_EQ(account.userId, userId);
}

INSTANTIATE_TEST_SUITE_P(Transports, LoginProcessTest, ::testing::Values(Transport::Http, Transport::Tcp),
                         [](const auto& info) { return info.param == Transport::Http ? "Http" : "Tcp"; });

// Over TCP an error push (no waiting request) gets the same dispatch as a reply.
class LoginPushTest : public LoginFixture {
protected:
    LoginPushTest() : LoginFixture(Transport::Tcp) {}
};

TEST_F(LoginPushTest, PushWith10001LogsInAgainAndOtherErrorsNeverReachTheBus) {
    StartLogin();
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, 20));
    // The answer to the login's own event comes first.
    ASSERT_TRUE(PumpUntil([&] { return std::count(busMessages.begin(), busMessages.end(), 19804) == 1; }, 5));
    server->ClearRecords();

    // Any bus receiver of 21004 would take an error push for a success.
    errors.clear();
    busMessages.clear();
    ASSERT_EQ(server->Push(Endpoint::BranchTcp, 21004, 999999, {}, 10007), 1);
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }, 5));
    EXPECT_TRUE(NetworkManager::IsLoginSuccess());
    EXPECT_TRUE(busMessages.empty());

    ASSERT_EQ(server->Push(Endpoint::BranchTcp, 19804, 999998, {}, 10001), 1);
    ASSERT_TRUE(PumpUntil([] { return !NetworkManager::IsLoginSuccess(); }, 5));
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, 20));
    EXPECT_EQ(LoginTrail(), (Trail{"21004"}));
}

}  // namespace
}  // namespace LoginTests
