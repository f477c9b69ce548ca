// A returning player whose account the servers no longer know, or whose password can no
// longer be deciphered, registers once as a new player and logs in; failing steps back off.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "LoginTestSupport.h"
#include "core/bus/ProtocolMessageDefine.h"
#include "data/persist/DataManager.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserPasswordCipher.h"
#include "data/stores/UserData.h"
#include "net/login/UserInfoLoginAccount.h"

namespace LoginTests {
namespace {

using Trail = std::vector<std::string>;

// Game seconds a request and its answer may take on a loaded machine (frames step 0.05 s).
constexpr double kRoundTrip = 1.0;
using Nq::Game::Data::UserDataRoot;
using Nq::Game::Data::UserPasswordCipher;

TEST(LoginRetryDelayTest, DoublesFromOneSecondUpToAMinute) {
    const struct {
        int failures;
        double delay;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 16}, {6, 32}, {7, 60}, {8, 60}, {40, 60}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NetworkManager::RetryDelay(c.failures), c.delay) << c.failures;
}

class LoginAccountLossTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        log.clear();
        // The connection's own thread logs too.
        listener = TesselEngine::Debug::AddLogListener(
            [this](const std::string& message, const std::string&, TesselEngine::LogKind) {
                const std::lock_guard<std::mutex> lock(logMutex);
                log.push_back(message);
            });
    }
    void TearDown() override {
        TesselEngine::Debug::RemoveLogListener(listener);
        LoginFixture::TearDown();
    }

    // A later start of the program: addresses are not kept, records are cleared.
    void NewStart() {
        StopLogin();
        GameConfig::MasterSeverIP.clear();
        GameConfig::BranchServerIP.clear();
        server->ClearRecords();
        timed.sent.clear();
        const std::lock_guard<std::mutex> lock(logMutex);
        log.clear();
    }
    bool LogIn(double gameSeconds = 20) {
        return PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, gameSeconds);
    }
    std::size_t LinesWith(const std::string& text) const {
        const std::lock_guard<std::mutex> lock(logMutex);
        return static_cast<std::size_t>(std::count_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // Every login request carried a password.
    void ExpectNoEmptyPassword() const {
        for (const auto& r : server->Requests()) {
            if (r.actionId == ProtocolMessageDefine::BS_Login) {
                EXPECT_FALSE(r.decoded.Value("Pwd").value_or("").empty());
            }
        }
    }

    std::vector<std::string> log;
    mutable std::mutex logMutex;
    int listener = 0;
};

TEST_F(LoginAccountLossTest, AServerThatForgotTheAccountIsWaitedOutThenThePlayerRegistersOnce) {
    StartLogin();
    ASSERT_TRUE(LogIn());
    const std::string old = account.passportId;
    NewStart();
    server->ForgetAccounts();

    StartLogin();
    ASSERT_TRUE(LogIn(60));
    EXPECT_EQ(LoginTrail(), (Trail{"environment", "17002", "17002", "17002", "17002", "17002", "21002", "21004"}));
    EXPECT_NE(account.passportId, old);
    EXPECT_FALSE(account.passportId.empty());
    EXPECT_EQ(account.forgotten, 1);
    EXPECT_EQ(server->KnownAccounts(), 1u);
    EXPECT_EQ(LinesWith("is dropped"), 1u);

    // The "NoRecord" answers are asked again after 1, 2, 4 and 8 seconds (and a round trip).
    const std::vector<double> asks = timed.TimesOf(ProtocolMessageDefine::MS_GetDivideServerIP);
    ASSERT_EQ(asks.size(), 5u);
    const double expected[] = {1, 2, 4, 8};
    for (std::size_t i = 0; i + 1 < asks.size(); ++i) {
        const double gap = asks[i + 1] - asks[i];
        EXPECT_GE(gap, expected[i]) << i;
        EXPECT_LT(gap, expected[i] + kRoundTrip) << i;
    }
    // The new account is asked for at once after the fifth answer.
    const std::vector<double> registers = timed.TimesOf(ProtocolMessageDefine::MS_Regist);
    ASSERT_EQ(registers.size(), 1u);
    EXPECT_LT(registers[0] - asks.back(), NetworkManager::TickInterval + kRoundTrip);
    ExpectNoEmptyPassword();
}

TEST_F(LoginAccountLossTest, AShortNoRecordSpellIsWaitedOut) {
    StartLogin();
    ASSERT_TRUE(LogIn());
    const std::string passport = account.passportId;
    const std::string password = account.password;
    NewStart();
    server->ForgetAccounts();
    StartLogin();
    // Three "NoRecord" answers, then the server knows the account again.
    ASSERT_TRUE(PumpUntil([&] { return timed.TimesOf(ProtocolMessageDefine::MS_GetDivideServerIP).size() == 3; }, 20));
    server->AddAccount(passport, password);
    ASSERT_TRUE(LogIn(30));
    EXPECT_EQ(account.passportId, passport);
    EXPECT_EQ(account.forgotten, 0);
    EXPECT_EQ(LinesWith("is dropped"), 0u);
}

TEST_F(LoginAccountLossTest, RegisterAnswersWithoutAnAccountBackOff) {
    Faults f;
    f.bodyLimit = 0;  // every answer comes without its fields
    server->SetFaults(f);
    StartLogin();
    PumpGameTime(40);
    const std::vector<double> tries = timed.TimesOf(ProtocolMessageDefine::MS_Regist);
    ASSERT_GE(tries.size(), 5u);
    ASSERT_LE(tries.size(), 7u) << "one request a second would be about 40";
    // Each try waits out its delay after the answer to the one before (a round trip apart).
    for (std::size_t i = 0; i + 1 < tries.size(); ++i) {
        const double delay = NetworkManager::RetryDelay(static_cast<int>(i) + 1);
        EXPECT_GE(tries[i + 1] - tries[i], delay) << i;
        EXPECT_LT(tries[i + 1] - tries[i], delay + kRoundTrip) << i;
    }
    server->SetFaults({});
    EXPECT_TRUE(LogIn(90));
}

// The same with the player record and its password cipher in a scratch data folder.
class LoginKeyLossTest : public LoginAccountLossTest {
protected:
    void SetUp() override {
        LoginAccountLossTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("tw-login-key-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        oldPath = TesselEngine::Application::persistentDataPath();
        TesselEngine::Application::SetPersistentDataPath(dir.string());
        Nq::Game::Data::DataManager::Instance().SetPersistentDataPath({});
        UserDataRoot::Instance().Clear();
    }
    void TearDown() override {
        UserPasswordCipher::SetKeyFolder({});
        UserDataRoot::Instance().Clear();
        TesselEngine::Application::SetPersistentDataPath(oldPath);
        std::filesystem::remove_all(dir);
        LoginAccountLossTest::TearDown();
    }
    // The program quits: every changed store is written, the run's objects are dropped.
    void Quit() {
        UserDataRoot::Instance().SaveDate();
        StopLogin();
        UserDataRoot::Instance().Clear();
    }
    static std::shared_ptr<Nq::Game::Data::UserInfo> Player() {
        return UserDataRoot::Instance().GetData<Nq::Game::Data::UserData>().GetInfo(-1);
    }

    std::filesystem::path dir;
    std::string oldPath;
};

TEST_F(LoginKeyLossTest, AReplacedKeyFileMeansANewAccountNotEndlessRefusedLogins) {
    std::string old;
    {
        UserInfoLoginAccount first;
        StartLogin(&first);
        ASSERT_TRUE(LogIn());
        old = first.PassportId();
        Quit();
    }
    // Another install's key in place of this one's.
    {
        std::ofstream key(UserPasswordCipher::KeyFilePath(), std::ios::binary | std::ios::trunc);
        key << std::string(32, 'k');
    }
    NewStart();
    UserInfoLoginAccount again;
    EXPECT_EQ(again.PassportId(), old);
    EXPECT_TRUE(again.PasswordLost());
    StartLogin(&again);
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(LoginTrail(), (Trail{"environment", "21002", "21004"}));
    EXPECT_NE(again.PassportId(), old);
    EXPECT_EQ(LinesWith("is dropped"), 1u);
    ExpectNoEmptyPassword();
    const int guide = Player()->GuideValue;
    Quit();

    // The next start logs in with the new account, its password deciphering again.
    NewStart();
    UserInfoLoginAccount third;
    EXPECT_FALSE(third.PasswordLost());
    EXPECT_EQ(Player()->GuideValue, guide);
    StartLogin(&third);
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(LoginTrail(), (Trail{"environment", "17002", "21004"}));
}

TEST_F(LoginKeyLossTest, AKeyThatCannotBeWrittenKeepsThePasswordForThisRunOnly) {
    // The key's folder cannot be made: a file stands where it would be.
    std::ofstream(dir / "blocked") << "x";
    UserPasswordCipher::SetKeyFolder((dir / "blocked" / "keys").string());
    std::string first;
    {
        UserInfoLoginAccount account;
        StartLogin(&account);
        ASSERT_TRUE(LogIn());
        first = account.PassportId();
        EXPECT_EQ(LinesWith("kept for this run only"), 1u);
        EXPECT_TRUE(Player()->Password.IsNullOrEmpty()) << "never saved in the clear";
        Quit();
    }
    // Without a saved password the next start registers anew instead of being refused.
    NewStart();
    UserInfoLoginAccount next;
    EXPECT_TRUE(next.PasswordLost());
    StartLogin(&next);
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(LoginTrail(), (Trail{"environment", "21002", "21004"}));
    EXPECT_NE(next.PassportId(), first);
    ExpectNoEmptyPassword();
}

}  // namespace
}  // namespace LoginTests
