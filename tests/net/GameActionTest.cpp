/*
 * Checks both directions of the network actions without a server: parameter bags, creation by id,
 * building a request into a writer, and decoding hand-built reply bytes. Replies are framed by
 * wire::block, loaded into a NetReader by readerFor, then taken through TryDecodePackage,
 * GetResponseData and OnCallback. The reply sink is static, so SinkFixture installs it before each
 * of its tests and removes it afterwards. Failures are read from return values and from the log,
 * which LogLines records while it is in scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "WireBytes.h"
#include "core/bus/Message.h"
#include "engine/base/Debug.h"
#include "net/actions/ActionFactory.h"
#include "net/actions/ActionParam.h"
#include "net/wire/DefaultHeadFormater.h"
#include "net/actions/GameAction.h"

namespace {

using TesselEngine::Debug;

// Records log messages while the object lives. The listener captures this, so the destructor has
// to unregister it, or a later log line would be pushed into a destroyed vector.
class LogLines {
public:
    LogLines() {
        _h = Debug::AddLogListener([this](const std::string& m, const std::string&, TesselEngine::LogKind) {
            lines.push_back(m);
        });
    }
    ~LogLines() { Debug::RemoveLogListener(_h); }
    bool Any(const std::string& prefix) const {
        for (const auto& l : lines) {
            // With position 0, rfind can match only at the start of the line; text found further
            // in does not count.
            if (l.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    int _h;
};

// Collects what the actions post for the bus.
class SinkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameAction::SetReplySink([this](Message m) {
            posted.push_back(std::move(m));
            return true;
        });
    }
    // The sink captures this fixture and must be gone before the fixture is destroyed.
    void TearDown() override { GameAction::SetReplySink(nullptr); }
    std::vector<Message> posted;
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value: a refused block
// fails the test, but the reader is still returned.
NetReader readerFor(int actionId, const NetBytes& body) {
    NetReader r(std::make_shared<DefaultHeadFormater>());
    EXPECT_TRUE(r.pushNetStream(wire::block(0, 1, "", actionId, "", body), NetworkType::Http,
                                ResponseContentType::Stream));
    return r;
}

TEST(ActionParam, NamesIgnoreCaseAndKeepOrder) {
    ActionParam p;
    p.Set("MobileType", 1);
    p.Set("Pid", "x");
    // Replaces the 1 stored under "MobileType", so two entries remain and the first keeps its
    // original spelling and place.
    p.Set("mobiletype", 2);
    EXPECT_EQ(p.Get<int>("mobileType"), 2);
    auto entries = p.ToArray();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "MobileType");
    EXPECT_FALSE(p["absent"].has_value());
    // An absent name reads as nullopt through an optional type, but throws when a plain int is
    // asked for.
    EXPECT_EQ(p.Get<std::optional<std::string>>("absent"), std::nullopt);
    EXPECT_THROW(p.Get<int>("absent"), ActionParam::ParamError);
    EXPECT_THROW(p.Get<int>("Pid"), ActionParam::ParamError);
    int visited = 0;
    // Returning false ends the walk: the first visit makes visited 1, 1 < 1 is false, and the
    // second entry is not reached.
    p.Foreach([&](const std::string&, const std::any&) { return ++visited < 1; });
    EXPECT_EQ(visited, 1);
}

TEST(ActionParam, SingleValueBagHasNoNames) {
    ActionParam p(std::any(5));
    EXPECT_TRUE(p.HasValue());
    EXPECT_EQ(p.GetValue<int>(), 5);
    // A bag built from one value ignores named entries: the name cannot be read back and the array
    // stays empty.
    p.Set("a", 1);
    EXPECT_FALSE(p["a"].has_value());
    EXPECT_TRUE(p.ToArray().empty());
}

TEST(ActionFactory, CreatesFreshObjectsAndLooksUpOnce) {
    LogLines log;
    auto a = ActionFactory::Create(21004);
    // Taken after the first Create, so the comparison holds even if an earlier test already looked
    // this id up.
    const int lookups = ActionFactory::LookupCount();
    auto b = ActionFactory::Create(21004);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(ActionFactory::LookupCount(), lookups);
    EXPECT_EQ(a->ActionId(), 21004);
    for (int id : {17002, 17005, 19801, 19804, 21002}) {
        auto act = ActionFactory::Create(id);
        ASSERT_TRUE(act) << id;
        EXPECT_EQ(act->Head.ActionId, id);
    }
    EXPECT_EQ(ActionFactory::Create(1), nullptr);
    EXPECT_EQ(ActionFactory::Create(0), nullptr);
    // The id must be held as an int; text is not parsed into a number.
    EXPECT_EQ(ActionFactory::Create(std::any(std::string("21004"))), nullptr);
    EXPECT_TRUE(ActionFactory::Create(std::any(17002)));
    EXPECT_TRUE(log.lines.empty());
}

TEST(GameAction, RequestThatCannotBeBuiltIsNotSentAndLeavesTheWriterClean) {
    // Send(7101, ...) writes through this same writer, so its UserData shows whether a failed
    // build left anything behind.
    NetWriter& w = NetWriter::GetNetWriter(7101);
    w.SetUrl("http://x");
    const std::string before = w.UserData();
    LogLines log;
    ActionParam p; // MobileType missing
    p.Set("GameType", 1);
    auto bytes = ActionFactory::Create(21002)->Send(7101, p);
    EXPECT_FALSE(bytes.has_value());
    EXPECT_EQ(w.UserData(), before);
    EXPECT_TRUE(log.Any("Action 21002 build request error:"));
    ActionParam wrongType;
    wrongType.Set("Pid", 5);
    EXPECT_FALSE(ActionFactory::Create(17002)->Send(7101, wrongType).has_value());
    ActionParam absentText; // an absent text is simply not written
    auto ok = ActionFactory::Create(17002)->Send(7101, absentText);
    ASSERT_TRUE(ok);
    // Two builds failed before this one, yet only the action id was added to the starting text.
    EXPECT_EQ(w.UserData(), before + "&actionId=17002");
}

TEST_F(SinkFixture, EmptyReplyOfAnEventStillPostsTheMessage) {
    auto a = ActionFactory::Create(19804);
    // The body has no bytes at all; decoding must still succeed and give an empty result object,
    // not a null one.
    NetReader r = readerFor(19804, {});
    ASSERT_TRUE(a->TryDecodePackage(r));
    a->OnCallback(a->GetResponseData());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].what, 19804);
    EXPECT_EQ(posted[0].arg1, 0);
    EXPECT_EQ(posted[0].arg2, 0);
    EXPECT_TRUE(posted[0].bvalue);
    auto result = std::any_cast<std::shared_ptr<ActionResult>>(posted[0].obj);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ToArray().empty());
}

TEST_F(SinkFixture, ListenersRunBeforeTheBusAndTheirErrorStopsIt) {
    auto a = ActionFactory::Create(17002);
    int heard = 0;
    a->AddCallback([&](int id, const std::shared_ptr<ActionResult>&) {
        EXPECT_EQ(id, 17002);
        // In the first OnCallback both numbers are 0; in the second both are 1, because the
        // earlier message is posted and the current one is not yet.
        EXPECT_EQ(posted.size(), static_cast<std::size_t>(heard)) << "before the bus";
        ++heard;
    });
    a->OnCallback(nullptr);
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_FALSE(posted[0].obj.has_value()) << "a missing result is posted as none";

    LogLines log;
    a->AddCallback([](int, const std::shared_ptr<ActionResult>&) { throw std::runtime_error("boom"); });
    // The exception must not escape OnCallback. It ends as a log line and the message is withheld,
    // so the count stays at 1.
    a->OnCallback(nullptr);
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_TRUE(log.Any("Action 17002 callback process error:boom"));
}

TEST(GameAction, DecodesReplyFieldsInOrder) {
    // The values carry no names, so their order alone decides which result field each one fills.
    NetBytes body;
    wire::str(body, "P1");
    wire::str(body, "secret");
    wire::str(body, "127.0.0.1:5");
    wire::i32(body, 9);
    auto a = ActionFactory::Create(21002);
    NetReader r = readerFor(21002, body);
    ASSERT_TRUE(a->TryDecodePackage(r));
    auto res = a->GetResponseData();
    EXPECT_EQ(res->Get<std::optional<std::string>>("_passportId"), "P1");
    EXPECT_EQ(res->Get<std::optional<std::string>>("_password"), "secret");
    EXPECT_EQ(res->Get<std::optional<std::string>>("_serverIP"), "127.0.0.1:5");
    EXPECT_EQ(res->Get<int>("_sortId"), 9);
}

TEST(GameAction, NegativeCountFailsTheDecodeWithItsLine) {
    NetBytes body;
    // A count of -3 must surface as a false return and a log line, not as an exception in the
    // caller.
    wire::i32(body, -3);
    LogLines log;
    auto a = ActionFactory::Create(17002);
    NetReader r = readerFor(17002, body);
    EXPECT_FALSE(a->TryDecodePackage(r));
    EXPECT_TRUE(log.Any("Action 17002 decode package error:"));
}

} // namespace
