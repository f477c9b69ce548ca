/*
 * Checks how NetWriter collects the fields of a request as text, signs and escapes it, and frames
 * it for HTTP or a socket. GetNetWriter hands out one writer per server id, which keeps its
 * address and message counter between calls, so a test needs ids of its own to expect fixed
 * numbers. A request is written field by field, can be read with PostData more than once, and ends
 * with resetData, which starts the next one under the next number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Debug.h"
#include "net/wire/NetWriter.h"

namespace {

std::string text(const NetBytes& b, std::size_t from = 0) { return std::string(b.begin() + from, b.end()); }

// Needs at least four bytes. The cast keeps the top byte from being shifted into the sign bit of
// an int.
std::uint32_t le32(const NetBytes& b) {
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// Each test takes its own server ids: writers live for the whole run.
NetWriter& freshWriter(int id, const std::string& url) {
    NetWriter& w = NetWriter::GetNetWriter(id);
    w.SetUrl(url, NetServerType::MainServer);
    return w;
}

TEST(NetWriter, NewWriterHasBeenResetOnce) {
    // Creating the writer already starts request 1, so MsgId, the number for the next reset, is 2.
    NetWriter& w = NetWriter::GetNetWriter(7001);
    EXPECT_EQ(w.UserData(), "MsgId=1&Sid=&Uid=0&St=");
    EXPECT_EQ(w.MsgId(), 2);
    EXPECT_EQ(&w, &NetWriter::GetNetWriter(7001));
}

// The digest is taken over the text before the outer escaping, then text and sign are escaped
// together. The space in "a b" therefore changes twice: "a+b" in UserData, "a%2bb" in the body.
TEST(NetWriter, WorkedExampleOverHttpByteForByte) {
    NetWriter& w = freshWriter(7002, "http://127.0.0.1:1/master");
    w.resetData(); // second request
    w.resetData(); // third request
    w.writeInt32("actionId", 17002);
    w.writeString("Pid", "a b");
    EXPECT_EQ(w.UserData(), "MsgId=3&Sid=&Uid=0&St=&actionId=17002&Pid=a+b");
    const std::string sign = "b078552a4f5f9285081fcac9dd620856";
    EXPECT_EQ(NetWriter::getMd5String(w.UserData()), sign);
    NetBytes body = w.PostData();
    EXPECT_EQ(text(body), "d=MsgId%3d3%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d17002%26Pid%3da%2bb%26sign%3d" + sign);
    EXPECT_EQ(w.PostData(), body) << "posting twice without a reset gives the same bytes";
}

TEST(NetWriter, WorkedExampleOverSocketHasPrefixAndLength) {
    NetWriter& w = freshWriter(7003, "127.0.0.1:9000");
    w.resetData();
    w.resetData();
    w.writeInt32("actionId", 17002);
    w.writeString("Pid", "a b");
    NetBytes frame = w.PostData();
    const std::string expected =
        "?d=MsgId%3d3%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d17002%26Pid%3da%2bb%26sign%3d"
        "b078552a4f5f9285081fcac9dd620856";
    ASSERT_GE(frame.size(), 4u);
    // The length covers the text after it, not its own four bytes.
    EXPECT_EQ(le32(frame), expected.size());
    EXPECT_EQ(text(frame, 4), expected);
}

TEST(NetWriter, EscapeTable) {
    // Every byte value: space is "+", letters, digits and - . _ ~ ( ) * stay, the rest is %xx.
    const std::string keep = "-._~()*";
    for (int b = 0; b < 256; ++b) {
        // Built by count, so byte 0 is a one-character string too and is expected as %00.
        std::string in(1, static_cast<char>(b));
        std::string out = NetWriter::url_encode(in);
        bool alnum = (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
        if (b == ' ') {
            EXPECT_EQ(out, "+");
        } else if (alnum || keep.find(static_cast<char>(b)) != std::string::npos) {
            EXPECT_EQ(out, in) << b;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", b);
            EXPECT_EQ(out, hex) << b;
        }
    }
    EXPECT_EQ(NetWriter::url_encode("&=%+"), "%26%3d%25%2b");
    EXPECT_EQ(NetWriter::url_encode(""), "");
    EXPECT_EQ(NetWriter::url_encode("\xe4\xb8\xad"), "%e4%b8%ad") << "UTF-8 bytes one by one";
}

// A missing value leaves out the whole field, while an empty one still writes "&B=". The & in
// "K&y" goes in as it stands and looks like a separator, so callers must pass plain keys.
TEST(NetWriter, StringValuesNullEmptyAndHostile) {
    NetWriter& w = freshWriter(7004, "http://x");
    const std::string base = w.UserData();
    w.writeString("A", std::nullopt);
    EXPECT_EQ(w.UserData(), base);
    w.writeString("B", "");
    w.writeString("C", "x&y=z%+");
    w.writeInt32("D", -42);
    w.writeString("K&y", "v");
    EXPECT_EQ(w.UserData(), base + "&B=&C=x%26y%3dz%25%2b&D=-42&K&y=v") << "keys are never escaped";
}

TEST(NetWriter, MessageNumbersCountPerServer) {
    NetWriter& a = freshWriter(7005, "http://a");
    NetWriter& b = freshWriter(7006, "http://b");
    // rfind with position 0 tests only the start of the text.
    EXPECT_EQ(a.UserData().rfind("MsgId=1&", 0), 0u);
    a.resetData();
    EXPECT_EQ(a.UserData().rfind("MsgId=2&", 0), 0u);
    EXPECT_EQ(b.UserData().rfind("MsgId=1&", 0), 0u);
    a.resetData();
    b.resetData();
    EXPECT_EQ(a.UserData().rfind("MsgId=3&", 0), 0u);
    EXPECT_EQ(b.UserData().rfind("MsgId=2&", 0), 0u);
}

TEST(NetWriter, SocketOrHttpByAddress) {
    struct Case {
        const char* url;
        bool socket;
    } cases[] = {{"http://127.0.0.1:80/x", false}, {"127.0.0.1:9000", true}, {"HTTP://host/x", true},
                 {"", true}, {"https://h", false}};
    NetWriter& w = NetWriter::GetNetWriter(7007);
    EXPECT_TRUE(w.IsSocket()) << "never set";
    for (const auto& c : cases) {
        w.SetUrl(c.url);
        EXPECT_EQ(w.IsSocket(), c.socket) << c.url;
    }
}

// This form has no "d=" and no escaping, but keeps the sign and, for a socket address, the length
// in front.
TEST(NetWriter, JsonFormIsPlainSignedTextAndMasksThePasswordInTheLog) {
    std::vector<std::string> lines;
    int h = TesselEngine::Debug::AddLogListener(
        [&](const std::string& m, const std::string&, TesselEngine::LogKind) { lines.push_back(m); });
    NetWriter& w = NetWriter::GetNetWriter(7008);
    w.SetUrl("127.0.0.1:1", ResponseContentType::Json, false);
    w.writeString("Pwd", "secret");
    const std::string plain = w.UserData();
    NetBytes frame = w.PostData();
    w.SetUrl("127.0.0.1:1"); // back to the game's form
    TesselEngine::Debug::RemoveLogListener(h);
    const std::string expected = plain + "&sign=" + NetWriter::getMd5String(plain);
    EXPECT_EQ(le32(frame), expected.size());
    EXPECT_EQ(text(frame, 4), expected);
    // Without a "request param:" line the search for the password would pass on an empty log.
    bool logged = false;
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("secret"), std::string::npos) << l;
        logged = logged || l.rfind("request param:", 0) == 0;
    }
    EXPECT_TRUE(logged);
}

TEST(NetWriter, MaskCredentials) {
    EXPECT_EQ(NetWriter::MaskCredentials("MsgId=1&Pid=p&Pwd=s3&pwd=x&Password=y&X=1"),
              "MsgId=1&Pid=p&Pwd=***&pwd=***&Password=***&X=1");
}

TEST(NetWriter, RawFormNeedsHeadAndBody) {
    NetWriter& w = freshWriter(7009, "http://raw");
    EXPECT_TRUE(w.GetDataBuffer().empty());
    const std::uint8_t head[] = {9, 8};
    const std::uint8_t body[] = {1};
    w.SetHeadBuffer(head);
    EXPECT_TRUE(w.GetDataBuffer().empty()) << "no body yet";
    w.SetBodyData(std::span<const std::uint8_t>(body));
    // The leading 2 is the head's length alone; the body byte follows uncounted.
    EXPECT_EQ(w.PostData(), (NetBytes{2, 0, 0, 0, 9, 8, 1}));
    w.resetData();
    EXPECT_EQ(text(w.PostData()).rfind("d=", 0), 0u) << "a reset drops the raw form";
}

} // namespace

namespace {

// resetData writes the current number and then steps it, so INT_MAX is still used, and the next is
// 1 because adding to it would overflow.
TEST(NetWriter, CounterWrapsToOneInsteadOfOverflowing) {
    NetWriter& w = NetWriter::GetNetWriter(7010);
    w.SetCounter(INT_MAX);
    w.resetData();
    EXPECT_EQ(w.UserData().rfind("MsgId=2147483647&", 0), 0u);
    EXPECT_EQ(w.MsgId(), 1);
    w.resetData();
    EXPECT_EQ(w.UserData().rfind("MsgId=1&", 0), 0u);
}

TEST(NetWriter, ConcurrentUseGivesOneWriterAndWholeRequests) {
    std::vector<NetWriter*> seen(8);
    std::vector<std::thread> threads;
    std::mutex textsLock;
    std::vector<std::string> texts;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            NetWriter& w = NetWriter::GetNetWriter(7011);
            // Each thread fills its own element, so this needs no lock.
            seen[t] = &w;
            for (int i = 0; i < 50; ++i) {
                // Held from the first field to the reset, so that no other thread adds fields or
                // takes the number in between.
                auto guard = w.Lock();
                w.writeInt32("actionId", 19801);
                w.writeString("EventId", "t" + std::to_string(t));
                std::string text = w.UserData();
                w.resetData();
                std::lock_guard g(textsLock);
                texts.push_back(text);
            }
        });
    }
    for (auto& th : threads) th.join();
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
    std::set<std::string> numbers;
    for (const auto& text : texts) {
        std::size_t amp = text.find('&');
        numbers.insert(text.substr(0, amp));
        // Three separators come from the reset text and one each from actionId and EventId: 3 + 1
        // + 1 = 5. Another count would mean mixed requests.
        EXPECT_EQ(std::count(text.begin(), text.end(), '&'), 5) << text;
    }
    EXPECT_EQ(numbers.size(), texts.size()) << "every request got its own number";
}

} // namespace
