/*
 * Fills a document with nulls, shared objects, enumerations, lists, an array and a queue, and
 * checks that SaveCodec brings it back with the same values and the same sharing. Full builds the
 * document; ExpectSame compares values, while the identity of shared objects is checked in the
 * first test. The queue tests go a step lower: they edit the graph from ToGraph by hand and feed
 * it on, to set heads, tails and sizes directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SaveTestRecords.h"

using NQ::Core::Num::IdleNum;
using SaveTest::Colour;
using SaveTest::Everything;
using SaveTest::Leaf;
using SaveTest::Tab;
using RT = NrbfRecordType;

namespace {

Everything Full() {
    Everything d;
    d.Int = -123456;
    d.Stamp = 1798243200123;
    d.Ratio = 0.15f;
    d.Flag = true;
    d.Text = SharedString("草地 garden");
    d.OtherText = d.Text;
    d.Tint = Colour::Blue;
    d.Tab_ = Tab::None;
    d.Money = std::make_shared<IdleNum>(IdleNum(123, 4) + IdleNum(5));
    d.MoreMoney = d.Money;
    auto shared = std::make_shared<Leaf>();
    shared->Id = 42;
    shared->Label = d.Text;
    shared->Tint = Colour::Green;
    d.One = shared;
    // Nulls in runs of 1, 2..255 and more than 255 between the records.
    d.Leaves.push_back(shared);
    d.Leaves.push_back(nullptr);
    d.Leaves.push_back(std::make_shared<Leaf>());
    for (int i = 0; i < 3; ++i) d.Leaves.push_back(nullptr);
    d.Leaves.push_back(shared);
    // With this run and the leaf after it the list has 308 entries: the shared leaf at 0 and 6,
    // nulls at 1, 3 to 5 and 7 to 306, the blank leaf at 2 and the last one at 307.
    for (int i = 0; i < 300; ++i) d.Leaves.push_back(nullptr);
    d.Leaves.push_back(std::make_shared<Leaf>(Leaf{7, "seven", Colour::Red}));
    d.Ints = {1, -2, 3, 2147483647};
    d.Colours = {Colour::Red, Colour::Blue, Colour::None};
    d.Tabs = {Tab::Main, Tab::Map, Tab::None};
    d.Texts = {"a", SharedString(), d.Text, ""};
    d.Waiting = {5, 6, 7, 8, 9};
    d.Fixed = {10, 20, 30, 40, 50, 60, 70, 80, 100};
    d.LastModifyTime = "12/26/2026 11:00:00";
    d.LastLoadInfoTime = "";
    return d;
}

// Compares members by value and leaves out OtherText, MoreMoney and One, which the caller checks
// by identity against Text, Money and Leaves. Money must be set in both documents, as it is
// dereferenced without a check.
void ExpectSame(const Everything& a, const Everything& b) {
    EXPECT_EQ(a.Int, b.Int);
    EXPECT_EQ(a.Stamp, b.Stamp);
    EXPECT_EQ(a.Ratio, b.Ratio);
    EXPECT_EQ(a.Flag, b.Flag);
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.Tint, b.Tint);
    EXPECT_EQ(a.Tab_, b.Tab_);
    EXPECT_EQ(*a.Money, *b.Money);
    EXPECT_EQ(a.Ints, b.Ints);
    EXPECT_EQ(a.Colours, b.Colours);
    EXPECT_EQ(a.Tabs, b.Tabs);
    EXPECT_EQ(a.Texts, b.Texts);
    EXPECT_EQ(a.Waiting, b.Waiting);
    EXPECT_EQ(a.Fixed, b.Fixed);
    EXPECT_EQ(a.LastModifyTime, b.LastModifyTime);
    EXPECT_EQ(a.LastLoadInfoTime, b.LastLoadInfoTime);
    ASSERT_EQ(a.Leaves.size(), b.Leaves.size());
    for (size_t i = 0; i < a.Leaves.size(); ++i) {
        // Nulls must sit at the same positions; the ASSERT leaves this helper before a null on one
        // side could be dereferenced.
        ASSERT_EQ(a.Leaves[i] == nullptr, b.Leaves[i] == nullptr) << i;
        if (!a.Leaves[i]) continue;
        EXPECT_EQ(a.Leaves[i]->Id, b.Leaves[i]->Id);
        EXPECT_EQ(a.Leaves[i]->Label, b.Leaves[i]->Label);
        EXPECT_EQ(a.Leaves[i]->Tint, b.Leaves[i]->Tint);
    }
}

} // namespace

TEST(SaveRoundTrip, EveryKindOfMemberComesBackWithItsSharing) {
    Everything d = Full();
    auto w = SaveCodec::Write(d);
    ASSERT_TRUE(w.ok()) << w.error;
    auto r = SaveCodec::Read<Everything>(w.bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.warnings.empty());
    const Everything& b = *r.document;
    ExpectSame(d, b);
    EXPECT_TRUE(b.Text.SameObject(b.OtherText));
    EXPECT_TRUE(b.Text.SameObject(b.One->Label));
    EXPECT_TRUE(b.Text.SameObject(b.Texts[2]));
    EXPECT_TRUE(b.Texts[1].IsNull());
    EXPECT_EQ(b.Money, b.MoreMoney);
    EXPECT_EQ(b.One, b.Leaves[0]);
    EXPECT_EQ(b.One, b.Leaves[6]);
    // Written again, the read document gives the same bytes.
    EXPECT_EQ(SaveCodec::Write(b).bytes, w.bytes);
}

TEST(SaveRoundTrip, NullRunsAndNestedValuesUseTheirRecords) {
    auto w = SaveCodec::Write(Full());
    NrbfReadResult r = NrbfReader::Read(w.bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    auto count = [&](RT t) { return std::count(r.records.begin(), r.records.end(), t); };
    // Leaves: 1 null, then 3, then 300, then the 512 - 309 spare slots.
    // ObjectNull: the single null of Leaves, the null of Texts and the blank leaf's null Label.
    EXPECT_EQ(count(RT::ObjectNull), 3);
    // This record covers runs of 2 to 255. The run of three is one and the spare slots are the
    // other; the run of 300 needs the wider count below.
    EXPECT_EQ(count(RT::ObjectNullMultiple256), 2);
    EXPECT_EQ(count(RT::ObjectNullMultiple), 1);
    // Enumeration values and their class names.
    bool nestedTab = false;
    for (const auto& o : r.graph->objects)
        if (o->ClassName() == "MainMenuView+TipType") {
            EXPECT_TRUE(o->nested);
            EXPECT_LT(o->id, 0);
            nestedTab = true;
        }
    // Without this check the loop would also pass when no object had that class name.
    EXPECT_TRUE(nestedTab);
    const NrbfValue* tabs = r.graph->root->Member("Tabs");
    ASSERT_TRUE(tabs && tabs->IsObject());
    EXPECT_EQ(tabs->object->ClassName(),
              "System.Collections.Generic.List`1[[MainMenuView+TipType, " + std::string(SaveLibrary::Game) + "]]");
    // Spare enumeration slots hold value 0.
    const NrbfObject* items = tabs->object->Member("_items")->object;
    // Three tabs take 4 slots. The spare one holds 0, which is no named value of Tab, since None
    // is -1.
    ASSERT_EQ(items->values.size(), 4u);
    EXPECT_EQ(items->values[3].object->Member("value__")->AsInt32(), 0);
}

TEST(SaveRoundTrip, QueueElementsWrapAroundTheEndOfTheArray) {
    Everything d;
    d.Waiting = {5, 6, 7};
    NrbfGraph g = SaveCodec::ToGraph(d);
    // The values of a queue object are the array, head, tail and size, in that order; the edits
    // below go by these positions.
    NrbfObject* queue = const_cast<NrbfObject*>(g.root->Member("Waiting")->object);
    EXPECT_EQ(queue->classInfo->library, SaveLibrary::System);
    EXPECT_EQ(queue->Member("_tail")->AsInt32(), 3);
    // Rotate: capacity 4, head at 2 -> array {7, 0, 5, 6}, tail 1.
    NrbfObject* arr = queue->values[0].object;
    ASSERT_EQ(arr->values.size(), 4u);
    // Reading starts at slot 2 and wraps after slot 3: 5, 6, then 7 from slot 0. The size stays 3
    // and the tail is the next free slot.
    arr->values = {NrbfValue::Int32(7), NrbfValue::Int32(0), NrbfValue::Int32(5), NrbfValue::Int32(6)};
    queue->values[1] = NrbfValue::Int32(2);
    queue->values[2] = NrbfValue::Int32(1);
    auto w = NrbfWriter::Write(g);
    ASSERT_TRUE(w.ok()) << w.error;
    auto r = SaveCodec::Read<Everything>(w.bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.document->Waiting, (std::deque<int>{5, 6, 7}));

    // A full queue writes its tail back at 0.
    d.Waiting = {1, 2, 3, 4};
    NrbfGraph full = SaveCodec::ToGraph(d);
    EXPECT_EQ(full.root->Member("Waiting")->object->Member("_tail")->AsInt32(), 0);
}

TEST(SaveRoundTrip, QueueWithHeadOrSizeOutsideItsArrayFailsTheRead) {
    Everything d;
    d.Waiting = {5, 6, 7};
    // The array has 4 slots, so a head of 4 is just past the end and a size of 5 is one too many;
    // the other two pairs have a negative head or size.
    for (auto [head, size] : {std::pair{4, 1}, std::pair{-1, 1}, std::pair{0, 5}, std::pair{0, -1}}) {
        NrbfGraph g = SaveCodec::ToGraph(d);
        NrbfObject* queue = const_cast<NrbfObject*>(g.root->Member("Waiting")->object);
        queue->values[1] = NrbfValue::Int32(head);
        queue->values[3] = NrbfValue::Int32(size);
        auto r = SaveCodec::FromGraph<Everything>(g);
        EXPECT_FALSE(r.ok()) << head << " " << size;
        EXPECT_NE(r.error.find("Waiting"), std::string::npos) << r.error;
    }
}
