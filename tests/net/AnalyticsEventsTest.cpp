// Analytics events: dropped before login and without network, sent as 19804 to the branch
// server with the status record as JSON, ids formatted from patterns.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/bus/MessageManager.h"
#include "core/app/RecordingNetClient.h"
#include "data/persist/UserDataRoot.h"
#include "data/persist/UserRecordSources.h"
#include "engine/loop/Application.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "net/actions/ActionParam.h"
#include "net/login/NetworkManager.h"
#include "services/AllGameRecord.h"
#include "core/tools/CommonTool.h"
#include "services/GameRecordSender.h"

namespace {

// Supplies known values in place of the game's stores. It sets neither Lang nor GameRecord, so
// when those appear in the sent record they were filled in elsewhere.
class FixedStatus : public IEventStatusSource {
public:
    void Fill(EventSub& s) override {
        s.Stars = 4;
        s.Coins = "1.5M";
        s.Ants = 12;
        // The trailing zero is deliberate test data: a branch with no rooms must keep its place in
        // the list.
        s.BranchRooms = {3, 0};
        s.HasBranchRooms = true;
        // 2.5 is exact in binary, so it survives the trip through JSON text unchanged.
        s.Money = 2.5f;
        s.Branch = 2;
        s.Diamond = 40;
        s.Snack = "800";
    }
};

// Events go from CommonTool through the bus to a recording client, whose `sent` list the tests
// read. Login starts out false and the network reachable, so a test that expects an event must
// call SetLoginSucc(true) first.
class AnalyticsEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TesselEngine::Debug::SetConsoleEnabled(false);
        TesselEngine::Application::SetInternetReachability(
            TesselEngine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The bus and the fixture share this client, so whatever is sent can be read from `net`.
        bus.SetNetClient(net);
        // The frame is never stepped, so the login process itself stays idle.
        app = TesselEngine::GameObject::Create("GameMain");
        manager = app->AddComponent<NetworkManager>();
        manager->SetMessageManager(&bus);
    }
    void TearDown() override {
        // Destroyed here, while the engine and the bus are still alive as members.
        TesselEngine::Object::DestroyImmediate(app);
        // The source is static and would otherwise carry its fixed values into the next test,
        // including the one that expects defaults.
        GameRecordSender::SetStatusSource(nullptr);
        // Undoes the reachability and the system language that tests set on the static
        // Application.
        TesselEngine::Application::Reset();
        TesselEngine::Debug::SetConsoleEnabled(true);
    }

    const ActionParam& Sent(std::size_t i) const {
        // The pointer form of any_cast gives null on another type, turned into an exception that
        // fails the test. An index beyond the sent events throws from at().
        const auto* p = std::any_cast<ActionParam>(&net->sent.at(i).actionParam);
        if (!p) throw std::runtime_error("no parameters");
        return *p;
    }
    std::string SentId(std::size_t i = 0) const { return Sent(i).Get<std::string>("EventId"); }
    // ordered_json keeps the members in the order they were written; plain json would sort them
    // and make the key order check meaningless.
    nlohmann::ordered_json SentStatus(std::size_t i = 0) const {
        return nlohmann::ordered_json::parse(Sent(i).Get<std::string>("EventSubJson"));
    }

    // Declared first, so it is destroyed after the bus and the client.
    TesselEngine::Engine engine;
    MessageManager bus;
    std::shared_ptr<RecordingNetClient> net = std::make_shared<RecordingNetClient>();
    TesselEngine::GameObject* app = nullptr;
    NetworkManager* manager = nullptr;
};

// Three ways to be dropped, each with its own cause: network but no login, login but no network,
// and network with no login process at all.
TEST_F(AnalyticsEventsTest, DroppedBeforeLoginAndWithoutNetwork) {
    CommonTool::NormalGameRecord("Game_Exit");
    EXPECT_TRUE(net->sent.empty());

    manager->SetLoginSucc(true);
    TesselEngine::Application::SetInternetReachability(TesselEngine::NetworkReachability::NotReachable);
    CommonTool::NormalGameRecord("Game_Exit");
    EXPECT_TRUE(net->sent.empty());

    // Destroying the object takes the NetworkManager with it, so `manager` must not be used after
    // this. The new object has no such component and gives TearDown something to destroy.
    TesselEngine::Object::DestroyImmediate(app);
    app = TesselEngine::GameObject::Create("GameMain");
    TesselEngine::Application::SetInternetReachability(TesselEngine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(NetworkManager::IsLoginSuccess()) << "no login process, no login";
    CommonTool::NormalGameRecord("Game_Exit");
    EXPECT_TRUE(net->sent.empty());
}

TEST_F(AnalyticsEventsTest, SentAs19804WithTheStatusRecord) {
    manager->SetLoginSucc(true);
    GameRecordSender::SetStatusSource(std::make_shared<FixedStatus>());
    // Set to a definite language so that the record's Lang can be compared with a fixed text.
    TesselEngine::Application::SetSystemLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
    CommonTool::NormalGameRecord(AllGameRecord::Game_Exit);
    ASSERT_EQ(net->sent.size(), 1u);
    EXPECT_EQ(net->sent[0].actionId, 19804);
    EXPECT_EQ(net->sent[0].serverType, NetServerType::BranchServer);
    EXPECT_FALSE(net->sent[0].showLoading);
    EXPECT_EQ(SentId(), "Game_Exit");

    const auto status = SentStatus();
    std::vector<std::string> keys;
    for (const auto& [k, v] : status.items()) keys.push_back(k);
    // Compares names and order together, so adding, dropping or moving a member fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"Stars", "Coins", "Ants", "BranchRooms", "Money", "Lang", "GameRecord",
                                              "Branch", "Diamond", "Snack"}));
    EXPECT_EQ(status["Stars"], 4);
    EXPECT_EQ(status["Coins"], "1.5M");
    EXPECT_TRUE(status["Coins"].is_string());
    EXPECT_EQ(status["BranchRooms"], nlohmann::json::array({3, 0}));
    // Checks the JSON type as well as the value: a whole number would not pass as a float.
    EXPECT_TRUE(status["Money"].is_number_float());
    EXPECT_FLOAT_EQ(status["Money"].get<float>(), 2.5f);
    EXPECT_EQ(status["Lang"], "ChineseSimplified");
    EXPECT_EQ(status["GameRecord"], "Game_Exit");
    EXPECT_EQ(status["Snack"], "800");
}

// No status source is installed, so the numbers stay 0 and the texts empty, yet the event is still
// sent.
TEST_F(AnalyticsEventsTest, WithoutStoresTheStatusKeepsItsDefaults) {
    manager->SetLoginSucc(true);
    CommonTool::NormalGameRecord("Game_Enter");
    ASSERT_EQ(net->sent.size(), 1u);
    const auto status = SentStatus();
    EXPECT_EQ(status["Stars"], 0);
    EXPECT_EQ(status["Coins"], "");
    // No map walked: an empty list, never null (a server checks the member as a list of integers).
    ASSERT_TRUE(status["BranchRooms"].is_array());
    // empty() is also true for a JSON null, so it is the is_array check before it that tells the
    // two apart.
    EXPECT_TRUE(status["BranchRooms"].empty());
}

TEST_F(AnalyticsEventsTest, TheRecordsOwnEventsAreSentToo) {
    using Nq::Game::Data::UserRecordSources;
    // Clears sources left by earlier tests before plugging the real ones, so the event can only
    // travel through what is plugged here.
    UserRecordSources::Reset();
    Nq::Game::Data::UserDataRoot::Instance().PlugRecordSources();
    manager->SetLoginSucc(true);
    // The gift-offer rule of the player record raises its events through the record sources.
    UserRecordSources::SendEvent(AllGameRecord::libao_099_popup);
    ASSERT_EQ(net->sent.size(), 1u);
    EXPECT_EQ(net->sent[0].actionId, 19804);
    EXPECT_EQ(SentId(), "libao_099_popup");
}

struct FormatCase {
    std::string expected;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*record)();
};
// GoogleTest finds this by argument type in the same namespace and prints the expected id for a
// failing case instead of raw bytes.
inline void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.expected;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class AnalyticsFormatTest : public AnalyticsEventsTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(AnalyticsFormatTest, PatternsAreFilledWithTheArguments) {
    manager->SetLoginSucc(true);
    GetParam().record();
    ASSERT_EQ(net->sent.size(), 1u);
    EXPECT_EQ(SentId(), GetParam().expected);
}

// Arguments replace numbered placeholders, so BranchEnd with 1 and 2 gives BranchEnd_1_2. Text
// that is no such placeholder stays: Shop_Open ignores its 3 and keeps "(Type)", and
// Buy_libao_click keeps its lone parenthesis before the 7.
INSTANTIATE_TEST_SUITE_P(
    Patterns, AnalyticsFormatTest,
    ::testing::Values(FormatCase{"BranchEnd_1_2", [] { CommonTool::NormalGameRecord(AllGameRecord::BranchEnd, 1, 2); }},
                      FormatCase{"Shop_Open_(Type)", [] { CommonTool::NormalGameRecord(AllGameRecord::Shop_Open, 3); }},
                      FormatCase{"Buy_libao_(7_click",
                                 [] { CommonTool::NormalGameRecord(AllGameRecord::Buy_libao_click, 7); }},
                      FormatCase{"Hire_1_Coins_2_Cilck_3",
                                 [] { CommonTool::NormalGameRecord(AllGameRecord::Hire_N_Coins, 1, 2, 3); }},
                      FormatCase{"Merge_ant_x", [] { CommonTool::NormalGameRecord("Merge_ant_{0}", "x"); }},
                      // A broken pattern is sent as it is rather than failing the caller.
                      FormatCase{"Cus_{0_Click", [] { CommonTool::NormalGameRecord("Cus_{0_Click", 1); }}));

struct ConstantCase {
    const char* constant;
    const char* text;
};
inline void PrintTo(const ConstantCase& c, std::ostream* os) {
    *os << c.text;
}

// Needs no engine or bus, since it only compares constants.
class AllGameRecordTest : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(AllGameRecordTest, IrregularNamesHoldTheirTexts) {
    // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(GetParam().constant, GetParam().text);
}

// A constant's name is no guide to its text: Dog_Click holds a "Cus_" pattern, Buy_dia_click has a
// space before its underscore, and Unlockroom_Finsh spells "Finish" in full. These texts become
// the event ids that are sent, so tidying one changes the id.
INSTANTIATE_TEST_SUITE_P(
    Names, AllGameRecordTest,
    ::testing::Values(ConstantCase{AllGameRecord::Auto_Publicity_Cilck, "AutoPublicity_{0}_Cilck"},
                      ConstantCase{AllGameRecord::Unlockroom_Finsh, "Unlockroom_{0}_{1}_Finish"},
                      ConstantCase{AllGameRecord::Dog_Click, "Cus_{0}_Click_{1}"},
                      ConstantCase{AllGameRecord::Ant_Branch_Num, "Ant_{0}"},
                      ConstantCase{AllGameRecord::Waiterant_train, "B_{0}_WaiterAnt_{1}_train_{2}"},
                      ConstantCase{AllGameRecord::levelup_click, "B_{0}_Cuslevelup_{1}_click"},
                      ConstantCase{AllGameRecord::Buy_dia_click, "Buy_dia _{0}_click"},
                      ConstantCase{AllGameRecord::DiaC_UCus, "DiaC_{0}_UCus_{1}_B_{2}"},
                      ConstantCase{AllGameRecord::Backpack_ItemUse_B, "ItemUse_{0}_{1}_B_{2}"},
                      ConstantCase{AllGameRecord::Backpack_Shop_open, "Shop_open_backpack"},
                      ConstantCase{AllGameRecord::Offline_earning_3_Adstoget, "Offline earning*3_Adstoget"},
                      ConstantCase{AllGameRecord::Unlock_room_Cilck, "Unlock room_{0}_Cilck_{1}_{2}"},
                      ConstantCase{AllGameRecord::random_Ads_mpression, "random_{0}_Ads_mpression"}));

}  // namespace
