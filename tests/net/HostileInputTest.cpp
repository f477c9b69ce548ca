/*
 * Pushes malformed reply bytes through frame inflation, head parsing and the action decoders; the
 * tests pass when nothing crashes, throws or hangs. Feed runs one input along that path and
 * asserts nothing itself, while the tests supply random bytes, cut replies and extreme counts. The
 * gzip test calls the inflation step directly and checks its refusal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "WireBytes.h"
#include "engine/base/Debug.h"
#include "net/actions/ActionFactory.h"
#include "net/wire/DefaultHeadFormater.h"
#include "net/wire/GzipCodec.h"
#include "net/wire/NetReader.h"

namespace {

// Random, truncated and oversized replies: every path must fail cleanly.
class HostileInput : public ::testing::Test {
protected:
    // Refused inputs log decode errors by the thousand. The switch is static, so TearDown turns
    // the console on again for later tests.
    void SetUp() override { TesselEngine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { TesselEngine::Debug::SetConsoleEnabled(true); }

    static void Feed(const NetBytes& bytes) {
        auto frame = NetReader::InflateSocketFrame(bytes);
        if (!frame) return;
        NetReader r(std::make_shared<DefaultHeadFormater>());
        if (!r.pushNetStream(*frame, NetworkType::Socket, ResponseContentType::Stream)) return;
        for (int id : {17002, 17005, 19801, 19804, 21002, 21004}) {
            // Each action reads from its own reader, so bytes consumed by one decoder are not
            // missing for the next.
            NetReader copy = r;
            copy.SetBuffer(r.Buffer());
            auto a = ActionFactory::Create(id);
            if (a->TryDecodePackage(copy)) {
                (void)a->GetResponseData();
            }
        }
        NetReader walk = r;
        walk.SetBuffer(r.Buffer());
        while (walk.Position() < walk.Buffer().size()) {
            const std::size_t before = walk.Position();
            if (walk.recordBegin()) (void)walk.getInt();
            walk.recordEnd();
            (void)walk.getRecordNumber();
            // A round that consumes nothing would repeat forever on an unreadable tail.
            if (walk.Position() == before) break;
        }
    }
};

TEST_F(HostileInput, RandomBlocks) {
    // The fixed seed makes a failing input come back on the next run.
    std::mt19937 rng(99);
    for (int i = 0; i < 3000; ++i) {
        NetBytes body(rng() % 80);
        for (auto& b : body) b = static_cast<std::uint8_t>(rng());
        Feed(body);
        // Raw bytes seldom get past the head; the same bytes inside a proper block reach the
        // decoders.
        Feed(wire::block(0, 1, "", 21004, "", body));
    }
}

TEST_F(HostileInput, EveryTruncationOfARealReply) {
    NetBytes body;
    for (int i = 0; i < 10; ++i) wire::str(body, "field" + std::to_string(i));
    NetBytes full = wire::block(0, 3, "ok", 21004, "now", body);
    for (std::size_t n = 0; n <= full.size(); ++n) {
        NetBytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        Feed(cut);
        if (n >= 4) {
            // With the total fixed up the head may parse and the body is short.
            auto total = static_cast<std::uint32_t>(n);
            // Writes the total with its low byte first: n = 40 gives 40, 0, 0, 0.
            for (int k = 0; k < 4; ++k) cut[k] = static_cast<std::uint8_t>(total >> (8 * k));
            Feed(cut);
        }
    }
}

TEST_F(HostileInput, HugeCountsEverywhere) {
    // The smallest int is spelled as a subtraction because the literal 0x80000000 is unsigned and
    // would break the list's single type.
    for (std::int32_t count : {0x7FFFFFFF, -1, -0x7FFFFFFF - 1, 0x10000000}) {
        NetBytes head;
        wire::i32(head, 0);
        wire::i32(head, 0);
        wire::i32(head, 1);
        wire::i32(head, count); // description count
        wire::i32(head, 21004);
        wire::i32(head, 0);
        // Six integers make 24 bytes, so patching the lowest byte of the total is enough.
        head[0] = static_cast<std::uint8_t>(head.size());
        Feed(head);
        NetBytes body;
        for (int i = 0; i < 12; ++i) wire::i32(body, count);
        Feed(wire::block(0, 1, "", 21004, "", body));
    }
}

TEST_F(HostileInput, GzipBombIsRefused) {
    // One byte past the limit tests the refusal right at its edge.
    NetBytes zeros(GzipCodec::MaxInflatedBytes() + 1, 0);
    NetBytes bomb = GzipCodec::Compress(zeros);
    EXPECT_LT(bomb.size(), 100000u);
    EXPECT_EQ(NetReader::InflateSocketFrame(bomb), std::nullopt);
}

} // namespace
