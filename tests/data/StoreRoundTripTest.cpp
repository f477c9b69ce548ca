// Every save document through the file format and back, with a non-default value in every
// member: the second write must equal the first byte for byte, and a record read back
// keeps its values (no "new record" set-up runs on read).
#include <gtest/gtest.h>

#include <string>

#include "StoreTestClock.h"
#include "core/save/SaveCodec.h"
#include "data/tables/AntBaseInfos.h"
#include "data/tables/ShopBaseInfos.h"
#include "data/records/UseMedalInfos.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBackPackInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/records/UserSnackStandInfos.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

namespace {

// Makes a new object at each call, so no two members filled with it share one number by accident.
std::shared_ptr<IdleNum> Num(int v) { return std::make_shared<IdleNum>(IdleNum(v)); }

// Writes the document, reads it back, writes the result and compares the two byte sequences. A
// member lost on the way returns to its default and shows in the second write: a Diamond of 50
// would come out as 0. Members left out of the file cannot be caught this way, because both writes
// omit them, so tests check those on the returned document. Returns null when the read fails, so
// callers assert on the result before using it.
template <class T>
std::shared_ptr<T> RoundTrip(const T& doc) {
    auto first = SaveCodec::Write(doc);
    EXPECT_TRUE(first.ok()) << first.error;
    auto back = SaveCodec::Read<T>(first.bytes);
    EXPECT_TRUE(back.ok()) << back.error;
    // A read can succeed while skipping unknown members or keeping defaults for missing ones.
    // Requiring no warnings rules that out.
    EXPECT_TRUE(back.warnings.empty()) << (back.warnings.empty() ? "" : back.warnings.front());
    // EXPECT_TRUE above records a failure but does not stop, so this keeps a failed read from
    // being dereferenced below.
    if (!back.ok()) return nullptr;
    auto second = SaveCodec::Write(*back.document);
    EXPECT_EQ(first.bytes, second.bytes) << SaveRecordInfo<T>::Get().Name();
    return back.document;
}

// The codec is called directly in these tests, with no store to set the two times, so they are
// filled in by hand to give them values to lose.
void Stamp(UserBaseInfo& d) {
    d.LastModifyTime = "2026-03-10 09:00:01";
    d.LastLoadInfoTime = "2026-03-09 08:00:00";
}

class StoreRoundTripTest : public store_test::ClockTest {};

// Fills the player record member by member. When a member is added to the record, it needs a
// non-default value here as well, or its loss would go unnoticed, and the member count at the end
// has to be raised.
TEST_F(StoreRoundTripTest, PlayerRecord) {
    SetLocal(2026, 3, 10, 11, 0, 0); // before noon: a fresh record keeps LoginDate null
    UserInfo u(UserBlankRecord{});
    Stamp(u);
    u.LoginDate = "2026-03-09 00:00:00";
    u.Language = TesselEngine::SystemLanguage::Chinese;
    u.isEndGuide = true;
    u.GuideValue = 1000;
    u.GuideList = {3, 5, -1, -101, -156, -202};
    u.isPubblicityActive = u.isMergeAntActive = true;
    // Some flags are cleared where others are set, because a flag proves something only when it
    // differs from its default.
    u.isFirstPay = u.isFirstPay_antlibao1 = u.isFirstPay_antlibao2 = false;
    u.isFirstPay_antlibao3 = u.isFirstPay_antlibao4 = false;
    u.antlibao3 = u.antlibao4 = false;
    u.shopGiftTime = 1773000000;
    u.Money = 12.99f;
    u.RandomId = 4;
    u.isFirstShowDoubleProfits = u.IsFirstShowWealthyAnim = true;
    u.LastChooseWaiterAntIndex = 2;
    u.GetBaoxiangCount = 17;
    u.NextGetDaimondTime = 1773100000;
    u.IsBgmMute = u.IsEffectMute = true;
    u.UnlockDiamondArray = {1, 2, 3};
    u.UnlockDiamondIndex = 2;
    u.dialyDiomond = 6;
    u.ReceiveDailyDimond = 12;
    u.curDialyDiomond = 3;
    u.diomondCold = {1, 2, 3, 4, 5};
    u.nextDialyDiomond = 1773200000;
    // The list is compared as a whole further down, so the order and the final None entry have to
    // survive too.
    u.UnlockTipTypeList = {MainMenuViewTipType::Main, MainMenuViewTipType::Map, MainMenuViewTipType::Shop,
                           MainMenuViewTipType::None};
    u.NextAdHireTime = 1773300000;
    u.CurAdHireTime = 5;
    u.HireType = MainViewHireType::Ad;
    u.StageGiftGardenNum = 8;
    u.StageGiftBookNum = 150;
    u.StageGiftBranch2 = u.StageGiftBranch3 = true;
    u.isFirstLogin = false;
    u.UserId = "u-1";
    u.DeviceId = "d-2";
    u.PassportId = "p-3";
    u.Password = "c2VhbGVk";
    u.VersionCode = 7;
    auto back = RoundTrip(u);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->LoginDate, "2026-03-09 00:00:00");
    EXPECT_EQ(back->Language, TesselEngine::SystemLanguage::Chinese);
    EXPECT_EQ(back->HireType, MainViewHireType::Ad);
    EXPECT_EQ(back->UnlockTipTypeList, u.UnlockTipTypeList);
    EXPECT_EQ(back->diomondCold, u.diomondCold);
    EXPECT_EQ(back->NextGetDaimondTime, 1773100000); // not renewed by Init
    EXPECT_EQ(back->VersionCode, 7);
    EXPECT_EQ(back->StageGiftBookNumIndex, 200);

    const auto& members = UserInfo::SaveClassInfo().Members();
    // Stops the test on a wrong count, since the index taken from the size below relies on it. The
    // number also changes whenever a stored member is added or removed.
    ASSERT_EQ(members.size(), 48u);
    EXPECT_EQ(members.front().name, "LoginDate");
    // With 48 members this is index 44, so exactly three members follow VersionCode. The last of
    // them is named with a base class prefix, which shows that the inherited members come after
    // the record's own.
    EXPECT_EQ(members[members.size() - 4].name, "VersionCode");
    EXPECT_EQ(members.back().name, "UserBaseInfo+disposedValue");
}

// The record and the ant are made at one time and read at a later one. Any rule for new records
// that ran during the read would leave a value from the later time.
TEST_F(StoreRoundTripTest, FreshRulesDoNotRunOnRead) {
    SetLocal(2026, 3, 10, 11, 0, 0);
    UserInfo fresh; // before noon: LoginDate stays null
    Stamp(fresh);
    // Made while the clock still stands at 11:00 on the 10th. Moving this below the next SetLocal
    // would break the isNew check at the end.
    NormalAntInfo ant(2, 3, AntType::Normal);
    // The bytes are taken before the clock moves, so the file holds the state of a record from the
    // morning of the 10th.
    auto bytes = SaveCodec::Write(fresh).bytes;
    SetLocal(2026, 3, 12, 23, 0, 0); // a fresh record made now would take today's date and a new window
    auto back = SaveCodec::Read<UserInfo>(bytes);
    ASSERT_TRUE(back.ok());
    // Null has to come back as null. Neither an empty text nor the date of the 12th would do.
    EXPECT_TRUE(back.document->LoginDate.IsNull());
    // The end of the window that the record was given at 11:00 on the 10th. By the clock of the
    // read it is already past, and the read must still leave it alone.
    EXPECT_EQ(back.document->NextGetDaimondTime, Local(2026, 3, 10, 22, 0, 0));

    UserAntInfos ants;
    Stamp(ants);
    // Stores a copy of `ant`, so the local one remains for comparing the id and the time.
    ants.CurTotalAntInfoList.push_back(std::make_shared<NormalAntInfo>(ant));
    auto antsBack = RoundTrip(ants);
    ASSERT_TRUE(antsBack);
    // The id was created with the ant. Equality shows that reading restores the stored id and does
    // not create another.
    EXPECT_EQ(antsBack->CurTotalAntInfoList[0]->Uid, ant.Uid);
    EXPECT_EQ(antsBack->CurTotalAntInfoList[0]->isNew, Local(2026, 3, 10, 11, 0, 0));
}

// One pass over the smaller documents, each in its own block of lines. Where the result of
// RoundTrip is ignored, the comparison of bytes inside it is the whole check.
TEST_F(StoreRoundTripTest, SmallPlayerStores) {
    UserResInfo res;
    Stamp(res);
    res.Gold = std::make_shared<IdleNum>(12345);
    res.Diamond = 50;
    res.MedalNum = 3;
    RoundTrip(res);

    UserMapInfos maps;
    Stamp(maps);
    maps.LastInfoMapId = 2;
    maps.LastInfoBranchId = 3;
    auto m = std::make_shared<UserMapInfo>(1);
    auto b = std::make_shared<UserBanchInfo>();
    b->MapId = 1;
    b->BranchId = 2;
    // The list holds the same branch object twice, so a shared reference goes through the format
    // as well as separate records.
    m->CurOpenBranchs = {b, b};
    maps.UserMapInfo_List = {m};
    auto mapsBack = RoundTrip(maps);
    ASSERT_TRUE(mapsBack);
    EXPECT_EQ(mapsBack->GetUserBanchInfo(1, 2)->BranchId, 2);
    // The test does not assign OfflineTime. It holds the clock's time, so the clock must stand
    // still from here back to where the record was made.
    EXPECT_EQ(mapsBack->UserMapInfo_List[0]->OfflineTime, RealNow());

    UserAllTimeInfo times;
    Stamp(times);
    auto t = std::make_shared<UserBranchTimeInfo>(1, 2);
    // The parts reached through this record are used without being created here, so its
    // constructor has to supply DoubleProfits, AutoCollect, AutoClean and AutoPublicity.
    t->DoubleProfits->StartTime = 10;
    t->DoubleProfits->EndTime = 20;
    t->AutoCollect->ContinuedCount = 3;
    t->AutoCollect->AccumulationCount = 9;
    t->AutoClean->IsActive = true;
    t->AutoPublicity->CoolingTime = "2026-03-10 10:00:00";
    t->AutoPublicity->IsCooling = true;
    times.UserBranchTimeInfoList = {t};
    auto timesBack = RoundTrip(times);
    ASSERT_TRUE(timesBack);
    EXPECT_EQ(timesBack->GetUserBranchTimeInfo(1, 2)->AutoPublicity->CoolingTime, "2026-03-10 10:00:00");

    UserBackPackInfo pack;
    Stamp(pack);
    PropBaseInfo prop;
    prop.PropId = 21;
    prop.PropType = PropType::AutoClean;
    prop.PropNumType = PropNumType::Time;
    auto stack = std::make_shared<UserPropInfo>(prop, 4, Num(900));
    stack->IsNewGet = stack->IsUsed = true;
    // The second stack has no value object, so the list covers both a number and a null in the
    // same member.
    pack.UserPropInfos = {stack, std::make_shared<UserPropInfo>(prop, 1, nullptr)};
    auto packBack = RoundTrip(pack);
    ASSERT_TRUE(packBack);
    // Finding the stack by its id also proves that the id was stored, since the id is generated
    // and not set by the test.
    EXPECT_EQ(packBack->GetUserPropInfo(stack->PropUid.str())->PropType, PropType::AutoClean);
    // A missing number must stay missing and not return as an IdleNum of zero.
    EXPECT_EQ(packBack->UserPropInfos[1]->PorpValue, nullptr);

    UserAllShopInfo shop;
    Stamp(shop);
    shop.LoginDate = "2026-03-10 00:00:00";
    shop.UserStageGiftInfoList = {std::make_shared<UserStageGiftInfo>(11), std::make_shared<UserStageGiftInfo>(4)};
    RoundTrip(shop);

    UserShopBuyInfo buy;
    Stamp(buy);
    buy.AlreadyBuyGitBag_List = {1, 9};
    buy.IsDobleIcome = buy.IsCleanForever = buy.IsCollectMoneyForever = buy.IsAntAddSpeed = true;
    RoundTrip(buy);

    UseMedalInfos medals;
    Stamp(medals);
    auto medal = std::make_shared<UserMedalInfo>();
    medal->MedalGetWay = Nq::Game::MedalGetWay::UpgradeOnceAnimal;
    medal->GetMedalMax = 5;
    medal->CurGetMedalNum = 2;
    medals.UseMedalInfo_List = {medal};
    auto medalsBack = RoundTrip(medals);
    ASSERT_TRUE(medalsBack);
    // The lookup goes by the way the medal was earned, so it works only if that enum value came
    // back correctly.
    EXPECT_EQ(medalsBack->GetUserMedalInfo(Nq::Game::MedalGetWay::UpgradeOnceAnimal)->CurGetMedalNum, 2);
}

// Covers the room and building documents, whose records nest lists, enums and numbers held by
// pointer.
TEST_F(StoreRoundTripTest, RoomsAndJobs) {
    UserHouseInfos houses;
    Stamp(houses);
    houses.MapId = 1;
    auto h = std::make_shared<UserHouseInfo>();
    h->MapId = 1;
    h->BranchId = 2;
    h->HouseId = 3;
    h->NumHouseId = 4;
    h->HouseTypeNameNo = 105;
    h->CurHouseType = HouseType::HouseType_KS;
    h->CurLevel = 9;
    // The numbers differ from one another on purpose. If two fields were exchanged by the read,
    // equal values would hide it, while 1 and 2 make the second write differ.
    h->CurHouseUpgradeGold = Num(1);
    h->NextHouseUpgradeGold = Num(2);
    h->CurHouseRentGold = Num(3);
    h->NextHouseRentGold = Num(4);
    h->CurHouseLevel = UserHouseLevel::UHL_JingPin;
    h->HouseStatus = UserHouseStatus::UHS_Renting;
    h->CurGoldNum = 5;
    h->AccRentGold = Num(6);
    h->AccAnimalRentGold = Num(7);
    h->AccDoubleRentGold = Num(8);
    h->AccAnimalDoubleRentGold = Num(1234567);
    // The single upgrade track is of the DiamondLimited kind. Its MaxLevel of 10 must not be taken
    // for the level limit of the room, which is checked after the read.
    auto track = std::make_shared<UserHouseUpgradeInfo>();
    track->HouseUpgradeType = HouseUpgradeType::DiamondLimited;
    track->MaxLevel = 10;
    track->CurLevel = 2;
    track->CurValue = 3.5f;
    track->NextCost = Num(40);
    track->NextPrice = Num(41);
    track->NextUpdRate = 0.25f;
    h->UserHouseUpgradeInfo_List = {track};
    h->CurDaimondNum = 2;
    h->CurSpawneDaimondCount = 1;
    h->CurAdUpgradeCount = 3;
    h->CurDustNum = 4;
    h->ProRentHouseTime = 1773000000;
    h->CurBuildAdPlayCount = 2;
    houses.UserHouseInfo_List = {h};
    auto d = std::make_shared<UserDiamondHouseTypeInfo>(2, HouseType::HouseType_RGY);
    d->Addition = 1.25f;
    d->UpdExtAddition = 2.5f;
    d->UpdExtBaseValue = Num(77);
    houses.UserDiamondHouseTypeInfo_List = {d};
    houses.UnlockHouseType_List = {HouseType::HouseType_CG, HouseType::HouseType_QJ};
    // The three lists of the same enum get different contents, so that one cannot stand in for
    // another.
    houses.NewHouseType_List = {HouseType::HouseType_QJ};
    houses.DevelopedHouseType_List = {HouseType::HouseType_CG, HouseType::HouseType_PB};
    houses.curHigeHouseType = HouseType::HouseType_PB;
    houses.LastTipUnlockHouseNumId = 6;
    auto housesBack = RoundTrip(houses);
    ASSERT_TRUE(housesBack);
    EXPECT_EQ(housesBack->GetUserHouseInfo(2, 3)->HouseStatus, UserHouseStatus::UHS_Renting);
    // The room's track allows 10 levels but does not count for this limit, which therefore comes
    // out as 50.
    EXPECT_EQ(housesBack->GetUserHouseInfo(2, 3)->MaxLevel(), 50); // no Price track

    UserBuildInfos builds;
    Stamp(builds);
    builds.MapId = 1;
    auto job = std::make_shared<UserBuildInfo>();
    job->MapId = 1;
    job->BranchId = 2;
    job->HouseId = 3;
    job->NumHouseId = 4;
    job->BuildType = BuildType::BT_BuildHouse;
    job->BuildHouseType = HouseType::HouseType_YY;
    job->DigRoadIndex = {0, 1, 2, 3, 4};
    job->DigHouseIndex = {7};
    job->DigHouseSkill = AntSkillType::AntSkillType_WT;
    job->DigRoadSkill = AntSkillType::AntSkillType_YS;
    job->DigOnceStoneTimes = 3;
    job->BuildOverTime = 1773000123;
    job->BuildNeedTime = 60;
    job->CurDigTime = 44;
    builds.UserBuildInfo_List = {job};
    auto bt = std::make_shared<UserBuildTime>(1, 2);
    bt->CurBranchDigTime = 1;
    bt->CurBranchTotalDigTime = 2;
    // Goes through the method instead of setting a field, and the 30 is expected in
    // DigTime_SuperAnt after the read.
    bt->AddDigTime(30);
    builds.UserBuildTime_List = {bt};
    builds.CurAccDigTime = 99;
    auto buildsBack = RoundTrip(builds);
    ASSERT_TRUE(buildsBack);
    // Five is the number of entries in DigRoadIndex, {0, 1, 2, 3, 4}, so the helper works on the
    // list that was read.
    EXPECT_EQ(buildsBack->GetUserBuildInfo(2)->HaveDigRoadCount(), 5);
    EXPECT_EQ(buildsBack->GetUserBuildTime(2)->DigTime_SuperAnt, 30);
}

TEST_F(StoreRoundTripTest, AntsCustomersGardenAndStands) {
    UserAntInfos ants;
    Stamp(ants);
    ants.MapId = 1;
    ants.CurBuyAntNum = 4;
    ants.CurExtraAntNum = 2;
    ants.CurRemainAntNum = 1;
    ants.CurUpdGold = Num(10);
    ants.NextUpdGold = Num(20);
    ants.RealNextUpdGold = Num(30);
    ants.UnlockSkill_List = {AntSkillType::AntSkillType_YS, AntSkillType::AntSkillType_WT};
    ants.NewSkill_List = {AntSkillType::AntSkillType_Swim};
    auto branch = std::make_shared<UserAntInfo>(1, 2);
    branch->CurAntNum = 3;
    branch->IsOpenZhaoDaiAnt = branch->IsActiveAddSpeed = true;
    branch->AddSpeedStartTime = 100;
    branch->AddSpeedEndTime = 200;
    auto special = std::make_shared<SpecialAntInfo>();
    special->BranchId = 2;
    special->Uid = "s-1";
    special->SourceType = 3;
    special->AntType = AntType::SuperAnt;
    special->AntNum = 2;
    special->StartTime = 5;
    special->EndTime = 65;
    special->TotalEffectTime = 60;
    special->DigOnceNum = 4;
    special->IsLoadEnd = special->IsWaitLeave = true; // not stored
    branch->SpecialAntInfo_List = {special};
    // The table row serves to build the waiter and is not itself put into the document, so
    // whatever the waiter needs after a read has to come from its own stored members.
    AntWaiterEntity row;
    row.WaiterAntType = WaiterAntType::ClearDust;
    row.MaxLv = 5;
    row.WorkTime = {30, 40};
    row.RestTime = {90};
    auto waiter = std::make_shared<WaiterAntInfo>(2, row);
    waiter->IsUnLock = waiter->IsNewUnLock = true;
    waiter->AntLv = 2;
    waiter->CurTrainNum = 7;
    waiter->CurStatus = 2;
    waiter->EffectBeginTime = 11;
    waiter->EffectEndTime = 101;
    branch->WaiterAntInfo_List = {waiter};
    branch->CurBookNum = 12;
    branch->DigStoneCount = 8;
    ants.UserAntInfo_List = {branch};
    ants.CurAntInBranchId = 2;
    ants.CurTotalAntInfoList = {std::make_shared<NormalAntInfo>(2, 4, AntType::Normal)};
    ants.CurMaxHaveAntNum = 10;
    ants.CurBuyHaveAntNum = 2;
    ants.CurWaitUnlockAntNum = 1;
    auto antsBack = RoundTrip(ants);
    ASSERT_TRUE(antsBack);
    const auto& sp = antsBack->GetAntInfoByBanchId(2)->SpecialAntInfo_List[0];
    EXPECT_EQ(sp->AntType, AntType::SuperAnt);
    // Both flags were set to true before the write. Since neither write contains them, the byte
    // comparison cannot show this, and they are checked here to have returned to false.
    EXPECT_FALSE(sp->IsLoadEnd);
    EXPECT_FALSE(sp->IsWaitLeave);
    // 30 is the first entry of the WorkTime given above. Setting AntLv to 2 after the waiter was
    // built does not turn it into the second entry, 40.
    EXPECT_EQ(antsBack->GetAntInfoByBanchId(2)->WaiterAntInfo_List[0]->CurWorkTime, 30);
    EXPECT_EQ(antsBack->CurTotalMaxAntNum(), 12);

    UserAnimInfos anims;
    Stamp(anims);
    anims.MapId = 1;
    auto ba = std::make_shared<UserBranchAnimInfo>(1, 2);
    auto rent = std::make_shared<AnimRentInfo>();
    rent->BranchId = 2;
    rent->HouseId = 3;
    rent->AnimId = 4;
    rent->ModelId = 5;
    rent->HouseType = HouseType::HouseType_DY;
    rent->MoveSpeed = 1.5f;
    rent->RentOverTime = 999;
    rent->IsRentStart = rent->IsRentOver = true;
    ba->AnimRentInfo_List = {rent};
    // First in, first out: 7 leaves the line first.
    ba->WaitAnimInfo_Que = {7, 8, 9, 10, 11};
    ba->NormalWaitCount = 4;
    auto kind = std::make_shared<UserAnimInfo>();
    kind->MapId = 1;
    kind->BranchId = 2;
    kind->AnimId = 4;
    kind->AnimApperaWeight = 6;
    kind->IsNewFlag = false;
    kind->IsWealthy = true;
    kind->NextAppearTime = 12345; // not stored
    kind->CurLevel = 3;
    kind->MaxLevel = 8;
    kind->CurRentValue = Num(1);
    kind->NextAddRent = Num(2);
    kind->CurEarnValue = Num(3);
    kind->NextUpdPiece = Num(4);
    kind->DiamondPrice = 30;
    ba->AnimalInfo_List = {kind};
    anims.UserBranchAnimInfo_List = {ba};
    auto animsBack = RoundTrip(anims);
    ASSERT_TRUE(animsBack);
    auto q = animsBack->GetUserBranchAnimInfo(2)->WaitAnimInfo_Que;
    // The comparison includes the order, because a reversed or rotated line would let the wrong
    // customer go first.
    EXPECT_EQ(q, (std::deque<int>{7, 8, 9, 10, 11}));
    // The 12345 set above is left out of the file, so the record read back starts again from 0.
    EXPECT_EQ(animsBack->GetAnimalInfo(2, 4)->NextAppearTime, 0);
    EXPECT_EQ(animsBack->GetUserAnimRentInfo(2, 3)->HouseType, HouseType::HouseType_DY);

    UserGardenInfo garden(3);
    Stamp(garden);
    garden.IsUnlock = true;
    auto item = std::make_shared<UserGardenItemInfo>();
    item->MapId = 3;
    item->ItemId = 30;
    item->ItemType = GardenItemType::Facility;
    item->CurBuyNum = 2;
    item->MaxBuyNum = 5;
    item->CurSeqId = 303;
    item->CurBranchId = 2;
    item->BuyNeedResType = GameResType::Diamond;
    item->CurDiamondBuyPiece = 15;
    item->CurBuyPiece = Num(500);
    item->CurAddEarn = Num(6);
    garden.UserGardenItemInfo_List = {item};
    garden.UnlockGardenSeq_List = {301, 302};
    auto gardenBack = RoundTrip(garden);
    ASSERT_TRUE(gardenBack);
    // The lookup filters by item type, so a single result shows that the type was kept along with
    // the item.
    EXPECT_EQ(gardenBack->GetUserItemInfoByType(GardenItemType::Facility).size(), 1u);

    UserSnackStandInfos stands(2);
    Stamp(stands);
    auto stand = std::make_shared<UserSnackStandInfo>();
    // The stand is a record inside a list but also has the two base times of a whole document.
    // They are stamped separately and checked at the end of this test.
    Stamp(*stand);
    stand->MapId = 2;
    stand->BranchId = 1;
    stand->IsUnlock = stand->IsNewUnlock = true;
    stand->SnackStandType = SnackStandType::HamburgerShop;
    stand->AddEarning(IdleNum(30));
    stands.UserSnackStandInfo_List = {stand};
    auto standsBack = RoundTrip(stands);
    ASSERT_TRUE(standsBack);
    // The pointers are dereferenced to compare the numbers themselves. The 30 was added to a new
    // stand, so it is the whole sum.
    EXPECT_EQ(*standsBack->GetUserSnackStandInfo(1)->CurEarnings, IdleNum(30));
    EXPECT_EQ(standsBack->GetUserSnackStandInfo(1)->LastModifyTime, "2026-03-10 09:00:01");
}

// Uses a document with a queue and nested lists, so that cuts and changed bytes fall in many kinds
// of places.
TEST_F(StoreRoundTripTest, DamagedFilesFailTheReadWithoutHarm) {
    UserAnimInfos anims;
    Stamp(anims);
    auto ba = std::make_shared<UserBranchAnimInfo>(1, 2);
    ba->WaitAnimInfo_Que = {1, 2, 3};
    ba->AnimalInfo_List = {std::make_shared<UserAnimInfo>()};
    ba->AnimRentInfo_List = {std::make_shared<AnimRentInfo>()};
    anims.UserBranchAnimInfo_List = {ba};
    auto bytes = SaveCodec::Write(anims).bytes;
    // The loops below cause a great many failed reads, whose messages would otherwise fill the
    // console.
    TesselEngine::Debug::SetConsoleEnabled(false);
    // Tries each shorter length, from no bytes at all up to one byte short of the whole. Even a
    // file that lacks just its last byte must be refused.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(SaveCodec::Read<UserAnimInfos>(cut).ok()) << n;
    }
    // Changes one byte at a time, each in a fresh copy so that damage does not add up. No result
    // is expected, because a changed byte inside a value can still give a readable file with
    // another value.
    for (size_t i = 0; i < bytes.size(); ++i) {
        auto flipped = bytes;
        flipped[i] ^= 0xA5;
        (void)SaveCodec::Read<UserAnimInfos>(flipped); // may or may not read; must not crash
    }
    // A file of another document does not bind to this one.
    EXPECT_FALSE(SaveCodec::Read<UserGardenInfo>(bytes).ok());
}

TEST_F(StoreRoundTripTest, ListOfRoomsUsesTheGameLibraryInItsName) {
    const auto& members = UserHouseInfos::SaveClassInfo().Members();
    // Makes sure that index 1 exists before it is used below.
    ASSERT_GE(members.size(), 2u);
    // Compares the full type name, including the assembly part inside the double brackets, so a
    // change in its punctuation or spacing fails too.
    EXPECT_EQ(members[1].type.className,
              "System.Collections.Generic.List`1[[Nq.Game.Data.UserHouseInfo, Assembly-Tunnelwork, Version=0.0.0.0, "
              "Culture=neutral, PublicKeyToken=null]]");
}

} // namespace
