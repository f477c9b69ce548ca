#pragma once
// The game scene on the packaged world (branch models, dig models, chest, rooms), headless on a
// stepped clock, with a recorder of what the dig and build manager posts and a stand-in digger
// that calls the manager's stone operations the way the worker ants do.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "game/GameSceneSupport.h"
#include "ants/AntComponents.h"
#include "ants/BuildManager.h"
#include "ants/build/Baoxiang.h"
#include "ants/dig/CompObject.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "core/time/GameClock.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "engine/world/Material.h"
#include "services/ads/AdManager.h"
#include "services/ads/BaseAdSdk.h"
#include "uikit/popup/PopViewInfo.h"

namespace build_test {

using namespace Nq::Game;
using namespace Nq::Game::Data;
using game_test::Posted;

// Takes every message the dig and build manager posts or hears.
class BuildRecorder : public game_test::MessageRecorder {
public:
    using D = GameMessageDefine;
    BuildRecorder()
        : MessageRecorder(
              "build_test+BuildRecorder",
              {D::Add_Pop_View_To_Show_Msg, D::Start_Build_House, D::End_Build_House, D::House_Status_Change,
               D::Dig_End_House, D::Dinging_Stone_Add_Book_Of_Branch, D::Open_One_Baoxiang,
               D::RightMenuViewSpeedShowMsg, D::RightMenuViewSuperShowMsg, D::Unlock_Main_Menu_Msg}) {}
};

// An ad network whose rewarded ad is ready when the test says so.
class ReadyAd : public BaseAdSdk {
public:
    explicit ReadyAd(bool* ready) : ready_(ready) {}
    bool IsReady(AdPlayType type) override { return type == AdPlayType::Reward && *ready_; }
    void OnInit() override {}
    bool LoadAd() override { return true; }

private:
    bool* ready_;
};

class BuildSceneTest : public game_test::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The packaged world itself: its branch models carry the anchors the dig models fit.
        UseAssetRoot(TW_ASSETS_DIR);
        TesselEngine::Template::ClearCache();
        TesselEngine::Material::ClearCache();
        AntComponents::RegisterAll();
        build = std::make_shared<BuildRecorder>();
        gameMain->bindToMessage(build);
    }
    void TearDown() override {
        TesselEngine::Template::ClearCache();
        TesselEngine::Material::ClearCache();
        GameSceneTest::TearDown();
    }

    // A rewarded-ad network that is ready while `adReady` is set.
    void InstallAds() {
        TesselEngine::GameObject* go = TesselEngine::GameObject::Create("AdManager");
        TesselEngine::Object::DontDestroyOnLoad(go);
        AdManager* ads = go->AddComponent<AdManager>();
        ads->RegisterAdapter(AdType::SpareAdSdkA, std::make_unique<ReadyAd>(&adReady));
        ads->SetPlayList({AdType::SpareAdSdkA});
    }

    static BuildManager* Bm() { return TesselEngine::Object::FindObjectOfType<BuildManager>(); }
    void Send(Message m) { gameMain->sendMessageToClient(std::move(m)); }
    // -550 as the room-type window posts it.
    void Choose(int branch, int room, HouseType type = HouseType::HouseType_CG) {
        Send(MessageFactory::CreateMessage(GameMessageDefine::Unlock_One_House, branch, room, std::any(type)));
    }
    static UserBuildInfo* Job(int branch) { return Bm()->GetUserBuildInfo(branch); }
    static UserHouseInfo* Room(int branch, int room, int map = 1) {
        return StoreOf<UserAllHouseData>().GetInfo(map)->GetUserHouseInfo(branch, room);
    }
    static std::shared_ptr<UserBuildInfos> Builds(int map = 1) { return StoreOf<UserAllBuildData>().GetInfo(map); }
    static std::shared_ptr<UserInfo> Player() { return StoreOf<UserData>().GetInfo(-1); }
    // The record of a room of branch 1 that the unlock rules have not made yet.
    static UserHouseInfo* EnsureRoom(int branch, int room) {
        if (UserHouseInfo* r = Room(branch, room)) return r;
        auto houses = StoreOf<UserAllHouseData>().GetInfo(1);
        const HouseBaseInfo* row =
            Nq::Game::Data::ModelDataRoot::Instance().GetData<HouseData>().GetHouseBaseInfo(1, branch, room);
        if (!row) return nullptr;
        houses->UserHouseInfo_List.push_back(std::make_shared<UserHouseInfo>(*row));
        return houses->UserHouseInfo_List.back().get();
    }
    // A room made opened (as if built), so that later rooms get the next rank.
    static void MarkOpened(int branch, int room) {
        UserHouseInfo* r = EnsureRoom(branch, room);
        ASSERT_NE(r, nullptr);
        r->CurHouseLevel = UserHouseLevel::UHL_BaiPei;
        r->HouseStatus = UserHouseStatus::UHS_Opened;
    }

    // The stone a worker ant would get now: the first listed stone not dug over (the ant manager
    // takes one as soon as a dig starts), else a new one.
    static StoneCompPtr NextStone(int branch) {
        for (const StoneCompPtr& s : Bm()->GetDigStoneComps(branch))
            if (s && !s->IsDigOver) return s;
        return Bm()->GetNextDigStoneComp(branch, nullptr);
    }
    // `n` different stones, the listed ones not dug over first (fewer when the job runs out).
    static std::vector<StoneCompPtr> HandOut(int branch, int n) {
        std::vector<StoneCompPtr> out;
        for (const StoneCompPtr& s : Bm()->GetDigStoneComps(branch))
            if (s && !s->IsDigOver && static_cast<int>(out.size()) < n) out.push_back(s);
        while (static_cast<int>(out.size()) < n)
            if (StoneCompPtr s = Bm()->GetNextDigStoneComp(branch, nullptr))
                out.push_back(s);
            else
                break;
        return out;
    }
    // The stand-in digger: one stone at a time, each dug as soon as it is had.
    int DigStones(int branch, int count) {
        int dug = 0;
        for (; dug < count; ++dug) {
            StoneCompPtr s = NextStone(branch);
            if (!s) break;
            s->IsDigOver = true;
            Bm()->DigEndStoneComp(branch, s);
        }
        return dug;
    }
    int DigAll(int branch) { return DigStones(branch, 1 << 20); }

    // One frame of a second of game time: the manager's tick runs once.
    void Tick(int n = 1) { Frames(n, 1.0f); }
    // The game clock jumps as if the game had been closed for that long.
    static void Away(int seconds) {
        GameClock::StartAt(GameClock::StartTime() + std::chrono::seconds(seconds));
    }
    // Save, forget every store, and open the scene again from the files.
    void Restart(int awaySeconds = 0) {
        SaveAndNewRun();
        Away(awaySeconds);
        build->seen.clear();
        LoadScene();
    }
    // Errors other than the fresh save's missing files, the windows not built yet (no templates
    // packaged; a queued one is passed over) and the music (synthesised by the build, absent from a
    // build of the tests alone).
    std::vector<std::string> UnexpectedErrors() const {
        std::vector<std::string> out;
        for (const auto& e : errors)
            if (e.find("DataManager LoadData") == std::string::npos && e.find("ResPath=Prefab/UI/") == std::string::npos &&
                e.find("ResPath=Audio/") == std::string::npos && !PassedOverUnbuiltWindow(e))
                out.push_back(e);
        return out;
    }
    // "WindowManager: pop-up <path> cannot be shown; ..." for a window whose template is not packaged.
    static bool PassedOverUnbuiltWindow(const std::string& e) {
        const std::string head = "WindowManager: pop-up ", tail = " cannot be shown";
        const auto end = e.find(tail);
        if (e.rfind(head, 0) != 0 || end == std::string::npos) return false;
        const std::string path = e.substr(head.size(), end - head.size());
        return !std::filesystem::exists(std::filesystem::path(TW_ASSETS_DIR) / (path + ".json"));
    }
    std::int64_t GameNow() const { return Nq::Tools::DateTimeTool::GetNowTimeStamp(); }

    std::shared_ptr<BuildRecorder> build;
    bool adReady = false;
};

}  // namespace build_test
