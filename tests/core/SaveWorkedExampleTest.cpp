/*
 * Holds one store in two forms, as hand-assembled bytes and as a UserResInfo, and checks that
 * writing the record gives those bytes and that reading them gives the record. Because the
 * comparison is exact, a change in member order, object ids, list capacity or record choice shows
 * up here.
 */
#include <gtest/gtest.h>

#include "NrbfTestBytes.h"
#include "core/num/IdleNumSave.h"
#include "core/save/SaveCodec.h"
#include "data/records/UserResInfo.h"

using Nq::Game::Data::UserResInfo;
using NQ::Core::Num::BaseNum;
using NQ::Core::Num::IdleNum;

namespace {

const std::string kListOfBaseNum = "System.Collections.Generic.List`1[[NQ.Core.Num.BaseNum, " +
                                   std::string(SaveLibrary::Game) + "]]";

// The currencies store with 12 345 gold, 50 diamonds and 3 medals, byte by byte.
std::vector<uint8_t> WorkedExample(std::string_view modified) {
    TestBytes t;
    t.Header().Library(2, SaveLibrary::Game);
    t.U8(5).I32(1).Str("Nq.Game.Data.UserResInfo").I32(6);
    for (auto n : {"Gold", "Diamond", "MedalNum", "LastModifyTime", "LastLoadInfoTime", "UserBaseInfo+disposedValue"})
        t.Str(n);
    t.U8s({4, 0, 0, 1, 1, 0}).Str("NQ.Core.Num.IdleNum").I32(2).U8(8).U8(8).U8(1).I32(2);
    // The root's values in the order of the six names: Gold as a reference to object 3, 50
    // diamonds, 3 medals, the two time texts as objects 4 and 5, and 0 for the disposed flag.
    t.Ref(3).I32(50).I32(3).String(4, modified).String(5, "").U8(0);
    t.U8(5).I32(3).Str("NQ.Core.Num.IdleNum").I32(1).Str("NumList").U8(3).Str(kListOfBaseNum).I32(2).Ref(6);
    t.U8(4).I32(6).Str(kListOfBaseNum).I32(3).Str("_items").Str("_size").Str("_version");
    t.U8s({4, 0, 0}).Str("NQ.Core.Num.BaseNum[]").I32(2).U8(8).U8(8);
    // The list points to array 7 and holds 2 entries, while the array below has 4 slots.
    t.Ref(7).I32(2).I32(2);
    t.U8(7).I32(7).U8(0).I32(1).I32(4).U8(4).Str("NQ.Core.Num.BaseNum").I32(2);
    t.U8(5).I32(-8).Str("NQ.Core.Num.BaseNum").I32(2).Str("value").Str("type").U8s({0, 0, 8, 8}).I32(2);
    t.I32(12).I32(1);
    // The first entry, -8, carries the class description; the entries from here on name -8 and
    // bring just their values. 345 with type 0 is the second entry, and the last two are spare
    // slots filled with zeros.
    t.U8(1).I32(-9).I32(-8).I32(345).I32(0);
    t.U8(1).I32(-10).I32(-8).I32(0).I32(0);
    t.U8(1).I32(-11).I32(-8).I32(0).I32(0);
    t.End();
    return t.b;
}

UserResInfo WorkedRecord(const std::string& modified) {
    UserResInfo r;
    r.Gold = std::make_shared<IdleNum>();
    // Parts run from the largest down, in steps of a thousand: 12 * 1000 + 345 = 12345.
    r.Gold->NumList = {BaseNum(12, 1), BaseNum(345, 0)};
    r.Diamond = 50;
    r.MedalNum = 3;
    r.LastModifyTime = SharedString(modified);
    r.LastLoadInfoTime = SharedString("");
    return r;
}

} // namespace

TEST(SaveWorkedExample, WritesTheCurrenciesStoreByteForByte) {
    NrbfWriteResult w = SaveCodec::Write(WorkedRecord("12/26/2026 10:14:56"));
    ASSERT_TRUE(w.ok()) << w.error;
    EXPECT_EQ(w.bytes, WorkedExample("12/26/2026 10:14:56"));
}

TEST(SaveWorkedExample, ReadsTheCurrenciesStoreAndWritesItBackUnchanged) {
    auto bytes = WorkedExample("12/26/2026 10:14:56");
    auto r = SaveCodec::Read<UserResInfo>(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.warnings.empty());
    const UserResInfo& d = *r.document;
    ASSERT_TRUE(d.Gold);
    EXPECT_EQ(d.Gold->NumList, (std::vector<BaseNum>{BaseNum(12, 1), BaseNum(345, 0)}));
    EXPECT_EQ(*d.Gold, IdleNum(12345));
    EXPECT_EQ(d.Diamond, 50);
    EXPECT_EQ(d.MedalNum, 3);
    EXPECT_EQ(d.LastModifyTime, "12/26/2026 10:14:56");
    EXPECT_EQ(d.LastLoadInfoTime, "");
    EXPECT_FALSE(d.LastLoadInfoTime.IsNull());
    EXPECT_FALSE(d.IsDisposed());

    NrbfWriteResult again = SaveCodec::Write(d);
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.bytes, bytes);
}

TEST(SaveWorkedExample, MemberOrderPutsTheBaseMembersLast) {
    std::vector<std::string> names;
    for (const auto& m : UserResInfo::SaveClassInfo().Members()) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Gold", "Diamond", "MedalNum", "LastModifyTime", "LastLoadInfoTime",
                                               "UserBaseInfo+disposedValue"}));
}
