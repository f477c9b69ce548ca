// Checks the packaged balancing tables of map 1: every table loads cleanly, and every
// cross-reference, array length and key that the game's rules reach is there.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "DataTestSupport.h"
#include "data/tables/AnimalData.h"
#include "data/tables/AntData.h"
#include "data/tables/EquationData.h"
#include "data/formulas/EquationTools.h"
#include "data/tables/GardenData.h"
#include "data/tables/GuideData.h"
#include "data/tables/HouseData.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/LanguageTextData.h"
#include "data/tables/MapBranchData.h"
#include "data/tables/MedalData.h"
#include "data/tables/MedalGetData.h"
#include "data/tables/ParamsData.h"
#include "data/tables/RandomEventData.h"
#include "data/tables/ShopData.h"
#include "data/tables/SnackStandData.h"

using namespace Nq::Game::Data;
using Nq::Game::EquationTools;
using NQ::Core::Num::IdleNum;

namespace {

// Selects the tables whose file name ends in _1. Tables shared by all maps are asked for with -1
// instead.
constexpr int kMap = 1;

// Reports a row without ending the test, so one run lists the bad rows together. It expands to a
// single statement open for more <<, so it can stand unbraced before an else. Rows are counted
// from 0, as in the JSON list.
#define ROW_FAIL(file, row) ADD_FAILURE() << (file) << " row " << (row) << ": "

// Loads the shipped tables for each test and offers short lookups that the cross-checks share. The
// tests only read the tables.
class GameDataTest : public data_test::DataFolderTest {
protected:
    // The base SetUp has to run first: it starts the log recording that catches complaints during
    // loading, and it remembers the packaged path that TearDown restores. Only the packaged path
    // is then moved to the real assets; the private path stays in the scratch folder.
    void SetUp() override {
        DataFolderTest::SetUp();
        Dm().SetPackagedDataPath(TW_ASSETS_DIR);
        ModelDataRoot::Instance().LoadAllTables(kMap);
    }
    template <class T>
    T& Table() {
        return ModelDataRoot::Instance().GetData<T>();
    }
    bool HasText(int id) { return Table<LanguageTextData>().GetLanguageTextBaseInfo(id) != nullptr; }
    // For columns that hold a text id as a string. The whole string must be a number: "12a" stops
    // after two characters and fails the size test.
    bool HasText(const std::string& id) {
        // std::stoi throws on an empty, non-numeric or too large string; such an id counts as
        // having no text, so the caller reports the row instead of the test aborting.
        try {
            size_t used = 0;
            int n = std::stoi(id, &used);
            return used == id.size() && HasText(n);
        } catch (...) {
            return false;
        }
    }
    // The branch table covers all maps, so the rows of other maps are left out. The set also
    // merges a branch listed twice.
    std::set<int> Branches() {
        std::set<int> ids;
        for (const auto& b : Table<MapBranchData>().GetInfo(-1)->MapBranchBaseInfo_List)
            if (b.MapId == kMap) ids.insert(b.BranchId);
        return ids;
    }
    // Gives 0 when the Price track is missing. The level checks built on it then fail with a
    // message and no null pointer is read.
    int PriceMaxLevel() {
        const auto* t = Table<HouseTypeData>().GetInfo(kMap)->GetHouseUpgradeBaseInfo(HouseUpgradeType::Price);
        return t ? t->MaxLevel : 0;
    }
};

TEST_F(GameDataTest, EveryTableLoadsWithoutAnyComplaint) {
    // The lines were recorded while SetUp loaded the tables, so nothing needs loading here. Lines
    // of other kinds are let through.
    for (const auto& l : log_)
        if (l.kind == TesselEngine::LogKind::Error || l.kind == TesselEngine::LogKind::Warning)
            ADD_FAILURE() << "loading the packaged tables logged: " << l.text;
    // An empty list would pass the row loops of the other tests without a single check, so it is
    // ruled out here.
    EXPECT_FALSE(Table<HouseData>().GetInfo(kMap)->HouseBaseInfo_List.empty()) << "HouseBaseInfos_1 is empty";
    EXPECT_FALSE(Table<LanguageTextData>().GetInfo(-1)->LanguageTextBaseInfoList.empty())
        << "LanguageTextBaseInfos is empty";
}

TEST_F(GameDataTest, BranchesAndRooms) {
    const char* fb = "MapBranchInfos";
    const auto& branches = Table<MapBranchData>().GetInfo(-1)->MapBranchBaseInfo_List;
    std::set<int> seqs;
    for (size_t i = 0; i < branches.size(); ++i) {
        const auto& b = branches[i];
        // insert() reports false in second for a value already in the set. The same idiom finds
        // repeated ids throughout this file.
        if (!seqs.insert(b.SeqId).second) ROW_FAIL(fb, i) << "SeqId repeated";
        if (b.BuyAntRate <= 0 || b.HouseUpgradeRate <= 0 || b.HouseOtherUpgradeRate <= 0 || b.HouseRentRate <= 0 ||
            b.SuperAntDigRate <= 0 || b.AnimRentTipRate <= 0 || b.AnimAddEarnRate <= 0 || b.AnimUpgradeRate <= 0)
            ROW_FAIL(fb, i) << "a rate is not positive";
        // Zero is allowed here, unlike the rates above.
        if (b.UnlockResNum < 0) ROW_FAIL(fb, i) << "negative UnlockResNum";
        if (!HasText(b.BranchNameNo)) ROW_FAIL(fb, i) << "no text " << b.BranchNameNo;
    }
    const std::set<int> ids = Branches();
    // Fatal, because the checks of rooms below compare against these branches.
    ASSERT_GE(ids.size(), 3u) << fb << ": map 1 needs at least three branches";

    const char* fh = "HouseBaseInfos_1";
    const auto& doc = *Table<HouseData>().GetInfo(kMap);
    std::set<int> houseIds;
    std::map<int, std::set<int>> byBranch;
    // Filled in a pass of its own, so a room may depend on one that stands later in the list.
    for (const auto& h : doc.HouseBaseInfo_List) byBranch[h.BranchId].insert(h.HouseId);
    for (size_t i = 0; i < doc.HouseBaseInfo_List.size(); ++i) {
        const auto& h = doc.HouseBaseInfo_List[i];
        if (h.MapId != kMap) ROW_FAIL(fh, i) << "MapId " << h.MapId;
        if (!ids.count(h.BranchId)) ROW_FAIL(fh, i) << "unknown branch " << h.BranchId;
        if (!houseIds.insert(h.HouseId).second) ROW_FAIL(fh, i) << "HouseId " << h.HouseId << " not unique on the map";
        // 0 marks an unused entry. Any other id must be a room of the same branch and not the room
        // itself, which could never be opened first.
        for (int d : h.DepondHouses)
            if (d != 0 && (!byBranch[h.BranchId].count(d) || d == h.HouseId))
                ROW_FAIL(fh, i) << "depends on room " << d << " not on the branch";
        // Both skill fields follow the same rule, so they share one loop.
        for (auto s : {h.DepondSkill, h.DepondRoadSkill}) {
            const int n = static_cast<int>(s);
            // The range is tested first, so the medal lookup sees only values 0 to 6. A value in
            // range still needs a medal row, or the room would wait for a skill that is never
            // granted.
            if (n < 0 || n > 6) ROW_FAIL(fh, i) << "skill " << n;
            else if (!Table<MedalData>().GetInfo(-1)->GetMedalBaseInfo(n)) ROW_FAIL(fh, i) << "skill " << n << " never unlocks";
        }
        if (h.HouseModelPath.empty() || h.RoadModelPath.empty()) ROW_FAIL(fh, i) << "model path empty";
        if (!HasText(h.HouseNameNo)) ROW_FAIL(fh, i) << "no text " << h.HouseNameNo;
    }
    EXPECT_GE(byBranch[1].size(), 6u) << fh << ": branch 1 needs five rooms and a special room";
    EXPECT_GE(*byBranch[1].rbegin(), 21) << fh << ": branch 1 has no special room (id 21 or more)";

    // Numbers for every opening order a branch can reach, and unlock conditions that can be met.
    const int maxLevel = PriceMaxLevel();
    // Opening order counts rooms as they are opened, from 1, and is not the room id. A branch with
    // six rooms needs entries 1 to 6, whatever ids the rooms carry.
    for (const auto& [branch, rooms] : byBranch) {
        for (int n = 1; n <= static_cast<int>(rooms.size()); ++n) {
            const auto* num = doc.GetHouseBaseNumInfo(branch, n);
            // The entry is read below, so a missing one is reported and skipped.
            if (!num) {
                ADD_FAILURE() << fh << ": branch " << branch << " has no HouseBaseNumInfo for opening order " << n;
                continue;
            }
            if (num->BuildNeedTime <= 0 || num->DigOnceStoneTimes < 1)
                ADD_FAILURE() << fh << ": branch " << branch << " order " << n << " build or dig numbers not positive";
            // The condition must name a type that exists on this map and is bought with gold.
            if (num->HouseUnlockType == HouseUnlockType::HouseType) {
                const auto* t = Table<HouseTypeData>().GetInfo(kMap)->GetHouseTypeBaseInfo(num->NeedHouseType);
                if (!t || t->GameResType != GameResType::Gold)
                    ADD_FAILURE() << fh << ": branch " << branch << " order " << n << " needs an unknown gold type";
            } else if (num->HouseUnlockType == HouseUnlockType::HouseLevel) {
                // Before the n-th room opens, at most n - 1 rooms can add levels. With a top level
                // of 50, the third room may ask for 100 in total, and the first for nothing above
                // 0.
                if (num->NeedTotalLevel > (n - 1) * maxLevel)
                    ADD_FAILURE() << fh << ": branch " << branch << " order " << n << " needs an unreachable level";
            } else if (num->HouseUnlockType != HouseUnlockType::None) {
                ADD_FAILURE() << fh << ": branch " << branch << " order " << n << " unknown unlock type";
            }
        }
    }
}

TEST_F(GameDataTest, RoomTypesAndUpgradeTracks) {
    const char* f = "HouseTypeBaseInfos_1";
    const auto& doc = *Table<HouseTypeData>().GetInfo(kMap);
    std::set<int> seen;
    for (size_t i = 0; i < doc.HouseTypeBaseInfoList.size(); ++i) {
        const auto& t = doc.HouseTypeBaseInfoList[i];
        if (!seen.insert(static_cast<int>(t.HouseType)).second) ROW_FAIL(f, i) << "type repeated";
        if (t.GameResType != GameResType::Gold && t.GameResType != GameResType::Diamond) ROW_FAIL(f, i) << "currency";
        if (t.GameResType == GameResType::Diamond && t.DiamondPrice <= 0) ROW_FAIL(f, i) << "diamond type without price";
        // Written as !(x > 0) so that a NaN fails as well; x <= 0 would let it pass.
        if (!(t.Addition > 0) || !(t.UpdExtAddition > 0)) ROW_FAIL(f, i) << "factor not positive";
        // The list needs at least one entry for each upgrade track.
        if (t.UpdExtBaseValue.size() < kHouseUpgradeTypeCount) ROW_FAIL(f, i) << "UpdExtBaseValue too short";
        for (const auto& v : t.UpdExtBaseValue)
            if (!IdleNum::IsNormal(v.NumList)) ROW_FAIL(f, i) << "UpdExtBaseValue not in normal form";
        if (!IdleNum::IsNormal(t.GoldPrice.NumList)) ROW_FAIL(f, i) << "GoldPrice not in normal form";
        // Equal shortest and longest spawn times are allowed; only a reversed pair fails.
        if (!(t.BaseMovementTime > 0) || !(t.MinSpawnAnimTime > 0) || t.MaxSpawnAnimTime < t.MinSpawnAnimTime)
            ROW_FAIL(f, i) << "times";
        if (t.UnlockMedalNum < 0) ROW_FAIL(f, i) << "UnlockMedalNum";
        if (!HasText(t.HouseTypeNameNo) || !HasText(t.Introduction)) ROW_FAIL(f, i) << "texts";
    }
    // Repeats were reported above and the set holds distinct types, so a smaller size means that a
    // type has no row.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kHouseTypeCount)) << f << ": every room type needs a row";

    std::set<int> tracks;
    for (size_t i = 0; i < doc.HouseUpgradeBaseInfoList.size(); ++i) {
        const auto& t = doc.HouseUpgradeBaseInfoList[i];
        if (!tracks.insert(static_cast<int>(t.HouseUpgradeType)).second) ROW_FAIL(f, i) << "track repeated";
        if (!HasText(t.Name) || !HasText(t.Explain)) ROW_FAIL(f, i) << "texts";
        if (t.HouseUpgradeType == HouseUpgradeType::Price) {
            // The formula bands end at level 50.
            if (t.MaxLevel < 2 || t.MaxLevel > 50) ROW_FAIL(f, i) << "Price MaxLevel " << t.MaxLevel;
            // The Price track takes its numbers from the equations, so the array checks below do
            // not apply to it.
            continue;
        }
        if (t.MaxLevel < 2) ROW_FAIL(f, i) << "MaxLevel below 2";
        // One value and one cost are needed per level. Longer arrays pass, but their extra values
        // are still checked in the loop below.
        if (t.ValueArr.size() < static_cast<size_t>(t.MaxLevel) || t.CostArr.size() < static_cast<size_t>(t.MaxLevel))
            ROW_FAIL(f, i) << "ValueArr or CostArr shorter than MaxLevel";
        for (size_t k = 0; k < t.ValueArr.size(); ++k) {
            const float v = t.ValueArr[k];
            // The Movemont track holds rates, where 0 is a valid start but 1 or more is not. The
            // other tracks must stay above 0, and each value may equal the one before but not fall
            // below it: 1, 1.5, 1.5 passes and 1, 1.5, 1.2 does not.
            if (t.HouseUpgradeType == HouseUpgradeType::Movemont && (v < 0 || v >= 1))
                ROW_FAIL(f, i) << "rent-length rate " << k << " outside [0, 1)";
            if (t.HouseUpgradeType != HouseUpgradeType::Movemont && !(v > 0))
                ROW_FAIL(f, i) << "value " << k << " not positive (it divides)";
            if (k > 0 && t.HouseUpgradeType != HouseUpgradeType::Movemont && v < t.ValueArr[k - 1])
                ROW_FAIL(f, i) << "value " << k << " falls";
        }
    }
    EXPECT_EQ(tracks.size(), static_cast<size_t>(kHouseUpgradeTypeCount)) << f << ": every track needs a row";
}

TEST_F(GameDataTest, CustomersStandsAndGarden) {
    const char* fa = "AnimalBaseInfos_1";
    const auto& animals = Table<AnimalData>().GetAllAnimalBaseInfo(kMap);
    ASSERT_FALSE(animals.empty()) << fa;
    std::set<int> ids;
    int weight = 0;
    // The limit is the number of rooms, not the highest room id. With six rooms an UnlockHouseId
    // of 7 fails, even if the special room has id 21.
    const int branch1Rooms = static_cast<int>(Table<HouseData>().GetAllHouseBaseInfo(kMap, 1).size());
    for (size_t i = 0; i < animals.size(); ++i) {
        const auto& a = animals[i];
        if (!ids.insert(a.AnimId).second) ROW_FAIL(fa, i) << "AnimId repeated";
        // The clamp comes before the cast, because a negative MaxLevel would turn into a huge
        // size_t. The row is still reported through MaxLevel < 1.
        const size_t need = static_cast<size_t>(std::max(a.MaxLevel, 0));
        if (a.MaxLevel < 1 || a.RentTips.size() < need || a.AddEarnings.size() < need || a.UpgradePieces.size() < need)
            ROW_FAIL(fa, i) << "level arrays shorter than MaxLevel";
        if (a.UnlockHouseId < 1 || a.UnlockHouseId > branch1Rooms) ROW_FAIL(fa, i) << "UnlockHouseId unreachable";
        // A room level above the top of the Price track could never be reached, so the customer
        // would never come.
        if (a.UnlockHouseLv < 1 || a.UnlockHouseLv > PriceMaxLevel()) ROW_FAIL(fa, i) << "UnlockHouseLv unreachable";
        if (a.AnimApperaWeight <= 0) ROW_FAIL(fa, i) << "weight";
        weight += a.AnimApperaWeight;
        // The flag and the kind have to agree: 1 and 2 are wealthy, 0 is not. The range test is
        // needed as well, because a row with the flag off and kind 3 would agree with itself.
        if (a.IsWealthy != (a.WealthyType == 1 || a.WealthyType == 2) || a.WealthyType < 0 || a.WealthyType > 2)
            ROW_FAIL(fa, i) << "wealthy kind";
        // Each wealthy kind has a text at 641 plus its number, so kinds 1 and 2 need texts 642 and
        // 643.
        if (a.IsWealthy && (!HasText(641 + a.WealthyType) || !(a.ClickGiveMoneyRate > 0))) ROW_FAIL(fa, i) << "wealthy";
        if (!(a.MaxWaitRentTime > 0) || !(a.MoveSpeed > 0)) ROW_FAIL(fa, i) << "wait or speed";
        if (!HasText(a.AnimName) || !HasText(a.Introduction)) ROW_FAIL(fa, i) << "texts";
    }
    EXPECT_GT(weight, 0) << fa;

    const char* fs = "SnackStandInfos_1";
    // Goes through the branches and not the stands, so a branch without a stand is found.
    for (int b : Branches()) {
        const auto* s = Table<SnackStandData>().GetSnackStandBaseInfo(kMap, b);
        if (!s) {
            ADD_FAILURE() << fs << ": no stand for branch " << b;
            continue;
        }
        const int kind = static_cast<int>(s->SnackStandType);
        if (kind < 1 || kind > 4 || !HasText(s->NameId) || !HasText(s->DescId))
            ADD_FAILURE() << fs << ": stand of branch " << b;
    }

    const char* fg = "GardenBaseInfo_1";
    const auto& garden = *Table<GardenData>().GetInfo(kMap);
    for (size_t i = 0; i < garden.GardenItemBaseInfo_List.size(); ++i) {
        const auto& item = garden.GardenItemBaseInfo_List[i];
        // Each purchase up to MaxBuyNum needs a step of its own. The clamp to 0 keeps a negative
        // number from wrapping in the cast.
        if (item.ItemSeqIds.size() < static_cast<size_t>(std::max(item.MaxBuyNum, 0))) ROW_FAIL(fg, i) << "ItemSeqIds";
        // Sums what the branches together allow. With MaxBuyNum 5, the numbers 2, 2, 1 are enough,
        // while 2, 2 leave the fifth purchase out of reach. More entries than branches fail too,
        // since the surplus would count purchases that no branch offers.
        int reachable = 0;
        for (int n : item.BranchAddNum) reachable += n;
        if (reachable < item.MaxBuyNum || item.BranchAddNum.size() > Branches().size())
            ROW_FAIL(fg, i) << "BranchAddNum does not cover MaxBuyNum on the map's branches";
        for (int s : item.ItemSeqIds) {
            // The step must exist and also point back to this item; otherwise buying the item
            // would run a step of another one.
            const auto* step = garden.GetGardenSeqBaseInfo(s);
            if (!step || step->ItemId != item.ItemId) ROW_FAIL(fg, i) << "step " << s << " of another item or none";
        }
        const int kind = static_cast<int>(item.ItemType);
        if (kind < 0 || kind > 3 || !HasText(item.NameId) || !HasText(item.Desc)) ROW_FAIL(fg, i) << "kind or texts";
    }
    // Checks the opposite direction: a step listed by no item is not reached by the loop above,
    // but still needs a valid branch, item and price.
    for (size_t i = 0; i < garden.GardenSeqBaseInfo_List.size(); ++i) {
        const auto& step = garden.GardenSeqBaseInfo_List[i];
        if (!Branches().count(step.BranchId)) ROW_FAIL(fg, i) << "branch " << step.BranchId;
        // 0 marks an unused entry, as in the rooms' dependency lists.
        for (int p : step.UnlockPrepIds)
            if (p != 0 && !garden.GetGardenSeqBaseInfo(p)) ROW_FAIL(fg, i) << "prep step " << p;
        // The currency decides which price field counts. A diamond price must be above 0, while a
        // gold price may be 0 but not negative.
        if (step.BuyNeedResType == GameResType::Diamond ? step.DiamondBuyPiece <= 0 : !(step.BuyPiece >= IdleNum::zero))
            ROW_FAIL(fg, i) << "price";
        if (!garden.GetGardenItemBaseInfo(step.ItemId)) ROW_FAIL(fg, i) << "item " << step.ItemId;
    }
}

TEST_F(GameDataTest, AntsMedalsAndWaiters) {
    const char* f = "AntBaseInfos_1";
    auto& ants = Table<AntData>();
    // The lookup is by type and level, so a gap in the middle of the merge chain is found as well
    // as a missing end.
    for (int lv = 1; lv <= 7; ++lv) {
        const auto* e = ants.GetAntEntity(kMap, AntType::Normal, lv);
        if (!e) {
            ADD_FAILURE() << f << ": no normal ant of level " << lv << " (merging reaches 7)";
            continue;
        }
        if (!HasText(e->AntNameId) || !HasText(e->AntDescId)) ADD_FAILURE() << f << ": texts of level " << lv;
        for (const auto& p : e->AntPropertysList) {
            const int k = static_cast<int>(p.AntPropertyEnem);
            if (k < 0 || k > 6 || !HasText(p.PropertyDescId)) ADD_FAILURE() << f << ": bonus of level " << lv;
        }
    }
    // Each branch needs its own row for all three waiter kinds; a row of another branch does not
    // stand in.
    for (int b : Branches()) {
        for (auto w : {WaiterAntType::CollectMoney, WaiterAntType::ClearDust, WaiterAntType::AutoPublicity}) {
            const auto* e = ants.GetAntWaiterEntity(kMap, b, w);
            if (!e) {
                ADD_FAILURE() << f << ": branch " << b << " lacks waiter " << static_cast<int>(w);
                continue;
            }
            // Work time, rest time and book cost are held per level, so each list needs MaxLv
            // entries. The clamp guards the cast as for the customers.
            const size_t need = static_cast<size_t>(std::max(e->MaxLv, 0));
            if (e->MaxLv < 1 || e->WorkTime.size() < need || e->RestTime.size() < need || e->UnlockNeedBook.size() < need)
                ADD_FAILURE() << f << ": waiter arrays of branch " << b << " shorter than MaxLv";
            // Too short an array has only been reported above, not stopped on, so the loop is also
            // bounded by both array lengths.
            for (size_t k = 0; k < need && k < e->WorkTime.size() && k < e->RestTime.size(); ++k)
                if (e->WorkTime[k] <= 0 || e->RestTime[k] <= 0) ADD_FAILURE() << f << ": waiter period not positive";
            if (e->UnlockMedalNum <= 0) ADD_FAILURE() << f << ": waiter UnlockMedalNum must be positive (it divides)";
            if (!HasText(e->AntNameId) || !HasText(e->AntDescId)) ADD_FAILURE() << f << ": waiter texts";
        }
    }
    // Rooms look medals up by the skill's number, so the two numbers must match for them to find
    // the right row.
    const auto& medals = Table<MedalData>().GetInfo(-1)->MedalBaseInfo_List;
    for (size_t i = 0; i < medals.size(); ++i)
        if (medals[i].SeqId != static_cast<int>(medals[i].AntSkillType))
            ROW_FAIL("MedalBaseInfos", i) << "SeqId must equal the skill's label value";
    // The sources are numbered from 0 without gaps, so counting up to kMedalGetWayCount visits
    // each of them.
    for (int w = 0; w < Nq::Game::kMedalGetWayCount; ++w)
        if (!Table<MedalGetData>().GetMedalGetBaseInfo(static_cast<Nq::Game::MedalGetWay>(w)))
            ADD_FAILURE() << "MedalGetBaseInfos: no row for medal source " << w;
}

TEST_F(GameDataTest, ShopEventsTutorialAndTexts) {
    const char* f = "ShopBaseInfos";
    auto& shop = Table<ShopData>();
    const auto& doc = *shop.GetInfo(-1);
    // Filled before the pack checks below, which look prop ids up in it.
    std::set<int> props;
    for (size_t i = 0; i < doc.PropBaseInfos.size(); ++i) {
        const auto& p = doc.PropBaseInfos[i];
        if (!props.insert(p.PropId).second) ROW_FAIL(f, i) << "PropId repeated";
        if (!HasText(p.PropNameId) || !HasText(p.PropDescId) || !HasText(p.PropUseDescId)) ROW_FAIL(f, i) << "texts";
    }
    for (int id : {11, 12, 13, 14, 15, 41, 42, 43, 44, 101, 200, 210, 220, 230, 240})
        if (!props.count(id)) ADD_FAILURE() << f << ": no prop " << id;
    // PropIds and PropNums are parallel lists: entry i of one gives the amount for entry i of the
    // other, so their lengths must match. The generic parameter lets the same check serve both
    // pack lists.
    auto checkPacks = [&](const char* list, const auto& packs) {
        for (size_t i = 0; i < packs.size(); ++i) {
            if (packs[i].PropIds.size() != packs[i].PropNums.size()) ADD_FAILURE() << f << " " << list << " " << i << ": lengths";
            for (int id : packs[i].PropIds)
                if (!props.count(id)) ADD_FAILURE() << f << " " << list << " " << i << ": unknown prop " << id;
        }
    };
    checkPacks("GiftBagBaseInfos", doc.GiftBagBaseInfos);
    checkPacks("GoldBaseInfos", doc.GoldBaseInfos);
    // The shop page's packs 1 to 6, the stage gifts 7 to 10, the daily gifts 11 and 12, the starter
    // and advance packs 13 and 14 (which the gift pack window shows four amounts of).
    for (int id = 1; id <= 14; ++id)
        if (!shop.GetGiftBagBaseInfo(id)) ADD_FAILURE() << f << ": no gift pack " << id;
    // A missing pack was reported by the loop above, so here it is skipped to avoid reading a null
    // pointer.
    for (int id : {13, 14})
        if (const auto* bag = shop.GetGiftBagBaseInfo(id); bag && bag->PropIds.size() < 4)
            ADD_FAILURE() << f << ": gift pack " << id << " has fewer than four props";
    EXPECT_FALSE(doc.DiamondBaseInfos.empty()) << f;

    const char* fe = "RandomEventBaseInfos_1";
    auto& events = Table<RandomEventData>();
    // Sets, so that two rows with the same event id count once; the draw below needs two different
    // ids, not two rows.
    std::set<int> all, buffs;
    for (size_t i = 0; i < events.GetAllRandomEventBaseInfo(1).size(); ++i) {
        const auto& e = events.GetAllRandomEventBaseInfo(1)[i];
        all.insert(e.EventId);
        if (e.Weights <= 0) ROW_FAIL(fe, i) << "weight";
        // The value of a non-reward event is a share, so it must lie from 0 to 1. Reward events
        // are not bound by this.
        if (!e.IsReward && (e.RewardValue > 1 || e.RewardValue < 0)) ROW_FAIL(fe, i) << "debuff fraction";
        if (!HasText(e.Info) || !HasText(e.Title)) ROW_FAIL(fe, i) << "texts";
    }
    // Each entry is a pair of map id and event id. The size is tested first because the two
    // elements are read in the same condition.
    for (const auto& pair : events.GetInfo(1)->BuffRandomEventList) {
        if (pair.size() != 2 || pair[0] != kMap || !events.GetRandomEventBaseInfo(pair[1], 1)) {
            ADD_FAILURE() << fe << ": BuffRandomEventList names no row";
            continue;
        }
        // Only entries that passed are counted, so a broken pair cannot help to reach the minimum
        // of two.
        buffs.insert(pair[1]);
    }
    // The draw repeats while it hits the last event: each candidate set needs two events.
    EXPECT_GE(all.size(), 2u) << fe;
    EXPECT_GE(buffs.size(), 2u) << fe;

    const char* fg = "GuideBaseInfos";
    auto& guides = Table<GuideData>();
    // The first steps of the chapters the game starts (the merge steps wait for their window;
    // tests/game/guide checks the table in full).
    for (int id : {1, 11, 21, 31, 41, 51, 61, 71, 91})
        if (!guides.GetGuideBaseInfo(id)) ADD_FAILURE() << fg << ": no step " << id;
    // NextGuideId 0 ends a chapter. Any other value must name an existing step, or the tutorial
    // would stop there.
    for (const auto& g : guides.GetAllGuideBaseInfo()) {
        if (g.NextGuideId != 0 && !guides.GetGuideBaseInfo(g.NextGuideId)) ADD_FAILURE() << fg << ": next of " << g.GuideId;
        if (!HasText(g.ShowTip)) ADD_FAILURE() << fg << ": tip of " << g.GuideId;
    }

    const char* ft = "LanguageTextBaseInfos";
    std::set<int> textIds;
    const auto& texts = Table<LanguageTextData>().GetInfo(-1)->LanguageTextBaseInfoList;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!textIds.insert(texts[i].TextId).second) ROW_FAIL(ft, i) << "TextId repeated";
        // Both languages are required, so that a switch of language never shows an empty label.
        if (texts[i].CNText.empty() || texts[i].ENText.empty()) ROW_FAIL(ft, i) << "a language is missing";
    }
    // Texts the game's rules name by id.
    std::vector<int> named = {0, 1, 30, 31, 32, 33, 120, 200, 201, 202, 203, 204, 205, 642, 643, 900, 1000,
                              2690, 2691, 2692, 2693};
    // The ids the windows' code names, by block.
    const std::pair<int, int> blocks[] = {
        {100, 127},   {200, 206},   {300, 308},   {400, 405},   {500, 502},   {600, 643},   {700, 703},
        {800, 806},   {1101, 1112}, {1201, 1212}, {1300, 1303}, {1400, 1421}, {1501, 1502}, {1611, 1613},
        {1800, 1804}, {1901, 1903}, {2001, 2021}, {2101, 2103}, {2201, 2203}, {2211, 2213}, {2231, 2241},
        {2301, 2312}, {2401, 2403}, {2501, 2504}, {2511, 2514}, {2601, 2652}, {2701, 2704}, {2811, 2813},
        {3001, 3005}, {3101, 3102}, {3201, 3203}, {3301, 3302}, {10001, 10005}, {10101, 10105}, {10201, 10205},
        {12001, 12004}, {12101, 12104}, {12201, 12204}};
    // Both ends belong to the block: {500, 502} adds 500, 501 and 502.
    for (const auto& [from, to] : blocks)
        for (int t = from; t <= to; ++t) named.push_back(t);
    // Single ids outside the blocks. An id that is also in a list above is looked up twice, which
    // does no harm.
    for (int t : {1601, 1700, 2801, 2901, 2902, 2911, 2912, 13001, 13101, 13201, 13002, 13102, 13202, 14001, 14101,
                  14201})
        named.push_back(t);
    for (int id : named)
        if (!textIds.count(id)) ADD_FAILURE() << ft << ": no text " << id;
}

TEST_F(GameDataTest, TunablesAndEquationsAreCompleteAndWellFormed) {
    const char* f = "ParamsBaseInfos";
    const char* keys[] = {
        "offline_ear_frequency", "offline_reward_max", "Init_Have_Ant_Num", "Max_Have_Ant_Num",
        "Begin_Add_Ant_Num_House_Id", "House_Max_Lv", "lucky_chest_frequence", "WaiterAnt_DigStoneNum",
        "WaiterAnt_BookNum", "Build_House_Ad_Reduce_Time", "Build_House_Ad_Play_Max_Num",
        "Build_House_Diamond_Reduce_Time", "Build_House_Diamond_Reduce_Num", "auto_clean_frequence",
        "double_profits_time", "auto_clean_time", "auto_collect_times", "anto_pub_times", "anto_pub_cd", "HireAdNum",
        "Merge_Ant_Reward", "Ad_House_Upgrade_Max_Count", "Diamond_Change_Book_BookNum",
        "Diamond_Change_Book_DiamondNum", "random_affair_times", "random_affair_frequency_min",
        "random_affair_frequency_max", "speed_ants1_interval_time", "speed_ants1_disapper_time", "super_ants1_num",
        "super_ants2_num", "super_ants1_show_time", "super_ants2_show_time", "super_ants1_interval_time",
        "super_ants2_interval_time"};
    // Counts rows per key, so that a missing key (0) and a repeated one (2 or more) fail the same
    // test below.
    std::map<std::string, int> count;
    const auto& rows = Table<ParamsData>().GetInfo(-1)->ParamsBaseInfos_List;
    for (size_t i = 0; i < rows.size(); ++i) {
        ++count[rows[i].ParamKey];
        // Every row is checked here, including keys that are not in the list above. An empty
        // result means that the text is no whole number, and it must not be read.
        auto v = ParamsData::ToInt(rows[i].ParamValue);
        if (!v) ROW_FAIL(f, i) << rows[i].ParamKey << " is not a whole number";
        else if (*v <= 0) ROW_FAIL(f, i) << rows[i].ParamKey << " is not positive";
    }
    for (const char* k : keys)
        if (count[k] != 1) ADD_FAILURE() << f << ": key " << k << " occurs " << count[k] << " times";
    auto& p = Table<ParamsData>();
    // These relations hold between rows, so the checks of single values above cannot see them.
    // Equal ant numbers pass, but the two affair frequencies must differ.
    EXPECT_LE(p.GetIntParam("Init_Have_Ant_Num"), p.GetIntParam("Max_Have_Ant_Num")) << f;
    EXPECT_LT(p.GetIntParam("random_affair_frequency_min"), p.GetIntParam("random_affair_frequency_max")) << f;
    EXPECT_LE(p.GetIntParam("offline_ear_frequency"), p.GetIntParam("offline_reward_max")) << f;
    // The top level is stored in two tables, and a change to one must be made to the other.
    EXPECT_EQ(p.GetIntParam("House_Max_Lv"), PriceMaxLevel()) << f << ": House_Max_Lv and the Price track differ";

    const char* fe = "EquationBaseInfos";
    std::vector<std::string> eqKeys = {"AntBaseGold", "HouseBaseUpdGold", "HouseBaseRentGold", "OffLineRentGold",
                                       "BaoxiangRewardGold", "CalInstantMoney", "DiamondHouseType_BaseDiamondNum",
                                       "DiamondHouseType_BaseAddition", "DiamondHouseType_BaseUpdExtAdd",
                                       "DiamondHouseType_BaseUpdGold", "UnlockWaiterAntDiamondNum"};
    // The keys come from the function that the price formula's bands follow, so a changed band is
    // checked without editing this list. 600 lies beyond the last edge at 500, so the open band is
    // included.
    for (int n = 0; n <= 600; ++n) eqKeys.emplace_back(EquationTools::AntUpdGoldKey(n));
    // Runs one past level 50 to cover the end of both bandings. Where a banding has no key, as for
    // upgrade prices from 50 on, nothing is added.
    for (int l = 0; l <= 51; ++l) {
        if (auto k = EquationTools::HouseUpdGoldKey(l)) eqKeys.emplace_back(*k);
        if (auto k = EquationTools::HouseUpdRentGoldKey(l)) eqKeys.emplace_back(*k);
    }
    const auto& eqRows = Table<EquationData>().GetInfo(-1)->EquationBaseInfos_List;
    std::map<std::string, int> eqCount;
    for (size_t i = 0; i < eqRows.size(); ++i) {
        ++eqCount[eqRows[i].EquationKey];
        // The formulas treat a negative coefficient as adding or paying nothing, so it would go
        // unnoticed in play.
        for (float k : eqRows[i].CoefficientKList)
            if (k < 0) ROW_FAIL(fe, i) << eqRows[i].EquationKey << " has a negative coefficient";
    }
    // Many counts share one key, so the set reduces the list to one check per key.
    for (const auto& k : std::set<std::string>(eqKeys.begin(), eqKeys.end())) {
        if (eqCount[k] != 1) {
            ADD_FAILURE() << fe << ": key " << k << " occurs " << eqCount[k] << " times";
            // The row is read just below, and a missing one may have no pointer to read.
            continue;
        }
        const auto* row = Table<EquationData>().GetEquationBaseInfo(k);
        // These three formulas read a second coefficient, and too short a list makes them log an
        // error and return nothing.
        const size_t need = (k == "HouseBaseUpdGold" || k == "HouseBaseRentGold" || k == "BaoxiangRewardGold") ? 2 : 1;
        if (row->CoefficientKList.size() < need) ADD_FAILURE() << fe << ": key " << k << " has too few coefficients";
    }
}

// Follows one room from level 1 to the top, feeding each result into the next call as the game's
// formulas expect, and then does the same for the ant price.
TEST_F(GameDataTest, CostsOutgrowIncomeAlongTheWholeLevelRange) {
    const int maxLevel = PriceMaxLevel();
    ASSERT_GE(maxLevel, 2);
    auto rent = EquationTools::GetHouseBaseRentGold(1);
    // At level 1 the price comes from the base row alone, so the zero passed as the current price
    // has no effect.
    auto price = EquationTools::GetNextHouseUpdGold(1, 1, IdleNum::zero);
    ASSERT_TRUE(rent && price);
    // The cast makes this a float division. The result is how many rents the first upgrade costs,
    // the measure for the last one below.
    const float firstRatio = static_cast<float>(price->Value()) / rent->Value();
    for (int level = 1; level < maxLevel; ++level) {
        auto nextRent = EquationTools::GetNextHouseRentGold(level, 1, *rent);
        // Fatal, because the optional is read in the next line.
        ASSERT_TRUE(nextRent) << "no rent after level " << level;
        EXPECT_TRUE(*nextRent > *rent) << "rent does not grow at level " << level;
        rent = nextRent;
        // The rent is needed up to the top level, but the last upgrade starts one level below it.
        // With a top level of 50, rents run to level 50 and prices to level 49, and asking for a
        // price at 50 would give none.
        if (level + 1 < maxLevel) {
            auto nextPrice = EquationTools::GetNextHouseUpdGold(level + 1, 1, *price);
            ASSERT_TRUE(nextPrice) << "no upgrade price at level " << level + 1;
            EXPECT_TRUE(*nextPrice > *price) << "upgrade price does not grow at level " << level + 1;
            price = nextPrice;
        }
    }
    // If the first upgrade costs 8 rents, the last must cost more than 80. Growing prices alone
    // would not show this, because the rent grows as well.
    EXPECT_GT(static_cast<float>(price->Value()) / rent->Value(), 10 * firstRatio)
        << "the last upgrade should take far more rents than the first";
    // The first crew (as many ants as a fresh map has places) is free, so a fresh save digs its
    // first room with three ants; from there every hire costs more than the one before.
    IdleNum ant = IdleNum::zero;
    // Each price is the input for the next, so a wrong step carries on into all later ones. 600
    // hires reach well into the last band, which starts after 500.
    for (int n = 1; n <= 600; ++n) {
        auto next = EquationTools::GetNextAntUpdGold(n, ant);
        ASSERT_TRUE(next) << n;
        // Hires 1 to 3 may cost the same as the one before, so prices of 0, 0, 0 pass. From hire 4
        // on, an equal price fails.
        if (n < 4)
            EXPECT_TRUE(*next >= ant) << "ant price falls at hire " << n;
        else
            EXPECT_TRUE(*next > ant) << "ant price does not grow at hire " << n;
        ant = *next;
    }
}

} // namespace
