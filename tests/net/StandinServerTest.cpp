#include "StandinFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace std::chrono_literals;
using standin::Endpoint;
using standin::Transport;

TEST_F(StandinServerTest, ScriptedLoginOverHttp) {
    httplib::Client cli("127.0.0.1", server.HttpPort());
    auto env = cli.Get("/environment.php?&UserOrigin=NQGPAnt1&Version=1.0.0.0");
    ASSERT_TRUE(env);
    ASSERT_GT(env->body.size(), 3u);
    EXPECT_EQ(env->body.substr(0, 3), "\xEF\xBB\xBF");
    const std::string master = env->body.substr(3);
    EXPECT_EQ(master, server.HttpBase() + "/master");

    auto reg = Decode(HttpPost("/master", Request(masterId, master, 21002, RegisterParams())), 21002);
    ASSERT_TRUE(reg);
    const std::string pid = Text(reg, "_passportId");
    const std::string pwd = Text(reg, "_password");
    const std::string branch = Text(reg, "_serverIP");
    EXPECT_EQ(server.Accounts().at(pid), pwd);
    EXPECT_EQ(branch, server.HttpBase() + "/branch");
    EXPECT_EQ(reg->Get<int>("_sortId"), 1);

    ActionParam ask;
    ask.Set("Pid", pid);
    auto where = Decode(HttpPost("/master", Request(masterId, master, 17002, ask)), 17002);
    EXPECT_EQ(Text(where, "ServerIP"), branch);
    ask.Set("Pid", "nobody");
    EXPECT_EQ(Text(Decode(HttpPost("/master", Request(masterId, master, 17002, ask)), 17002), "ServerIP"), "NoRecord");

    auto login = Decode(HttpPost("/branch", Request(branchId, branch, 21004, LoginParams(pid, pwd, branch))), 21004);
    ASSERT_TRUE(login);
    EXPECT_EQ(Text(login, "PassportId"), pid);
    EXPECT_EQ(Text(login, "UserID"), "100001");
    EXPECT_EQ(Text(login, "SessionID").size(), 32u);

    int status = 0;
    Decode(HttpPost("/branch", Request(branchId, branch, 21004, LoginParams(pid, "wrong", branch))), 21004, &status);
    EXPECT_EQ(status, standin::StandinStatus::LoginFailed);

    ActionParam ev;
    ev.Set("EventId", "Game_Enter");
    ev.Set("EventSubJson", R"({"Stars":1,"Coins":"1.5K","BranchRooms":[1,2]})");
    auto evr = Decode(HttpPost("/branch", Request(branchId, branch, 19804, ev)), 19804);
    EXPECT_TRUE(evr);
    auto events = server.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].eventId, "Game_Enter");
    ASSERT_TRUE(events[0].jsonOk);
    EXPECT_EQ(events[0].sub["Coins"], "1.5K");
    EXPECT_EQ(events[0].sub["BranchRooms"][1], 2);

    auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 7u);
    EXPECT_EQ(reqs[0].endpoint, Endpoint::Environment);
    for (std::size_t i = 1; i < reqs.size(); ++i) {
        EXPECT_TRUE(reqs[i].decoded.signatureOk) << i;
    }
}

// The request fields of each action, in the order the writer puts them.
TEST_F(StandinServerTest, ActionFieldOrdersAsRecorded) {
    const std::string master = server.MasterAddress();
    const std::string branch = server.BranchAddress();
    ActionParam ask;
    ask.Set("Pid", "p");
    ActionParam dev;
    dev.Set("DeviceID", "d");
    ActionParam ev;
    ev.Set("EventId", "E");
    ev.Set("EventSubJson", "{}");
    struct Case {
        int id;
        bool toMaster;
        ActionParam params;
        std::vector<std::string> keys;
    } cases[] = {
        {21002, true, RegisterParams(),
         {"MobileType", "GameType", "RetailID", "ClientAppVersion", "DeviceID", "ScreenX", "ScreenY"}},
        {17002, true, ask, {"Pid"}},
        {17005, true, dev, {"DeviceID"}},
        {21004, false, LoginParams("p", "w", branch),
         {"MobileType", "Pid", "Pwd", "DeviceID", "GameType", "ScreenX", "ScreenY", "RetailID", "ServerID",
          "ClientAppVersion", "UserOrigin", "MobilePhoneName"}},
        {19804, false, ev, {"EventId", "EventSubJson"}},
        {19801, false, ev, {"EventId"}},
    };
    for (const auto& c : cases) {
        server.ClearRecords();
        HttpPost(c.toMaster ? "/master" : "/branch",
                 Request(c.toMaster ? masterId : branchId, c.toMaster ? master : branch, c.id, c.params));
        auto reqs = server.Requests();
        ASSERT_EQ(reqs.size(), 1u);
        const auto& pairs = reqs[0].decoded.pairs;
        std::vector<std::string> keys;
        for (const auto& kv : pairs) keys.push_back(kv.first);
        std::vector<std::string> expected = {"MsgId", "Sid", "Uid", "St", "actionId"};
        expected.insert(expected.end(), c.keys.begin(), c.keys.end());
        EXPECT_EQ(keys, expected) << c.id;
        EXPECT_EQ(reqs[0].actionId, c.id);
        EXPECT_TRUE(reqs[0].decoded.signatureOk);
    }
    // Values survive both escapes.
    server.ClearRecords();
    auto login = LoginParams("p&x=1%", "a b+c", branch);
    HttpPost("/branch", Request(branchId, branch, 21004, login));
    auto d = server.Requests().at(0).decoded;
    EXPECT_EQ(d.Value("Pid"), "p&x=1%");
    EXPECT_EQ(d.Value("Pwd"), "a b+c");
    EXPECT_EQ(d.Value("MobilePhoneName"), "desk top-pc");
}

TEST_F(StandinServerTest, MessageNumbersCountPerServerAsTheServerSeesThem) {
    const std::string master = server.MasterAddress();
    ActionParam ask;
    ask.Set("Pid", "p");
    for (int i = 0; i < 3; ++i) HttpPost("/master", Request(masterId, master, 17002, ask));
    HttpPost("/branch", Request(branchId, server.BranchAddress(), 19801, ask));
    auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 4u);
    EXPECT_EQ(reqs[0].msgId, 1);
    EXPECT_EQ(reqs[1].msgId, 2);
    EXPECT_EQ(reqs[2].msgId, 3);
    EXPECT_EQ(reqs[3].msgId, 1);
}

TEST_F(StandinServerTest, ScriptedLoginOverTcpWithHeartbeat) {
    server.SetTransport(Transport::Tcp);
    const std::string master = server.MasterAddress();
    EXPECT_EQ(master, "127.0.0.1:" + std::to_string(server.MasterTcpPort()));
    TcpTestClient m(server.MasterTcpPort());
    ASSERT_TRUE(m.Connected());
    // The heartbeat is built when the connection opens and takes the first free number.
    NetWriter::GetNetWriter(masterId).SetUrl(master, NetServerType::MainServer);
    DefaultHeadFormater formater;
    ASSERT_TRUE(m.Send(formater.BuildHearbeatPackage(masterId)));
    auto hb = m.ReadFrame();
    ASSERT_TRUE(hb);
    NetReader hr(std::make_shared<DefaultHeadFormater>());
    ASSERT_TRUE(hr.pushNetStream(*hb, NetworkType::Socket, ResponseContentType::Stream));
    EXPECT_EQ(hr.ActionId(), 1);
    EXPECT_EQ(hr.RmId(), 1);
    EXPECT_EQ(server.HeartbeatCount(), 1u);

    ASSERT_TRUE(m.Send(Request(masterId, master, 21002, RegisterParams())));
    auto regFrame = m.ReadFrame();
    ASSERT_TRUE(regFrame);
    auto reg = Decode(*regFrame, 21002);
    const std::string branch = Text(reg, "_serverIP");
    EXPECT_EQ(branch, "127.0.0.1:" + std::to_string(server.BranchTcpPort()));
    EXPECT_EQ(server.Requests().back().msgId, 2);

    TcpTestClient b(server.BranchTcpPort());
    ASSERT_TRUE(b.Send(Request(branchId, branch, 21004,
                               LoginParams(Text(reg, "_passportId"), Text(reg, "_password"), branch))));
    auto login = b.ReadFrame();
    ASSERT_TRUE(login);
    EXPECT_EQ(Text(Decode(*login, 21004), "PassportId"), Text(reg, "_passportId"));
    ActionParam ev;
    ev.Set("EventId", "Game_Enter");
    ev.Set("EventSubJson", "{\"Stars\":3}");
    ASSERT_TRUE(b.Send(Request(branchId, branch, 19804, ev)));
    ASSERT_TRUE(b.ReadFrame());
    ASSERT_EQ(server.Events().size(), 1u);
    EXPECT_EQ(server.Events()[0].sub["Stars"], 3);
    EXPECT_EQ(server.Requests().back().endpoint, Endpoint::BranchTcp);
}

TEST_F(StandinServerTest, RegistrationCheckByDevice) {
    const std::string master = server.MasterAddress();
    ActionParam dev;
    dev.Set("DeviceID", "dev-1");
    auto before = Decode(HttpPost("/master", Request(masterId, master, 17005, dev)), 17005);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->Get<int>("_result"), 0);
    EXPECT_EQ(Text(before, "PassportId"), "");
    auto reg = Decode(HttpPost("/master", Request(masterId, master, 21002, RegisterParams())), 21002);
    auto after = Decode(HttpPost("/master", Request(masterId, master, 17005, dev)), 17005);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Get<int>("_result"), 1);
    EXPECT_EQ(Text(after, "PassportId"), Text(reg, "_passportId"));
    EXPECT_EQ(Text(after, "Password"), Text(reg, "_password"));
}

TEST_F(StandinServerTest, EveryRegistrationGetsANewPassport) {
    const std::string master = server.MasterAddress();
    auto a = Decode(HttpPost("/master", Request(masterId, master, 21002, RegisterParams())), 21002);
    auto b = Decode(HttpPost("/master", Request(masterId, master, 21002, RegisterParams())), 21002);
    EXPECT_NE(Text(a, "_passportId"), Text(b, "_passportId"));
    EXPECT_NE(Text(a, "_password"), Text(b, "_password"));
    EXPECT_EQ(server.Accounts().size(), 2u);
    EXPECT_EQ(b->Get<int>("_sortId"), 2);
}

TEST_F(StandinServerTest, RefusesBadRequests) {
    const std::string master = server.MasterAddress();
    ActionParam ask;
    ask.Set("Pid", "p");
    NetBytes good = Request(masterId, master, 17002, ask);
    NetBytes tampered = good;
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    NetBytes noPrefix(good.begin() + 2, good.end());
    struct Case {
        const char* name;
        std::string path;
        NetBytes body;
        int status;
    } cases[] = {
        {"signature", "/master", tampered, standin::StandinStatus::SignError},
        {"prefix", "/master", noPrefix, standin::StandinStatus::BadRequest},
        {"broken escape", "/master", NetBytes{'d', '=', '%', 'z'}, standin::StandinStatus::BadRequest},
        {"empty", "/master", NetBytes{}, standin::StandinStatus::BadRequest},
        {"branch action on master", "/branch", good, standin::StandinStatus::UnknownAction},
    };
    for (const auto& c : cases) {
        NetReader r(std::make_shared<DefaultHeadFormater>());
        ASSERT_TRUE(r.pushNetStream(HttpPost(c.path, c.body), NetworkType::Http, ResponseContentType::Stream))
            << c.name;
        EXPECT_EQ(r.StatusCode(), c.status) << c.name;
    }
}

TEST_F(StandinServerTest, ListensOnLoopbackOnly) {
    standin::ServerOptions o;
    o.host = "0.0.0.0";
    StandinServer wide(o);
    EXPECT_FALSE(wide.Start());
}

} // namespace

namespace {

// The accounts a server issued, kept in a file: a later server with the same file knows them.
class StandinAccountBookTest : public StandinServerTest {
protected:
    void SetUp() override {
        StandinServerTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("tw-book-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        book = (dir / "accounts.json").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        StandinServerTest::TearDown();
    }
    NetBytes PostTo(const StandinServer& s, const std::string& path, const NetBytes& body) {
        httplib::Client cli("127.0.0.1", s.HttpPort());
        cli.set_read_timeout(3, 0);
        auto res = cli.Post(path.c_str(), std::string(body.begin(), body.end()), "application/x-www-form-urlencoded");
        EXPECT_TRUE(res);
        return res ? NetBytes(res->body.begin(), res->body.end()) : NetBytes{};
    }
    int LoginStatus(StandinServer& s, const std::string& pid, const std::string& pwd) {
        const std::string branch = s.HttpBase() + "/branch";
        int status = -1;
        Decode(PostTo(s, "/branch", Request(branchId, branch, 21004, LoginParams(pid, pwd, branch))), 21004, &status);
        return status;
    }
    std::filesystem::path dir;
    std::string book;
};

TEST_F(StandinAccountBookTest, ALaterServerAcceptsOnlyTheIssuedAccountWithItsPassword) {
    std::string pid, pwd;
    {
        standin::ServerOptions o;
        o.accountBook = book;
        StandinServer first(o);
        ASSERT_TRUE(first.Start());
        auto reg = Decode(PostTo(first, "/master", Request(masterId, first.HttpBase() + "/master", 21002,
                                                           RegisterParams())),
                          21002);
        pid = Text(reg, "_passportId");
        pwd = Text(reg, "_password");
        ASSERT_EQ(pwd.size(), 16u);
        EXPECT_EQ(LoginStatus(first, pid, pwd), 0);
        first.Stop();
    }
    // The book holds no password, and only its owner may read it.
    std::ifstream in(book);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(pid), std::string::npos);
    EXPECT_EQ(text.find(pwd), std::string::npos);
    EXPECT_EQ(std::filesystem::status(book).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    standin::ServerOptions o;
    o.accountBook = book;
    StandinServer later(o);
    ASSERT_TRUE(later.Start());
    EXPECT_EQ(later.KnownAccounts(), 1u);
    ActionParam ask;
    ask.Set("Pid", pid);
    auto where = Decode(PostTo(later, "/master", Request(masterId, later.HttpBase() + "/master", 17002, ask)), 17002);
    EXPECT_EQ(Text(where, "ServerIP"), later.HttpBase() + "/branch");
    EXPECT_EQ(LoginStatus(later, pid, pwd), 0);
    // An empty or wrong password (a lost key on the player's side) is refused.
    EXPECT_EQ(LoginStatus(later, pid, ""), standin::StandinStatus::LoginFailed);
    EXPECT_EQ(LoginStatus(later, pid, "0123456789abcdef"), standin::StandinStatus::LoginFailed);
    // A new account gets the next user id.
    auto reg = Decode(PostTo(later, "/master", Request(masterId, later.HttpBase() + "/master", 21002, RegisterParams())),
                      21002);
    const std::string branch = later.HttpBase() + "/branch";
    auto login = Decode(PostTo(later, "/branch",
                               Request(branchId, branch, 21004,
                                       LoginParams(Text(reg, "_passportId"), Text(reg, "_password"), branch))),
                        21004);
    EXPECT_EQ(Text(login, "UserID"), "100002");

    later.ForgetAccounts();
    EXPECT_EQ(LoginStatus(later, pid, pwd), standin::StandinStatus::LoginFailed);
    EXPECT_EQ(Text(Decode(PostTo(later, "/master", Request(masterId, later.HttpBase() + "/master", 17002, ask)), 17002),
                   "ServerIP"),
              "NoRecord");
    later.Stop();
}

TEST_F(StandinAccountBookTest, AnUnreadableBookIsMovedAsideAndTheServerStartsEmpty) {
    std::filesystem::create_directories(dir);
    const std::string deep = R"({"accounts": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text :
         {std::string("not json"), std::string(R"({"accounts": 5})"), std::string(R"({"accounts": [{"passport": 1}]})"),
          deep}) {
        SCOPED_TRACE(text.substr(0, 40));
        std::filesystem::remove(book + ".damaged");
        std::ofstream(book, std::ios::trunc) << text;
        standin::AccountBook b(book);
        EXPECT_EQ(b.Size(), 0u);
        EXPECT_TRUE(std::filesystem::exists(book + ".damaged"));
        EXPECT_FALSE(std::filesystem::exists(book));
    }
}

}  // namespace
