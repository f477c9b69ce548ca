/*
 * Writes small documents through SaveCodec, reads the bytes back with NrbfReader or SaveCodec, and
 * checks the edges of the format: shared objects, null runs, empty lists, library records and
 * rewriting a file with less data. Several tests look at both the sequence of record types and the
 * object graph under root, because a wrong record choice can still read back to the right values.
 * The first test goes on through SaveFile to a real file in the temporary directory. Player brings
 * in an enumeration from a second library.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SaveTestRecords.h"
#include "core/save/SaveFile.h"
#include "data/records/UserResInfo.h"

using Nq::Game::Data::UserResInfo;
using NQ::Core::Num::IdleNum;
using SaveTest::Everything;
using SaveTest::Leaf;
using RT = NrbfRecordType;

namespace SaveTest {
enum class Lang : int { Chinese = 6, English = 10 };
} // namespace SaveTest
// An explicit specialization has to stand outside SaveTest and ahead of Player, whose field table
// uses Lang. That is why the namespace is closed before it and opened again below.
template <>
struct SaveEnum<SaveTest::Lang> {
    static constexpr std::string_view Name = "TesselEngine.SystemLanguage";
    static constexpr std::string_view Library = SaveLibrary::Engine;
};
namespace SaveTest {
struct Player : Nq::Game::Data::UserBaseInfo {
    std::shared_ptr<NQ::Core::Num::IdleNum> Cash;
    Lang Language = Lang::English;
    std::deque<int> Line;
    static const SaveClass<Player>& SaveClassInfo() {
        static const SaveClass<Player> d = SaveClass<Player>("Nq.Game.Data.Player", SaveLibrary::Game)
                                               .Field("Cash", &Player::Cash)
                                               .Field("Language", &Player::Language)
                                               .Field("Line", &Player::Line)
                                               .Base(UserBaseInfo::SaveClassInfo());
        return d;
    }
};
} // namespace SaveTest

namespace {

std::shared_ptr<Leaf> MakeLeaf(int id) {
    auto l = std::make_shared<Leaf>();
    l->Id = id;
    return l;
}

NrbfReadResult ReadBack(const std::vector<uint8_t>& bytes) {
    // A failed parse is reported with EXPECT, since the ASSERT macros return without a value and
    // cannot be used in a function that returns a result.
    NrbfReadResult r = NrbfReader::Read(bytes);
    EXPECT_TRUE(r.ok()) << r.error;
    return r;
}

// The array object that a list member of the root refers to.
const NrbfObject* ListItems(const NrbfGraph& g, const char* member) {
    // Gives null when the member is absent, is not an object, or has no array behind _items, so a
    // caller can assert on the result. The pointer leads into the graph, which must outlive it.
    const NrbfValue* list = g.root->Member(member);
    if (!list || !list->IsObject()) return nullptr;
    const NrbfValue* items = list->object->Member("_items");
    return items && items->IsObject() ? items->object : nullptr;
}

size_t Count(const std::vector<RT>& records, RT t) { return static_cast<size_t>(std::count(records.begin(), records.end(), t)); }

} // namespace

TEST(SaveEdgeCases, AStoreWrittenAgainWithFewerEntriesReadsBackShorterWithNothingLeftOver) {
    auto dir = std::filesystem::temp_directory_path() / "tw_save_edge";
    std::filesystem::remove_all(dir);
    auto path = dir / "UserData" / "Everything.bytes";
    Everything doc;
    for (int i = 0; i < 6; ++i) doc.Leaves.push_back(MakeLeaf(i));
    auto first = SaveCodec::Write(doc);
    ASSERT_TRUE(SaveFile::Write(path, first.bytes));
    doc.Leaves.resize(2);
    auto second = SaveCodec::Write(doc);
    // Guards the premise: unless the second stream is shorter, old bytes beyond its end could not
    // show up on disk.
    ASSERT_LT(second.bytes.size(), first.bytes.size());
    ASSERT_TRUE(SaveFile::Write(path, second.bytes));

    std::vector<uint8_t> onDisk;
    ASSERT_TRUE(SaveFile::Read(path, onDisk));
    EXPECT_EQ(onDisk, second.bytes);
    EXPECT_EQ(onDisk.back(), static_cast<uint8_t>(RT::MessageEnd));
    EXPECT_FALSE(std::filesystem::exists(SaveFile::TempPath(path)));
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        EXPECT_EQ(entry.path().filename(), "Everything.bytes") << "left over: " << entry.path();
    auto back = SaveCodec::Read<Everything>(onDisk);
    ASSERT_TRUE(back.ok()) << back.error;
    ASSERT_EQ(back.document->Leaves.size(), 2u);
    EXPECT_EQ(back.document->Leaves[1]->Id, 1);
    std::filesystem::remove_all(dir);
}

TEST(SaveEdgeCases, OneTextObjectInBothTimeFieldsIsWrittenOnceThenReferenced) {
    UserResInfo doc;
    doc.LastModifyTime = SharedString("12/26/2026 10:00:00");
    // Copying a SharedString keeps the same text object, which is what makes the second field a
    // reference. Constructing it again from the same characters, as further down, makes a separate
    // object.
    doc.LastLoadInfoTime = doc.LastModifyTime;
    auto w = SaveCodec::Write(doc);
    auto r = ReadBack(w.bytes);
    const NrbfValue* a = r.graph->root->Member("LastModifyTime");
    const NrbfValue* b = r.graph->root->Member("LastLoadInfoTime");
    ASSERT_TRUE(a && b && a->IsObject() && b->IsObject());
    EXPECT_TRUE(a->inPlace);
    EXPECT_FALSE(b->inPlace); // a MemberReference
    EXPECT_EQ(a->object, b->object);
    EXPECT_EQ(Count(r.records, RT::BinaryObjectString), 1u);

    auto doc2 = SaveCodec::FromGraph<UserResInfo>(*r.graph);
    ASSERT_TRUE(doc2.ok());
    EXPECT_TRUE(doc2.document->LastModifyTime.SameObject(doc2.document->LastLoadInfoTime));

    // Equal texts that are distinct objects stay distinct.
    doc.LastLoadInfoTime = SharedString("12/26/2026 10:00:00");
    auto r2 = ReadBack(SaveCodec::Write(doc).bytes);
    EXPECT_EQ(Count(r2.records, RT::BinaryObjectString), 2u);
}

TEST(SaveEdgeCases, OneIdleNumInTwoMembersIsWrittenOnceAndReadBackAsOneObject) {
    Everything doc;
    doc.Money = std::make_shared<IdleNum>(IdleNum(7, 2));
    doc.MoreMoney = doc.Money;
    auto w = SaveCodec::Write(doc);
    auto r = ReadBack(w.bytes);
    int idleNums = 0;
    for (const auto& o : r.graph->objects) idleNums += o->ClassName() == "NQ.Core.Num.IdleNum";
    EXPECT_EQ(idleNums, 1);
    auto back = SaveCodec::Read<Everything>(w.bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.document->Money, back.document->MoreMoney);
    EXPECT_EQ(*back.document->Money, IdleNum(7, 2));
}

TEST(SaveEdgeCases, TrailingEmptyRecordSlotsEndTheArrayWithOneNullRun) {
    // 9 rooms: capacity 16, so 7 empty slots; 17 rooms: 15; 129: 127.
    for (int n : {9, 17, 129}) {
        Everything doc;
        for (int i = 0; i < n; ++i) doc.Leaves.push_back(MakeLeaf(i));
        auto r = ReadBack(SaveCodec::Write(doc).bytes);
        const NrbfObject* items = ListItems(*r.graph, "Leaves");
        ASSERT_TRUE(items);
        // The values include the empty slots. Capacity here is the next power of two: 9 gives 16,
        // 17 gives 32 and 129 gives 256. The largest remainder, 127, still fits the null record
        // with a one-byte count.
        EXPECT_EQ(items->values.size(), static_cast<size_t>(SaveLibrary::GrownCapacity(static_cast<size_t>(n))));
        // The Leaf[] array: n references, then one ObjectNullMultiple256.
        auto it = std::find(r.records.begin(), r.records.end(), RT::BinaryArray);
        ASSERT_NE(it, r.records.end());
        auto after = it + 1;
        // The leaves themselves are written after the array, so its slots hold references. For n =
        // 9 the records at offsets 0 to 8 are references and offset 9 is the single run for the 7
        // empty slots.
        EXPECT_EQ(static_cast<size_t>(std::count(after, after + n, RT::MemberReference)), static_cast<size_t>(n));
        EXPECT_EQ(*(after + n), RT::ObjectNullMultiple256) << n;
    }
}

TEST(SaveEdgeCases, AnEmptyListStillWritesAnEmptyArray) {
    Everything doc; // every list empty, never filled
    auto r = ReadBack(SaveCodec::Write(doc).bytes);
    for (const char* m : {"Leaves", "Ints", "Colours", "Tabs", "Texts"}) {
        const NrbfObject* items = ListItems(*r.graph, m);
        ASSERT_TRUE(items) << m;
        EXPECT_TRUE(items->values.empty()) << m;
        EXPECT_EQ(r.graph->root->Member(m)->object->Member("_size")->AsInt32(), 0);
    }
    // The array record follows from the element type: int has a primitive array record, strings
    // have their own, and the Leaf class needs the general BinaryArray.
    EXPECT_EQ(ListItems(*r.graph, "Ints")->record, RT::ArraySinglePrimitive);
    EXPECT_EQ(ListItems(*r.graph, "Leaves")->record, RT::BinaryArray);
    EXPECT_EQ(ListItems(*r.graph, "Texts")->record, RT::ArraySingleString);
}

TEST(SaveEdgeCases, LibrariesAreWrittenOnceJustBeforeTheirFirstUse) {
    SaveTest::Player p;
    p.Line = {3, 1};
    auto w = SaveCodec::Write(p);
    auto r = ReadBack(w.bytes);
    // Own library first, then those of the members in member order, all before the root's class record.
    ASSERT_GE(r.records.size(), 5u);
    EXPECT_EQ(std::vector<RT>(r.records.begin(), r.records.begin() + 5),
              (std::vector<RT>{RT::SerializedStreamHeader, RT::BinaryLibrary, RT::BinaryLibrary, RT::BinaryLibrary,
                               RT::ClassWithMembersAndTypes}));
    // Ids continue after 1, which the root object holds: the game library is 2, then Language
    // brings the engine as 3 and Line brings System as 4. Cash adds no record because IdleNum
    // belongs to the game library, already written.
    EXPECT_EQ(r.graph->libraries, (std::map<int32_t, std::string>{{2, std::string(SaveLibrary::Game)},
                                                                 {3, std::string(SaveLibrary::Engine)},
                                                                 {4, std::string(SaveLibrary::System)}}));
    const NrbfObject* lang = r.graph->root->Member("Language")->object;
    // An enumeration value is stored inside its owner, as an object with a member value__; 10 is
    // Lang::English, the default that p keeps.
    EXPECT_TRUE(lang->nested);
    EXPECT_EQ(lang->classInfo->library, SaveLibrary::Engine);
    EXPECT_EQ(lang->Member("value__")->AsInt32(), 10);
    const NrbfObject* line = r.graph->root->Member("Line")->object;
    EXPECT_EQ(line->record, RT::ClassWithMembersAndTypes); // a class of the System library, not a system class
    EXPECT_EQ(line->ClassName(), "System.Collections.Generic.Queue`1[[System.Int32, " + std::string(SaveLibrary::Core) + "]]");
    auto back = SaveCodec::Read<SaveTest::Player>(w.bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.document->Language, SaveTest::Lang::English);
    EXPECT_EQ(back.document->Line, (std::deque<int>{3, 1}));
    EXPECT_FALSE(back.document->Cash);
}
