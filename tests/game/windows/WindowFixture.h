/*
 * A test here seeds player records through Res, SetGold and Room, opens a window with OpenView or
 * Queue, presses with Click, and reads back texts, objects and counted events. SetUp lays links to
 * the packaged folders under the fixture's own asset root before any window is opened. The stores,
 * the toast manager, PopRequest and the scene type are reached through statics, not fixture
 * members. Time moves only when a helper steps it, so a result that needs frames has to be waited
 * for with Run or one of the Wait helpers.
 */
#pragma once
// The real game scene with the packaged window templates on a stepped engine, headless: rooms
// made as the build manager makes them, the player's currencies, desktop ads that finish after
// their countdown, a recorder of what the windows post, and a driver that presses by scene path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../GameSceneSupport.h"
#include "core/bus/MessageFactory.h"
#include "data/formulas/EquationTools.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserHouseUpgradeInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserResData.h"
#include "data/tables/HouseTypeBaseInfos.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/MapBranchData.h"
#include "engine/object/Template.h"
#include "services/ads/AdManager.h"
#include "services/ads/desktop/DesktopVideoAdService.h"
#include "support/GameUiDriver.h"
#include "uikit/lang/LanguageManager.h"
#include "uikit/popup/WindowManager.h"
#include "uikit/toast/ToastManager.h"
#include "uikit/view/UIManager.h"
#include "world/common/PopRequest.h"
#include "windows/room/HouseUpgradeRules.h"

namespace windows_test {

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

// Every message the windows post or hear.
class WindowRecorder : public game_test::MessageRecorder {
public:
    using D = GameMessageDefine;
    WindowRecorder()
        : MessageRecorder("windows_test+WindowRecorder",
                          {D::Update_User_Res_Gold, D::Update_User_Res_Gold_By_Box, D::Update_User_Res_Diamond,
                           D::Close_Pop_View_Msg, D::Upgrade_One_House_Success, D::House_Research_Msg,
                           D::Close_Build_Select_View_Msg, D::Unlock_One_House, D::Main_Menu_Change_Msg,
                           D::Close_Customer_View_Msg}) {}
};

class WindowTest : public game_test::GameSceneTest {
protected:
    // The trailing slash lets a view's name be appended directly to form a scene path.
    static constexpr const char* kCenter = "UIRoot/UIManager/Container/Center/";

    // The base SetUp goes first because the asset root, gameMain and engine used below come from
    // it.
    void SetUp() override {
        GameSceneTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path from(TW_ASSETS_DIR);
        for (const char* dir : {"Prefab/UI/MainScene", "Prefab/UI/CommonView", "Prefab/UI/ViewChild", "Prefab/Effect",
                                "Textures"}) {
            // Just the parent is created: the last path component must not exist yet, since it
            // becomes the link, and this overload of create_directory_symlink throws on failure.
            fs::create_directories((assets.path() / dir).parent_path());
            fs::create_directory_symlink(from / dir, assets.path() / dir);
        }
        // Cleared before the root changes, so a template cached under an earlier root is not
        // served for this one.
        TesselEngine::Template::ClearCache();
        UseAssetRoot(assets.path().string());
        ToastManager::Instance()->Reset();
        PopRequest::Reset();
        // The player is on the main tab, where the pop-up queue shows its windows.
        GameGlobal::IntoUISceneType = UISceneType::Main;
        rec = std::make_shared<WindowRecorder>();
        gameMain->bindToMessage(rec);
        driver = std::make_unique<uitest::GameUiDriver>(*engine);
    }
    void TearDown() override {
        // The driver was built on the engine, so it goes before the base class takes the scene
        // down.
        driver.reset();
        PopRequest::Reset();
        ToastManager::Instance()->Reset();
        GameSceneTest::TearDown();
    }

    // Desktop ads: ready a second after start, each over after its countdown.
    void InstallAds(DesktopAdMode mode = DesktopAdMode::Ready) {
        // The service is configured before the AdManager is added, and both objects are kept
        // across scene loads. The panel is off, so nothing is drawn over the windows under test.
        TesselEngine::GameObject* s = TesselEngine::GameObject::Create("VideoAdService");
        TesselEngine::Object::DontDestroyOnLoad(s);
        DesktopVideoAdService::Settings st;
        st.mode = mode;
        st.showPanel = false;
        s->AddComponent<DesktopVideoAdService>()->Configure(st);
        TesselEngine::GameObject* a = TesselEngine::GameObject::Create("AdManager");
        TesselEngine::Object::DontDestroyOnLoad(a);
        a->AddComponent<AdManager>();
    }
    // A missing AdManager counts as not ready, so this can be polled at any time.
    bool AdReady() {
        AdManager* ads = AdManager::Instance();
        return ads && ads->IsReadyAd(AdPlayType::Reward);
    }
    bool WaitAdReady() {
        // Gives up after 20 seconds of stepping; check the result before pressing an ad button.
        return driver->StepUntil([&] { return AdReady(); }, 20.0f);
    }

    // The player's single resource record is kept under key -1. It is dereferenced unchecked, so
    // the store must already be filled.
    static UserResInfo& Res() { return *StoreOf<UserResData>().GetInfo(-1); }
    // Returned by value, so an amount saved before a click does not move with the record.
    static IdleNum Gold() { return *Res().Gold; }
    // Puts a new number in the record instead of writing into the old one, and posts no message
    // about the change.
    static void SetGold(const IdleNum& g) { Res().Gold = std::make_shared<IdleNum>(g); }
    static UserHouseInfos& Houses(int map = 1) { return *StoreOf<UserAllHouseData>().GetInfo(map); }
    static const HouseUpgradeBaseInfo& TrackRow(HouseUpgradeType t) {
        return *Nq::Game::Data::ModelDataRoot::Instance().GetData<HouseTypeData>().GetHouseUpgradeBaseInfo(1, t);
    }

    // An opened room at `level`, its tracks at level 1, as a new dig leaves it.
    UserHouseInfo* Room(int branch, int houseId, int num, HouseType type = HouseType::HouseType_CG, int level = 1) {
        using Nq::Game::EquationTools;
        auto& houses = Houses();
        // The scene's start makes a record of every room of the branch: that one is opened.
        std::shared_ptr<UserHouseInfo> room;
        // An existing record with the same branch and house is reused, which keeps the list free
        // of a second entry for that room.
        for (const auto& h : houses.UserHouseInfo_List)
            if (h && h->BranchId == branch && h->HouseId == houseId) room = h;
        const bool made = !room;
        if (made) room = std::make_shared<UserHouseInfo>();
        // A reused room may already have tracks; without the clear a second call would double
        // them.
        room->UserHouseUpgradeInfo_List.clear();
        room->MapId = 1;
        room->BranchId = branch;
        room->HouseId = houseId;
        room->NumHouseId = num;
        room->CurHouseType = type;
        room->CurHouseLevel = UserHouseLevel::UHL_BaiPei;
        room->HouseStatus = UserHouseStatus::UHS_Opened;
        // Starts at 1 whatever `level` says. The price track is raised level - 1 times further
        // down, so level 3 means two Raise calls and level 1 none.
        room->CurLevel = 1;
        // A room number without a base rent gets 10. The next rent and next upgrade price fall
        // back to the current ones in the same way.
        IdleNum rent = EquationTools::GetHouseBaseRentGold(num).value_or(IdleNum(10));
        IdleNum upd = IdleNum(100);
        room->CurHouseRentGold = std::make_shared<IdleNum>(rent);
        room->CurHouseUpgradeGold = std::make_shared<IdleNum>(upd);
        room->NextHouseRentGold =
            std::make_shared<IdleNum>(EquationTools::GetNextHouseRentGold(1, num, rent).value_or(rent));
        room->NextHouseUpgradeGold =
            std::make_shared<IdleNum>(EquationTools::GetNextHouseUpdGold(1, num, upd).value_or(upd));
        auto doc = Nq::Game::Data::ModelDataRoot::Instance().GetData<HouseTypeData>().GetInfo(1);
        // Either row may be null for an unknown type or branch; the pricing loop below checks both
        // and then leaves the tracks' prices as they were constructed.
        const auto* typeRow = doc->GetHouseTypeBaseInfo(type);
        const auto* branchRow =
            Nq::Game::Data::ModelDataRoot::Instance().GetData<MapBranchData>().GetBranchBaseInfo(1, branch);
        for (const auto& row : doc->HouseUpgradeBaseInfoList)
            room->UserHouseUpgradeInfo_List.push_back(std::make_shared<UserHouseUpgradeInfo>(row));
        // A reused record is already in the list, so only a new one is appended.
        if (made) houses.UserHouseInfo_List.push_back(room);
        room->SetMovemontInfo(1);
        for (const auto& t : room->UserHouseUpgradeInfo_List)
            if (t->HouseUpgradeType != HouseUpgradeType::Movemont && t->HouseUpgradeType != HouseUpgradeType::Price &&
                typeRow && branchRow)
                t->NextPrice = std::make_shared<IdleNum>(HouseUpgradeRules::WindowNextPrice(*t, *typeRow, *branchRow));
        // Levels above 1, as the price track would have raised them.
        for (int l = 1; l < level; ++l) HouseUpgradeRules::Raise(*room, HouseUpgradeType::Price, TrackRow(HouseUpgradeType::Price), false);
        // Each type is listed once, however many rooms of it a test makes.
        if (std::find(houses.DevelopedHouseType_List.begin(), houses.DevelopedHouseType_List.end(), type) ==
            houses.DevelopedHouseType_List.end())
            houses.DevelopedHouseType_List.push_back(type);
        // The list owns the room; the pointer is good only while the list keeps it.
        return room.get();
    }

    // Opens a window directly, as its opener does.
    TesselEngine::GameObject* OpenView(const std::string& folder, const std::string& name) {
        // Stays null when GetView supplies no view, and is returned so; the three frames are run
        // either way.
        TesselEngine::GameObject* v = nullptr;
        UIManager* ui = UIManager::Instance();
        ui->GetView(folder, name, v, true);
        if (v) ui->ShowView(v);
        Frames(3);
        return v;
    }
    // Queues a pop-up as its sender does; whether the queue took it.
    bool Queue(PopViewPriority p, const std::string& name, const std::string& key, PlayerprefsDic payload,
               const std::string& folder = "Prefab/UI/MainScene") {
        return PopRequest::Post(std::make_shared<PopViewInfo>(p, folder, name, key, std::move(payload)));
    }
    bool Click(const std::string& path) { return driver->Click(path); }
    void Run(float seconds, float dt = uitest::GameUiDriver::kFrame) { driver->Run(seconds, dt); }
    static bool Shown(const std::string& path) { return TesselEngine::GameObject::Find(path) != nullptr; }
    static std::string TextAt(const std::string& path) {
        return uitest::GameUiDriver::ReadText(path).value_or("<none>");
    }
    static std::string Text(int id) { return LanguageManager::Instance()->GetTextInfo(id); }
    // Counts exact matches over everything recorded so far, so a test about one click should
    // compare the counts before and after it.
    size_t EventCount(const std::string& id) const {
        return static_cast<size_t>(std::count(events.begin(), events.end(), id));
    }
    // Steps until the pop-up queue has taken the view's close.
    bool WaitQueueIdle() { return driver->StepUntilQueueIdle(10.0f); }

    std::shared_ptr<WindowRecorder> rec;
    std::unique_ptr<uitest::GameUiDriver> driver;
};

}  // namespace windows_test
