#pragma once
// The rooms and snack stands on the packaged world, headless on a stepped clock: rooms opened
// the way the player opens them (chosen, dug, built, skipped), their controls found through the
// map manager, a recorder of what the rooms and stands post, and the customers' side of an ended
// rent (what the customer manager pays into a room and posts) for the rent tests.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/records/UserSnackStandInfos.h"
#include "data/records/UserTimeInfo.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/stores/UserSnackStandData.h"
#include "data/stores/UserTimeData.h"
#include "game/build/BuildTestSupport.h"
#include "rooms/HouseCtrl.h"
#include "rooms/SnackManager.h"
#include "rooms/house/RentGold.h"
#include "rooms/house/RoomRent.h"
#include "rooms/snack/SnackCtrl.h"

namespace rooms_test {

using namespace Nq::Game;
using namespace Nq::Game::Data;
using D = GameMessageDefine;
using game_test::Posted;
using NQ::Core::Num::IdleNum;

// Takes what the rooms and the snack stands post and hear.
class RoomRecorder : public game_test::MessageRecorder {
public:
    using D = GameMessageDefine;
    RoomRecorder()
        : MessageRecorder("rooms_test+RoomRecorder",
                          {D::Update_User_Res_Gold, D::Update_User_Res_Diamond, D::Add_Onec_Dust_Of_MaxDust,
                           D::Clear_Once_Dust_Of_MaxDust, D::Skip_Build_House_Time, D::Unlock_Branch_Snackstand,
                           D::Close_Pop_View_Msg, D::Unlock_One_House}) {}
};

// A rewarded-ad network whose ads are ready while `ready` is set and are always watched to the end.
class WatchedAd : public BaseAdSdk {
public:
    explicit WatchedAd(bool* ready) : ready_(ready) {}
    bool IsReady(AdPlayType type) override { return type == AdPlayType::Reward && *ready_; }
    void OnInit() override {}
    bool LoadAd() override { return true; }
    void ShowAd() override {
        ++shown;
        Report(AdResultType::Play);
        Report(AdResultType::Reward);
    }
    int shown = 0;

private:
    bool* ready_;
};

class RoomsSceneTest : public build_test::BuildSceneTest {
protected:
    void SetUp() override {
        BuildSceneTest::SetUp();
        HouseCtrl::ResetRaycastEnd();
        rooms = std::make_shared<RoomRecorder>();
        gameMain->bindToMessage(rooms);
    }

    static HouseCtrl* Ctrl(int branch, int room) { return Mm()->GetHouseCtrl(branch, room); }
    static SnackManager* Sm() { return TesselEngine::Object::FindObjectOfType<SnackManager>(); }
    static UserResInfo& Res() { return *StoreOf<UserResData>().GetInfo(-1); }
    static IdleNum Gold() { return Res().Gold ? *Res().Gold : IdleNum::zero; }
    static UserSnackStandInfo* Stand(int branch, int map = 1) {
        return StoreOf<UserSnackStandData>().GetInfo(map)->GetUserSnackStandInfo(branch);
    }
    // The tutorial over, so dust gathers from the first second.
    static void EndTutorial() {
        Player()->isEndGuide = true;
        Player()->GuideValue = 1000;
    }

    // Opens a room the way the player does: chosen, dug out, built, and the build skipped.
    void OpenRoom(int branch, int room, HouseType type = HouseType::HouseType_CG) {
        EnsureRoom(branch, room);
        Choose(branch, room, type);
        DigAll(branch);
        Tick();
        Send(MessageFactory::CreateMessage(D::Skip_Build_House_Time, branch, room));
        ASSERT_EQ(Room(branch, room)->HouseStatus, UserHouseStatus::UHS_Opened) << branch << "/" << room;
    }
    // The record of a room the unlock rules have not made yet, stamped for saving.
    static void AddRoom(int branch, int room) {
        EnsureRoom(branch, room);
        StoreOf<UserAllHouseData>().UpdateInfo(StoreOf<UserAllHouseData>().GetInfo(1), 1);
    }
    // The rooms of map 1 and the player's record stamped for saving, after a test changed them.
    static void Stamp() {
        StoreOf<UserAllHouseData>().UpdateInfo(StoreOf<UserAllHouseData>().GetInfo(1), 1);
        StoreOf<UserData>().UpdateInfo(StoreOf<UserData>().GetInfo(-1), -1);
        StoreOf<UserResData>().UpdateInfo(StoreOf<UserResData>().GetInfo(-1), -1);
    }
    // A fresh save with rooms 1..n of branch 1 open, the tutorial over and nothing waiting in
    // the pop-up queue, loaded again so that every room has its control from the start.
    void OpenRoomsAndRestart(int n) {
        StartScene();
        EndTutorial();
        for (int r = 1; r <= n; ++r) OpenRoom(1, r);
        Res().Gold = std::make_shared<IdleNum>();
        Stamp();
        Restart();
        rooms->Clear();
    }

    // What the customer manager does when a rent of this room ends: the room opened again,
    // the rent paid into its accumulators, its display told, and -512 with the room part.
    RoomRent::Paid EndRent(int branch, int room, const IdleNum& kindRent, bool diamond = false) {
        UserHouseInfo* r = Room(branch, room);
        r->HouseStatus = UserHouseStatus::UHS_Opened;
        const RoomRent::Paid paid = RoomRent::AddRent(*r, kindRent, RoomRent::IsDoubleProfits(1, branch));
        Send(MessageFactory::CreateMessage(D::House_Status_Change, branch, room));
        Send(MessageFactory::CreateMessage(D::Animal_Rent_Over_Drop_Gold, branch, room, diamond,
                                           std::any(paid.roomRent)));
        return paid;
    }
    static void SetDoubleProfits(int branch, bool on) {
        auto times = StoreOf<UserTimeData>().GetInfo(-1);
        UserBranchTimeInfo* t = times->GetUserBranchTimeInfo(1, branch);
        ASSERT_NE(t, nullptr);
        t->DoubleProfits->IsActive = on;
    }

    // The packaged tunables with some changed (read by room controls made from now on).
    void SetParams(const std::map<std::string, int>& values) {
        json doc = Packaged("ParamsBaseInfos");
        for (json& p : doc["ParamsBaseInfos_List"])
            if (auto it = values.find(p["ParamKey"].get<std::string>()); it != values.end())
                p["ParamValue"] = it->second;
        WriteTable("ParamsBaseInfos", doc);
    }
    // The packaged room table of map 1 with the row of the n-th room of a branch changed.
    void ChangeRankRow(int branch, int rank, const std::function<void(json&)>& change) {
        json doc = Packaged("HouseBaseInfos_1");
        for (json& row : doc["HouseBaseNumInfo_List"])
            if (row["BranchId"] == branch && row["HouseNumId"] == rank) change(row);
        WriteTable("HouseBaseInfos_1", doc);
    }
    static json Packaged(const std::string& name) {
        std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / ("GameData/" + name + ".json"));
        return json::parse(in);
    }

    // The watched-ad network; returns it to count the shows.
    WatchedAd* InstallWatchedAds() {
        TesselEngine::GameObject* go = TesselEngine::GameObject::Create("AdManager");
        TesselEngine::Object::DontDestroyOnLoad(go);
        AdManager* ads = go->AddComponent<AdManager>();
        auto sdk = std::make_unique<WatchedAd>(&adReady);
        WatchedAd* raw = sdk.get();
        ads->RegisterAdapter(AdType::SpareAdSdkA, std::move(sdk));
        ads->SetPlayList({AdType::SpareAdSdkA});
        return raw;
    }

    std::shared_ptr<RoomRecorder> rooms;
};

}  // namespace rooms_test
