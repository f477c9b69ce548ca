/*
 * Drives a MessageFront and its bus with small receivers that write each call into one shared
 * journal, so a test can compare the exact order of deliveries as a list of strings. The fixture
 * plugs in a recording net client and a reachability switch and gathers error logs, which lets
 * server sends and failing handlers be checked without a network. Tests own their receivers, and
 * several depend on a receiver going away while it is still bound. The last two tests check the
 * message builders and the id table without a bus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/GameConfig.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/IBindable.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/MessageFront.h"
#include "core/bus/ProtocolMessageDefine.h"
#include "core/app/RecordingNetClient.h"
#include "engine/base/Debug.h"

namespace {

// The failure log expected further down prints this id as -504.
constexpr int X = GameMessageDefine::End_Build_House;
constexpr int Y = GameMessageDefine::Start_Build_House;

// A receiver that writes "<name>:<id>" into a shared journal and may run a hook on X.
class Recorder : public IBindable {
public:
    Recorder(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(j) {}
    bool isBindValid() override { return valid; }
    // One static table serves all Recorders. X is registered twice, so a single X calls OnX and
    // then OnXAgain, in the order of registration.
    const MessageHandlerTable& GetMessageHandlers() const override {
        static const MessageHandlerTable table = MessageHandlerTable("BusTest+Recorder")
                                                     .On(X, "Receive_End_Build_House_Message", &Recorder::OnX)
                                                     .On(Y, "Receive_Start_Build_House_Message", &Recorder::OnY)
                                                     .On(X, "Receive_End_Build_House_Again", &Recorder::OnXAgain);
        return table;
    }
    void OnX(Message& m) {
        journal.push_back(name + ":X");
        // The journal entry comes before the hook, so a hook that sends or throws still leaves its
        // own entry first.
        if (onX) onX(m);
    }
    void OnY(Message&) { journal.push_back(name + ":Y"); }
    void OnXAgain(Message&) {
        // Off unless a test asks for it, so that one X normally leaves one entry per binding.
        if (second) journal.push_back(name + ":X2");
    }

    std::string name;
    // Held by reference: the journal must outlive the receiver and is shared by all receivers of a
    // test.
    std::vector<std::string>& journal;
    bool valid = true;
    bool second = false;
    std::function<void(Message&)> onX;
};

// Gives each test a fresh front, net client and journal, while the log listener and the GameConfig
// addresses are global and have to be set up and, for the listener, taken down around it.
class BusTest : public ::testing::Test {
protected:
    void SetUp() override {
        TesselEngine::Debug::SetConsoleEnabled(false);
        // The callback captures this fixture, so TearDown must remove it before the fixture is
        // destroyed; otherwise a later log would write into a dead errors list.
        listener = TesselEngine::Debug::AddLogListener(
            [this](const std::string& c, const std::string&, TesselEngine::LogKind k) {
                if (k == TesselEngine::LogKind::Error) errors.push_back(c);
            });
        // The lambda reads the member at each call, so a test can switch reachability off after
        // setup.
        front.SetReachability([this] { return reachable; });
        net = std::make_shared<RecordingNetClient>();
        front.Bus()->SetNetClient(net);
        // These settings are static and keep their values between tests, so they are assigned
        // again for each one.
        GameConfig::MasterSeverIP = "http://master";
        GameConfig::BranchServerIP = "";
    }
    void TearDown() override {
        TesselEngine::Debug::RemoveLogListener(listener);
        TesselEngine::Debug::SetConsoleEnabled(true);
    }
    std::shared_ptr<Recorder> make(const std::string& name) { return std::make_shared<Recorder>(name, journal); }
    // Expects true even when no receiver takes the id; delivery itself is judged by the journal.
    void send(int id) { EXPECT_TRUE(front.sendMessageToClient(MessageFactory::CreateMessage(id))); }

    MessageFront front;
    std::shared_ptr<RecordingNetClient> net;
    std::vector<std::string> journal;
    std::vector<std::string> errors;
    bool reachable = true;
    int listener = 0;
};

using J = std::vector<std::string>;

// Ids start at 1 and follow the order of binding, while delivery runs the other way: B was bound
// last and is called first for both messages.
TEST_F(BusTest, NewestReceiverHearsFirstAndOnlyItsIds) {
    auto a = make("A"), b = make("B");
    EXPECT_EQ(front.bindToMessage(a), 1);
    EXPECT_EQ(front.bindToMessage(b), 2);
    send(X);
    send(Y);
    send(GameMessageDefine::Close_Skill_View);  // nobody takes it
    EXPECT_EQ(journal, (J{"B:X", "A:X", "B:Y", "A:Y"}));
}

TEST_F(BusTest, BindingMadeInsideAHandlerWaitsForTheNextMessage) {
    auto a = make("A"), late = make("L");
    bool once = true;
    a->onX = [&](Message&) {
        // Without this guard the second X would bind the late receiver once more and send another
        // Y.
        if (!once) return;
        once = false;
        front.bindToMessage(late);
        send(Y);  // sent later inside the same handler: the new receiver hears it
    };
    front.bindToMessage(a);
    send(X);
    // L has no entry for the X during which it was bound, yet it comes before A for Y because it
    // is the newer binding.
    EXPECT_EQ(journal, (J{"A:X", "L:Y", "A:Y"}));
    journal.clear();
    send(X);
    EXPECT_EQ(journal, (J{"L:X", "A:X"}));
}

TEST_F(BusTest, UnbindInsideAHandlerStopsDeliveryAndDropsTheEntry) {
    auto a = make("A"), b = make("B");
    int idA = front.bindToMessage(a);
    front.bindToMessage(b);
    // B is newer and runs first, so A is unbound after the walk has started but before it reaches
    // A.
    b->onX = [&](Message&) { front.unbindToMessage(idA); };
    send(X);
    EXPECT_EQ(journal, (J{"B:X"}));
    // The unbound entry is gone once the send returns, not merely skipped.
    EXPECT_EQ(front.Bus()->liveBindingCount(), 1u);
}

TEST_F(BusTest, UnbindOfUnknownOrRepeatedIdDoesNothing) {
    auto a = make("A");
    int id = front.bindToMessage(a);
    front.unbindToMessage(999);
    front.unbindToMessage(-1);
    send(X);
    front.unbindToMessage(id);
    // The second unbind with the same id must be as harmless as the unknown ids above.
    front.unbindToMessage(id);
    send(X);
    EXPECT_EQ(journal, (J{"A:X"}));
}

// An id names one binding of its bus for good: owners may unbind late, twice, or before the
// bus has given the id, and must never take another owner's binding with them.
TEST_F(BusTest, AnIdIsNeverGivenTwiceSoAStaleOrEarlyUnbindReachesNoOtherBinding) {
    std::set<int> given;
    for (int round = 0; round < 3; ++round) {
        // Every way a binding leaves: unbound while pending, unbound once taken in, receiver gone.
        auto gone = make("G");
        // No message is sent between this bind and its unbind, so the binding is still waiting to
        // be taken into the list.
        const int pending = front.bindToMessage(gone);
        front.unbindToMessage(pending);
        const int takenIn = front.bindToMessage(gone);
        // A send takes waiting bindings in, which makes the next unbind act on a live entry.
        send(Y);
        front.unbindToMessage(takenIn);
        {
            // This receiver dies at the closing brace without being unbound; the next send finds
            // it gone and drops its entry.
            auto brief = make("T");
            given.insert(front.bindToMessage(brief));
        }
        send(Y);
        given.insert(pending);
        given.insert(takenIn);
    }
    // Three rounds with three ids each; a reused id would collapse in the set and give fewer than
    // 9.
    ASSERT_EQ(given.size(), 9u);
    EXPECT_EQ(front.Bus()->liveBindingCount(), 0u);
    journal.clear();

    auto b = make("B");
    const int idB = front.bindToMessage(b);
    // The set is sorted, so rbegin is the largest id handed out so far.
    EXPECT_GT(idB, *given.rbegin());
    for (int id : given) front.unbindToMessage(id);
    // Unbinding an id ahead of time must leave no mark: the next bind receives exactly this id and
    // still has to hear X.
    front.unbindToMessage(idB + 1);  // not given yet
    auto c = make("C");
    EXPECT_EQ(front.bindToMessage(c), idB + 1);
    send(X);
    EXPECT_EQ(journal, (J{"C:X", "B:X"}));
}

// A binding is an entry of its own, not a property of the receiver, so removing the second id
// leaves the first one delivering.
TEST_F(BusTest, DoubleBindGivesTwoIdsAndTwoDeliveries) {
    auto a = make("A");
    int first = front.bindToMessage(a);
    int second = front.bindToMessage(a);
    EXPECT_NE(first, second);
    send(X);
    EXPECT_EQ(journal, (J{"A:X", "A:X"}));
    front.unbindToMessage(second);
    journal.clear();
    send(X);
    EXPECT_EQ(journal, (J{"A:X"}));
}

// isBindValid is asked at delivery time: false skips the receiver for that message only, and the
// entry stays for later ones.
TEST_F(BusTest, InvalidReceiverMissesMessagesButKeepsItsBinding) {
    auto a = make("A");
    front.bindToMessage(a);
    a->valid = false;
    send(X);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(front.Bus()->liveBindingCount(), 1u);
    a->valid = true;
    send(X);
    EXPECT_EQ(journal, (J{"A:X"}));
}

TEST_F(BusTest, DestroyedReceiverIsDroppedSilently) {
    auto a = make("A"), b = make("B");
    front.bindToMessage(a);
    front.bindToMessage(b);
    // Drops the last owner. This ends the receiver because the bus does not keep it alive.
    b.reset();
    send(X);
    EXPECT_EQ(journal, (J{"A:X"}));
    EXPECT_EQ(front.Bus()->liveBindingCount(), 1u);
    EXPECT_TRUE(errors.empty());
}

// A receiver bound by reference has no shared_ptr to watch, so the token stands for its lifetime.
// Killing the token ends the binding although the object itself still exists here.
TEST_F(BusTest, WatchedReceiverIsDroppedOnceItsTokenDies) {
    auto token = std::make_unique<TesselEngine::LifeToken>();
    Recorder a("A", journal);
    front.bindToMessage(a, token->Watch());
    send(X);
    token->Kill();
    send(X);
    EXPECT_EQ(journal, (J{"A:X"}));
    EXPECT_EQ(front.Bus()->liveBindingCount(), 0u);
}

TEST_F(BusTest, FailingHandlerIsLoggedAndDeliveryGoesOn) {
    auto a = make("A"), b = make("B");
    b->second = true;
    b->onX = [](Message&) { throw std::runtime_error("no room"); };
    front.bindToMessage(a);
    front.bindToMessage(b);
    send(X);
    // The throw ends only OnX of B: the second handler of B still runs, and then A.
    EXPECT_EQ(journal, (J{"B:X", "B:X2", "A:X"}));
    ASSERT_EQ(errors.size(), 2u);
    // One failure gives two entries, first the exception type and text, then the handler that
    // failed. The slash and n are two plain characters, not a line break.
    EXPECT_EQ(errors[0], "std::runtime_error/nno room");
    EXPECT_EQ(errors[1], "Class<BusTest+Recorder> Call Method<Receive_End_Build_House_Message> Message Number:-504  Faild");
}

TEST_F(BusTest, NestedSendRunsToItsEndBeforeTheOuterWalkGoesOn) {
    auto a = make("A"), b = make("B"), c = make("C");
    front.bindToMessage(a);
    front.bindToMessage(b);
    front.bindToMessage(c);
    // The nested Y reaches all three receivers, B itself included, before A gets the outer X.
    b->onX = [&](Message&) { send(Y); };
    send(X);
    EXPECT_EQ(journal, (J{"C:X", "B:X", "C:Y", "B:Y", "A:Y", "A:X"}));
}

// The nested walk drops dead entries, below and above the outer walk's place; the outer
// walk must still reach every live entry once.
TEST_F(BusTest, NestedRemovalNeitherRepeatsNorSkips) {
    auto a = make("A"), d1 = make("D1"), b = make("B"), d2 = make("D2"), c = make("C");
    front.bindToMessage(a);
    int idD1 = front.bindToMessage(d1);
    front.bindToMessage(b);
    int idD2 = front.bindToMessage(d2);
    front.bindToMessage(c);
    bool once = true;
    b->onX = [&](Message&) {
        if (!once) return;
        once = false;
        // The walk goes C, D2, B, D1, A, so at this point D2 has been called and D1 has not.
        // Removing both shifts entries on either side of B.
        front.unbindToMessage(idD1);
        front.unbindToMessage(idD2);
        d1.reset();
        // The nested send is what clears out the dead entries while the outer walk is still
        // standing at B.
        send(Y);
    };
    send(X);
    EXPECT_EQ(journal, (J{"C:X", "D2:X", "B:X", "C:Y", "B:Y", "A:Y", "A:X"}));
    EXPECT_EQ(front.Bus()->liveBindingCount(), 3u);
    journal.clear();
    send(X);
    EXPECT_EQ(journal, (J{"C:X", "B:X", "A:X"}));
}

// Handlers get the same Message by reference, so what the newer receiver B writes into arg1 is
// seen by A afterwards.
TEST_F(BusTest, MessageIsSharedByAllHandlersOfOneDispatch) {
    auto a = make("A"), b = make("B");
    b->onX = [](Message& m) { m.arg1 = 7; };
    int seen = 0;
    a->onX = [&](Message& m) { seen = m.arg1; };
    front.bindToMessage(a);
    front.bindToMessage(b);
    send(X);
    EXPECT_EQ(seen, 7);
}

// Follows one request through address choice, sending, remembering and resending. The login and
// the refused send in between must not replace the remembered request.
TEST_F(BusTest, ServerSendPicksTheAddressAndRemembersAllButLoginAndRecord) {
    Message req = MessageFactory::CreateServerMessage(21002, std::string("params"), false);
    EXPECT_TRUE(front.sendMessageToServer(req, NetServerType::MainServer));
    ASSERT_EQ(net->urls.size(), 1u);
    EXPECT_EQ(net->urls[0].url, "http://master");
    ASSERT_EQ(net->sent.size(), 1u);
    EXPECT_EQ(net->sent[0].actionId, 21002);
    EXPECT_FALSE(net->sent[0].showLoading);
    EXPECT_EQ(std::any_cast<std::string>(net->sent[0].actionParam), "params");

    // Branch address unset: the client keeps its address; the login is not remembered.
    EXPECT_TRUE(front.sendMessageToServer(MessageFactory::CreateMessage(ProtocolMessageDefine::BS_Login),
                                          NetServerType::BranchServer));
    EXPECT_EQ(net->urls.size(), 1u);
    // 3 is no known server type: the call returns false and the request is not remembered.
    EXPECT_FALSE(front.sendMessageToServer(MessageFactory::CreateMessage(17002), static_cast<NetServerType>(3)));
    ASSERT_TRUE(front.Bus()->LastSendServerMsg());
    EXPECT_EQ(front.Bus()->LastSendServerMsg()->what, 21002);

    EXPECT_TRUE(front.resendMessageToServer());
    // The three sends are the first request, the login and the resend; the refused 17002 did not
    // reach the client.
    ASSERT_EQ(net->sent.size(), 3u);
    EXPECT_EQ(net->sent[2].actionId, 21002);
    EXPECT_EQ(net->sent[2].serverType, NetServerType::MainServer);
}

TEST_F(BusTest, ResendWithNothingRememberedSendsNothing) {
    // Having nothing to resend counts as success; false is left for cases such as no reachability
    // or a dropped bus.
    EXPECT_TRUE(front.resendMessageToServer());
    EXPECT_TRUE(net->sent.empty());
}

TEST_F(BusTest, NoReachabilityNeitherSendsNorRemembers) {
    reachable = false;
    EXPECT_FALSE(front.sendMessageToServer(MessageFactory::CreateMessage(17002), NetServerType::MainServer));
    EXPECT_FALSE(front.resendMessageToServer());
    EXPECT_TRUE(net->sent.empty());
    EXPECT_FALSE(front.Bus()->LastSendServerMsg());
}

TEST_F(BusTest, ReplyOnTheBusForgetsTheAnsweredRequest) {
    auto a = make("A");
    front.sendMessageToServer(MessageFactory::CreateMessage(17002), NetServerType::MainServer);
    // Only a message with the id of the remembered request clears it, so this reply to 21002
    // leaves 17002 waiting.
    front.sendMessageToClient(MessageFactory::CreateMessage(21002, std::any(std::string("other reply"))));
    EXPECT_TRUE(front.Bus()->LastSendServerMsg());
    front.sendMessageToClient(MessageFactory::CreateMessage(17002, std::any(std::string("reply"))));
    EXPECT_FALSE(front.Bus()->LastSendServerMsg());
    EXPECT_TRUE(front.resendMessageToServer());
    // The resend returned true but added nothing: the one send is the first request.
    EXPECT_EQ(net->sent.size(), 1u);
}

TEST_F(BusTest, ReplyPostedFromInsideSendIsNotRemembered) {
    // The client answers while its send is still running. Storing the request only after that call
    // returned would leave an already answered request remembered.
    net->onSend = [&](const RecordingNetClient::Sent& s) {
        front.sendMessageToClient(MessageFactory::CreateMessage(s.actionId));
    };
    front.sendMessageToServer(MessageFactory::CreateMessage(17002), NetServerType::MainServer);
    EXPECT_FALSE(front.Bus()->LastSendServerMsg());
}

TEST_F(BusTest, ServerCallbackForgetsLogsAndPosts) {
    struct Reply : IBindable {
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override {
            static const MessageHandlerTable t = MessageHandlerTable("Reply").On(17002, "OnReply", &Reply::OnReply);
            return t;
        }
        // any_cast throws if the payload is not a std::string, so got also proves that the type
        // came through unchanged.
        void OnReply(Message& m) { got = std::any_cast<std::string>(m.obj); }
        std::string got;
    };
    auto r = std::make_shared<Reply>();
    front.bindToMessage(r);
    front.sendMessageToServer(MessageFactory::CreateMessage(17002), NetServerType::MainServer);
    front.Bus()->ServerMessageCallBack(17002, std::string("ok"));
    EXPECT_EQ(r->got, "ok");
    EXPECT_FALSE(front.Bus()->LastSendServerMsg());
}

TEST_F(BusTest, DroppedBusIgnoresEverything) {
    auto a = make("A");
    front.bindToMessage(a);
    front.DropBus();
    // 0 means no binding was made, as a live bus counts from 1.
    EXPECT_EQ(front.bindToMessage(a), 0);
    // Posting to a dropped bus still returns true, while resending returns false.
    EXPECT_TRUE(front.sendMessageToClient(MessageFactory::CreateMessage(X)));
    EXPECT_FALSE(front.resendMessageToServer());
    EXPECT_TRUE(journal.empty());
}

// Fields that a builder is not given keep their defaults: 0 for both numbers, no object, and true
// for bvalue.
TEST(MessageFactory, BuildersSetOnlyTheirFields) {
    struct Case {
        Message m;
        int arg1, arg2;
        bool hasObj, bvalue;
    };
    // The rows also pin the overloads: a lone false must land in bvalue, not in arg1 as 0, and a
    // number wrapped in std::any must land in obj, not in arg1 or arg2.
    const Case cases[] = {
        {MessageFactory::CreateMessage(-1), 0, 0, false, true},
        {MessageFactory::CreateMessage(-1, false), 0, 0, false, false},
        {MessageFactory::CreateMessage(-1, std::any(3.5f)), 0, 0, true, true},
        {MessageFactory::CreateMessage(-1, std::any(3.5f), false), 0, 0, true, false},
        {MessageFactory::CreateMessage(-1, 4), 4, 0, false, true},
        {MessageFactory::CreateMessage(-1, 4, false), 4, 0, false, false},
        {MessageFactory::CreateMessage(-1, 4, std::any(1)), 4, 0, true, true},
        {MessageFactory::CreateMessage(-1, 4, 5), 4, 5, false, true},
        {MessageFactory::CreateMessage(-1, 4, 5, false), 4, 5, false, false},
        {MessageFactory::CreateMessage(-1, 4, 5, std::any(1)), 4, 5, true, true},
        {MessageFactory::CreateMessage(-1, 4, 5, false, std::any(1)), 4, 5, true, false},
        {MessageFactory::CreateServerMessage(21004, std::any(1), false), 0, 0, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.m.arg1, c.arg1);
        EXPECT_EQ(c.m.arg2, c.arg2);
        EXPECT_EQ(c.m.obj.has_value(), c.hasObj);
        EXPECT_EQ(c.m.bvalue, c.bvalue);
    }
}

TEST(GameMessageDefine, HundredDistinctNegativeIdsWithNames) {
    auto all = GameMessageDefine::All();
    ASSERT_EQ(all.size(), 100u);
    // A set drops duplicates, so two constants with the same value would bring its size below 100.
    std::set<int> seen(all.begin(), all.end());
    EXPECT_EQ(seen.size(), 100u);
    for (int id : all) {
        // Negative ids cannot collide with positive protocol ids such as 17002.
        EXPECT_LT(id, 0);
        EXPECT_FALSE(GameMessageDefine::Name(id).empty());
    }
    EXPECT_EQ(GameMessageDefine::Name(-554), "Add_One_Ant");
    EXPECT_EQ(GameMessageDefine::Name(-3006), "Update_User_All_Shop_Info_Msg");
    // Ids that are not in the table give an empty name, not an error.
    EXPECT_TRUE(GameMessageDefine::Name(-518).empty());
    EXPECT_TRUE(GameMessageDefine::Name(-1025).empty());
}

} // namespace
