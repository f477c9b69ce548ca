/*
 * Runs save documents through a whole life cycle: a store hands out the cached document for a key,
 * the test changes it and gives it back with UpdateInfo, the root saves, and a cleared root reads
 * the file again. NewRun plays the part of a restart, because it drops the cached stores and
 * leaves the files. The captured log serves as the measure of what was written, so tests clear it
 * once their set-up is done. The fixture's `now` supplies the wall clock, which lets time stamps
 * be compared as exact text.
 */
#include <gtest/gtest.h>

#include "PersistStoreSupport.h"
#include "core/num/IdleNumSave.h"
#include "core/save/SaveCodec.h"
#include "core/tools/CommonTool.h"
#include "data/records/UserHouseInfos.h"
#include "data/tables/ShopBaseInfos.h"
#include "data/persist/UserRecordSources.h"
#include "data/persist/UserStoreList.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

namespace {

class PersistStoreTest : public data_test::StoreFolderTest {
protected:
    // A first run that leaves the currencies file with `diamonds`, then a new run.
    void SavedRun(int diamonds) {
        auto doc = Res().GetInfo(-1);
        doc->Diamond = diamonds;
        Res().UpdateInfo(doc, -1);
        Root().SaveDate();
        // The order matters: clearing the root before the save would lose the change, and clearing
        // the log last keeps the set-up's own write and its failed first load out of the counts
        // and error checks that follow.
        NewRun();
        ClearLog();
    }
};

TEST_F(PersistStoreTest, RootKeepsOneStoreUnderItsNameWithTheDocumentFileNames) {
    auto& a = Res();
    EXPECT_EQ(&a, &Res());
    EXPECT_EQ(a.filePath, "UserData");
    EXPECT_EQ(Root().m_UserData_Dic.count("UserResData"), 1u);
    EXPECT_EQ(a.GetRealFileName(-1), "UserResInfo");
    // Key -1 gives the bare name, while another key is appended after an underscore, so key 2
    // becomes "UserResInfo_2".
    EXPECT_EQ(a.GetRealFileName(2), "UserResInfo_2");
    EXPECT_EQ(a.GetInfo(-1), a.GetInfo(-1)); // one cached object for every caller
}

TEST_F(PersistStoreTest, FirstRunWritesFreshStoresAndTheNextRunReadsThemUnchanged) {
    auto fresh = Res().GetInfo(-1);
    // A document made because no file exists is marked as changed at once, so the save below
    // writes it although UpdateInfo was not called.
    EXPECT_TRUE(Res().IsChanged(-1));
    EXPECT_EQ(fresh->LastModifyTime, "2026/12/26 10:30:00");
    EXPECT_EQ(fresh->LastLoadInfoTime, "");
    EXPECT_FALSE(std::filesystem::exists(StoreFile("UserResInfo"))); // nothing until the save
    Root().SaveDate();
    EXPECT_EQ(Writes("UserResInfo"), 1);
    ASSERT_TRUE(std::filesystem::exists(StoreFile("UserResInfo")));

    NewRun();
    // The first run logged an error for the file that did not exist yet. Without this the check
    // for no errors at the end would fail.
    ClearLog();
    auto read = Res().GetInfo(-1);
    EXPECT_FALSE(Res().IsChanged(-1));
    EXPECT_EQ(read->LastModifyTime, "2026/12/26 10:30:00");
    // Checks identity, not equal text: after a load both fields refer to one string object.
    EXPECT_TRUE(read->LastLoadInfoTime.SameObject(read->LastModifyTime));
    Root().SaveDate();
    Root().SaveDate();
    // Two saves and still no write, because a document that was read and not touched carries no
    // change mark.
    EXPECT_EQ(Writes("UserResInfo"), 0);
    EXPECT_TRUE(Errors().empty());
}

// The change mark decides whether a store is written, not a comparison of the two time stamps,
// which are equal here.
TEST_F(PersistStoreTest, ChangedStoreIsWrittenAtEverySaveOfTheRunEvenInTheSameSecond) {
    SavedRun(5);
    auto doc = Res().GetInfo(-1);
    doc->Diamond = 7;
    // The clock has not moved: the stamp equals the text read, and the store is still written.
    Res().UpdateInfo(doc, -1);
    EXPECT_EQ(doc->LastModifyTime, doc->LastLoadInfoTime);
    Root().SaveDate();
    Root().SaveDate();
    // Saving does not take the mark away, so two saves after one UpdateInfo give two writes.
    EXPECT_EQ(Writes("UserResInfo"), 2);
    NewRun();
    EXPECT_EQ(Res().GetInfo(-1)->Diamond, 7);
}

TEST_F(PersistStoreTest, UpdateInfoStampsTheModifyTimeOfACachedKeyOnly) {
    auto doc = Res().GetInfo(-1);
    now += std::chrono::seconds(65);
    Res().UpdateInfo(doc, -1);
    // 10:30:00 plus the 65 seconds added above.
    EXPECT_EQ(doc->LastModifyTime, "2026/12/26 10:31:05");

    auto added = std::make_shared<UserResInfo>();
    added->Diamond = 3;
    Res().UpdateInfo(added, 4); // a key never read: kept as it is, but still written
    EXPECT_TRUE(added->LastModifyTime.IsNull());
    EXPECT_TRUE(Res().IsChanged(4));
    // A null document is ignored and leaves no entry in the cache, so a later save has nothing to
    // write for key 5.
    Res().UpdateInfo(nullptr, 5);
    EXPECT_EQ(Res().date_Dic.count(5), 0u);
    Root().SaveDate();
    EXPECT_EQ(Writes("UserResInfo_4"), 1);
    NewRun();
    EXPECT_EQ(Res().GetInfo(4)->Diamond, 3);
}

TEST_F(PersistStoreTest, ChangeWithoutUpdateInfoIsNotWrittenUnlessMarked) {
    SavedRun(5);
    // This changes the cached object through its pointer, but the store is not told. The value is
    // lost with the cache, and the next run reads 5 again.
    Res().GetInfo(-1)->Diamond = 9;
    Root().SaveDate();
    EXPECT_EQ(Writes("UserResInfo"), 0);
    NewRun();
    EXPECT_EQ(Res().GetInfo(-1)->Diamond, 5);

    // A rule that changes the document on read marks it instead.
    Res().GetInfo(-1)->Diamond = 11;
    Res().MarkChanged(-1);
    Res().MarkChanged(8); // not cached: nothing to write
    Root().SaveDate();
    EXPECT_EQ(Writes("UserResInfo"), 1);
    NewRun();
    // A record rule may mark the document itself.
    Res().GetInfo(-1)->MarkChanged();
    EXPECT_TRUE(Res().IsChanged(-1));
    Root().SaveDate();
    // The count adds up over runs, since NewRun leaves the log alone: one write from the run
    // before and one from this.
    EXPECT_EQ(Writes("UserResInfo"), 2);
    EXPECT_FALSE(Res().IsChanged(8));
    NewRun();
    EXPECT_EQ(Res().GetInfo(-1)->Diamond, 11);
}

// A rewrite must not leave the tail of a longer earlier file behind, so both the file size and the
// reread value are checked.
TEST_F(PersistStoreTest, ShorterRewriteReadsBackAsTheNewContent) {
    auto doc = Res().GetInfo(-1);
    doc->Gold = std::make_shared<IdleNum>(IdleNum::LongToIdleNum(123456789012345LL, 0));
    Res().UpdateInfo(doc, -1);
    Root().SaveDate();
    const auto longSize = std::filesystem::file_size(StoreFile("UserResInfo"));

    doc->Gold = std::make_shared<IdleNum>(7, 0);
    Res().UpdateInfo(doc, -1);
    Root().SaveDate();
    EXPECT_LT(std::filesystem::file_size(StoreFile("UserResInfo")), longSize);
    NewRun();
    ClearLog();
    EXPECT_EQ(*Res().GetInfo(-1)->Gold, IdleNum(7, 0));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PersistStoreTest, MapKeysHoldIndependentDocuments) {
    auto one = Res().GetInfo(1);
    one->Diamond = 10;
    Res().UpdateInfo(one, 1);
    auto two = Res().GetInfo(2);
    EXPECT_NE(one, two);
    EXPECT_EQ(two->Diamond, 0);
    Root().SaveDate();
    // Key 1 is written because of UpdateInfo and key 2 because it is fresh. Sorting in the helper
    // makes the order of names fixed.
    EXPECT_EQ(FilesStartingWith("UserResInfo"), (std::vector<std::string>{"UserResInfo_1.bytes", "UserResInfo_2.bytes"}));
    NewRun();
    EXPECT_EQ(Res().GetInfo(1)->Diamond, 10);
    EXPECT_EQ(Res().GetInfo(2)->Diamond, 0);
    EXPECT_EQ(Res().GetInfo(3)->Diamond, 0);
    // Key 3 has no file, so it was made afresh and is marked; key 1 came from its file and is not.
    EXPECT_TRUE(Res().IsChanged(3));
    EXPECT_FALSE(Res().IsChanged(1));
}

TEST_F(PersistStoreTest, DataManagerLoadsAndSavesDocumentsByValue) {
    UserResInfo doc;
    doc.Diamond = 42;
    doc.LastModifyTime = "a";
    ASSERT_TRUE(Dm().Save(doc, "UserData", "UserResInfo", SerializaedType::Normal));
    std::optional<UserResInfo> back = Dm().Load<UserResInfo>("UserData", "UserResInfo", SerializaedType::Normal);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Diamond, 42);
    // A missing file gives an empty optional here, whereas a store's GetInfo goes on to supply a
    // fresh document.
    EXPECT_FALSE(Dm().Load<UserResInfo>("UserData", "Missing", SerializaedType::Normal).has_value());
    EXPECT_EQ(Errors(), (std::vector<std::string>{"DataManager LoadData filePath:UserData  fileName:Missing failled"}));
    // The JSON serializer does not take save documents.
    EXPECT_FALSE(Dm().Save(doc, "UserData", "UserResInfo", SerializaedType::Json));
}

// The texts are compared whole. The fixture's Writes() depends on the same "Save<" prefix and on
// the path at the end of the line, so changing the wording also breaks the write counts of other
// tests.
TEST_F(PersistStoreTest, LoadAndSaveLogTheirLines) {
    Res().GetInfo(-1);
    Root().SaveDate();
    const std::string file = StoreFile("UserResInfo").string();
    auto logged = [&](const std::string& t) {
        return std::any_of(log_.begin(), log_.end(), [&](const data_test::LogLine& l) { return l.text == t; });
    };
    EXPECT_TRUE(logged("[NormalSerializaed] Load<Nq.Game.Data.UserResInfo> " + file));
    EXPECT_TRUE(logged("[NormalSerializaed] Save<Nq.Game.Data.UserResInfo> " + file));
    EXPECT_TRUE(logged("DataManager LoadData filePath:UserData  fileName:UserResInfo failled"));
}

// A second store class over the same document, to see creation order and independence.
class OtherStore : public UserBaseDate<UserResInfo> {
public:
    static constexpr const char* kTypeName = "OtherStore";
    // The separate base name keeps this store's file, OtherInfo.bytes, apart from
    // UserResInfo.bytes although both hold the same document type.
    OtherStore() { fileName = "OtherInfo"; }
};

TEST_F(PersistStoreTest, RootSavesEveryStoreInCreationOrder) {
    Root().GetData<OtherStore>().GetInfo(-1);
    Res().GetInfo(-1);
    Root().SaveDate();
    std::vector<std::string> saves;
    // Each save line ends with the file's path, so treating the whole line as a path and taking
    // its last part leaves just the file name.
    for (const auto& l : log_)
        if (l.text.rfind("[NormalSerializaed] Save<", 0) == 0) saves.push_back(std::filesystem::path(l.text).filename());
    EXPECT_EQ(saves, (std::vector<std::string>{"OtherInfo.bytes", "UserResInfo.bytes"}));
}

TEST_F(PersistStoreTest, RecordRulesReachTheRecordsOfThisRoot) {
    // The sources are static and outlive a test, so they are reset before this root is plugged in.
    UserRecordSources::Reset();
    Root().PlugRecordSources();
    // The pointers are compared, so the sources must hand out the cached documents themselves and
    // not copies.
    EXPECT_EQ(UserRecordSources::GetHouseInfos(2), Root().GetData<UserAllHouseData>().GetInfo(2).get());
    EXPECT_EQ(UserRecordSources::GetGardenInfo(1), Root().GetData<UserGardenData>().GetInfo(1).get());
    EXPECT_EQ(UserRecordSources::GetMapInfos(), Root().GetData<UserMapData>().GetInfo(-1).get());
}

TEST_F(PersistStoreTest, RecordEventsGoOutAsAnalyticsEvents) {
    std::vector<std::string> sent;
    // The sink refers to the local `sent`, so it has to be removed again before the test returns.
    CommonTool::SetGameRecordSink([&](const std::string& e) { sent.push_back(e); });
    UserRecordSources::Reset();
    Root().PlugRecordSources();
    // Two open rooms on map 1 branch 1 open the first gift offer.
    auto houses = Root().GetData<UserAllHouseData>().GetInfo(1);
    for (int i = 0; i < 2; ++i) {
        auto room = std::make_shared<UserHouseInfo>();
        room->BranchId = 1;
        room->CurHouseLevel = UserHouseLevel::UHL_BaiPei;
        houses->UserHouseInfo_List.push_back(room);
    }
    // This player does not come from the root. It learns of the two rooms through the plugged
    // sources.
    UserInfo player;
    EXPECT_EQ(player.CheckShopGift(), 2);
    CommonTool::SetGameRecordSink(nullptr);
    EXPECT_EQ(sent, std::vector<std::string>{"libao_099_popup"});
}

TEST_F(PersistStoreTest, StoresFindABranchsBoostsAndABackpackStack) {
    auto& times = Root().GetData<UserTimeData>();
    EXPECT_EQ(times.GetUserBranchTimeInfo(1, 1), nullptr);
    auto t = std::make_shared<UserBranchTimeInfo>(1, 2);
    times.GetInfo(-1)->UserBranchTimeInfoList.push_back(t);
    EXPECT_EQ(times.GetUserBranchTimeInfo(1, 2), t.get());
    // Map and branch are swapped here on purpose: an entry for map 1 branch 2 must not answer for
    // map 2 branch 1.
    EXPECT_EQ(times.GetUserBranchTimeInfo(2, 1), nullptr);

    auto& pack = Root().GetData<UserBackPackData>();
    EXPECT_EQ(pack.GetUserPropInfo("0123"), nullptr);
    PropBaseInfo prop;
    prop.PropId = 21;
    auto stack = std::make_shared<UserPropInfo>(prop, 2, nullptr);
    pack.GetInfo(-1)->UserPropInfos.push_back(stack);
    EXPECT_EQ(pack.GetUserPropInfo(stack->PropUid.str()), stack.get());
    EXPECT_EQ(pack.GetUserPropInfo(""), nullptr);

    // Both read the record under key -1 from its file in a later run.
    times.UpdateInfo(times.GetInfo(-1), -1);
    pack.UpdateInfo(pack.GetInfo(-1), -1);
    Root().SaveDate();
    NewRun();
    // `times` and `pack` belong to the run that NewRun ended, so the stores are fetched from the
    // root again. `stack` is still owned by this test, so its id can be used to find the record
    // read back.
    ASSERT_NE(Root().GetData<UserTimeData>().GetUserBranchTimeInfo(1, 2), nullptr);
    ASSERT_NE(Root().GetData<UserBackPackData>().GetUserPropInfo(stack->PropUid.str()), nullptr);
    EXPECT_EQ(Root().GetData<UserBackPackData>().GetUserPropInfo(stack->PropUid.str())->PropNum, 2);
}

TEST_F(PersistStoreTest, EveryListedStoreRoundTripsAFreshDocument) {
    int stores = 0;
    // The lambda takes the store type as a template argument and has no parameters, so one body
    // covers the whole list.
    AllUserStores::ForEach([&]<class Store> {
        ++stores;
        auto& s = Root().GetData<Store>();
        // Both forms of file name are covered: without a number for -1 and with "_1" for key 1.
        s.GetInfo(-1);
        s.GetInfo(1);
    });
    // Guards against an empty list, with which both loops would pass without checking anything.
    EXPECT_GE(stores, 1);
    Root().SaveDate();
    NewRun();
    ClearLog();
    AllUserStores::ForEach([&]<class Store> {
        auto& s = Root().GetData<Store>();
        s.GetInfo(-1);
        s.GetInfo(1);
        // Read back, not made afresh (some stores run rules on read, so the mark may be set).
        EXPECT_FALSE(s.GetInfo(-1)->LastLoadInfoTime.IsNullOrEmpty()) << Store::kTypeName;
        EXPECT_FALSE(s.GetInfo(1)->LastLoadInfoTime.IsNullOrEmpty()) << Store::kTypeName;
    });
    EXPECT_TRUE(Errors().empty());
}

} // namespace
