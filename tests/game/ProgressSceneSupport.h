#pragma once
// The game scene for the parts of the player's progress (medals, props, random events, the
// garden, the boost bar): a recorder of every message these parts post or answer, with its flag,
// rooms opened as the build manager leaves them, the templates of the garden and the boost bar
// copied into the scratch asset root, and a seeded random source.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneSupport.h"
#include "core/bus/MessageFactory.h"
#include "data/records/UserHouseInfos.h"
#include "data/stores/UserAllHouseData.h"
#include "data/tables/HouseData.h"
#include "engine/base/Random.h"
#include "uikit/popup/PopViewInfo.h"
#include "world/RandomEventManager.h"

namespace game_test {

class ProgressRecorder : public MessageRecorder {
public:
    using D = GameMessageDefine;
    ProgressRecorder()
        : MessageRecorder(
              "game_test+ProgressRecorder",
              {D::Add_Pop_View_To_Show_Msg, D::Unlock_One_Ant_Skill, D::Update_User_Res_Medal, D::Update_User_Res_Gold,
               D::Update_User_Res_Diamond, D::Add_One_Ant, D::Update_User_All_Ant_Data_Msg,
               D::Appera_Special_Type_Ant_N, D::Active_Ant_Add_Speed_Msg, D::DoubleProfitsTimeMsg, D::AutoCleanTimeMsg,
               D::AutoCollectTimeMsg, D::Open_Garden_Item_Buy_View, D::Open_Garden_Scene, D::Close_Garden_Scene,
               D::Close_Random_Event_View_Msg, D::Close_Skill_View}) {}
};

class ProgressSceneTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        TesselEngine::Random::InitState(20261226);
        RandomEventManager::SetRandomSource({});
        RandomEventManager::SetReseedFromClock(false);
        heard = std::make_shared<ProgressRecorder>();
        gameMain->bindToMessage(heard);
    }
    void TearDown() override {
        RandomEventManager::SetRandomSource({});
        GameSceneTest::TearDown();
    }

    std::shared_ptr<Nq::Game::Data::UserHouseInfos> Houses(int map = 1) {
        return StoreOf<Nq::Game::Data::UserAllHouseData>().GetInfo(map);
    }
    // The room's record, made from its table row when it has none yet.
    Nq::Game::Data::UserHouseInfo* Room(int branch, int id, int map = 1) {
        if (auto* r = Houses(map)->GetUserHouseInfo(branch, id)) return r;
        const auto* row =
            Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::HouseData>().GetHouseBaseInfo(map, branch,
                                                                                                            id);
        if (!row) return nullptr;
        Houses(map)->UserHouseInfo_List.push_back(std::make_shared<Nq::Game::Data::UserHouseInfo>(*row));
        return Houses(map)->UserHouseInfo_List.back().get();
    }
    // The room as a finished build leaves it: opened at level 0 with a rent.
    void OpenRoom(int branch, int id, int rent = 10, int map = 1) {
        Nq::Game::Data::UserHouseInfo* r = Room(branch, id, map);
        ASSERT_NE(r, nullptr) << "room " << id;
        r->HouseStatus = Nq::Game::Data::UserHouseStatus::UHS_Opened;
        r->CurHouseLevel = static_cast<Nq::Game::Data::UserHouseLevel>(0);
        r->CurHouseRentGold = std::make_shared<NQ::Core::Num::IdleNum>(rent);
    }
    // Opens the room and announces it as the build manager does.
    void FinishRoom(int branch, int id, int rent = 10) {
        OpenRoom(branch, id, rent);
        Send(GameMessageDefine::End_Build_House, branch, id);
    }
    void Send(int what, int arg1 = 0, int arg2 = 0, std::any obj = {}) {
        gameMain->sendMessageToClient(MessageFactory::CreateMessage(what, arg1, arg2, std::move(obj)));
    }
    void CopyGardenAssets() {
        for (int map : {1, 2}) CopyAsset("Prefab/Map/Garden_" + std::to_string(map) + ".json");
        CopyAsset("Prefab/Effect/ShowGardenItemEffect.json");
    }
    void CopyBufferAssets() {
        CopyAsset("Prefab/UI/CommonView/GameBufferView.json");
        CopyAsset("Prefab/UI/ViewChild/GameBufferItem.json");
    }
    // Seconds of game time, in frames of 1/60 s.
    void Run(float seconds) { engine->RunFor(seconds, 1.0f / 60.0f); }

    std::shared_ptr<ProgressRecorder> heard;
};

}  // namespace game_test
