// The customers of the full map of map 1, headless on the packaged world: all three branches
// open, every room built and rented (rents long enough to outlast the run), the line of every
// branch full (twenty waiting, thirty owed). `BM_CustomerFrame` is one whole frame of game logic
// (every manager, every customer's fixed steps); `BM_CustomerManagerPass` the customer manager's
// own per-frame work (serving the three lines, the rent check, the spawn pass). The figures come
// as a share of a 60 fps frame: `of_frame` is the measured time divided by 16.7 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "ants/AntComponents.h"
#include "ants/BuildManager.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/DataManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/tables/HouseData.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIComponents.h"
#include "engine/world/WorldComponents.h"
#include "rooms/AnimalsManager.h"
#include "rooms/customers/CustomerRandom.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "screens/GameComponentTypes.h"
#include "world/GameManager.h"

namespace {

using namespace Nq::Game;
using namespace Nq::Game::Data;

using benchsupport::FrameShare;
using benchsupport::kFrameSeconds;

struct Folder : benchsupport::SaveFolder {
    Folder() : SaveFolder("customers") {}
};

// Map 1 with every room of its three branches built, rented and the lines full.
struct FullMap {
    FullMap() {
        benchsupport::RegisterGameTypes(true);
        CustomerRandom::Seed(11);
        UserDataRoot::Instance().Clear();
        engine = std::make_unique<TesselEngine::Engine>();
        main = benchsupport::LoadGameScene();
        engine->Step(1.0f / 60.0f);
        auto* gm = TesselEngine::Object::FindObjectOfType<GameManager>();
        auto* build = TesselEngine::Object::FindObjectOfType<BuildManager>();
        UserDataRoot::Instance().GetData<UserData>().GetInfo(-1)->GuideList.push_back(41);
        gm->UnlockMapBranch(1, 2);
        gm->UnlockMapBranch(1, 3);
        auto houses = UserDataRoot::Instance().GetData<UserAllHouseData>().GetInfo(1);
        for (int b = 1; b <= 3; ++b) {
            gm->SwitchMapBranch(1, b);
            for (const HouseBaseInfo* row : ModelDataRoot::Instance().GetData<HouseData>().GetAllHouseBaseInfo(1, b)) {
                if (!houses->GetUserHouseInfo(b, row->HouseId))
                    houses->UserHouseInfo_List.push_back(std::make_shared<UserHouseInfo>(*row));
                main->sendMessageToClient(MessageFactory::CreateMessage(
                    GameMessageDefine::Unlock_One_House, b, row->HouseId, std::any(HouseType::HouseType_CG)));
                build->EditorBuildHouse();
                if (UserHouseInfo* room = houses->GetUserHouseInfo(b, row->HouseId))
                    if (UserHouseUpgradeInfo* t = room->GetUpgradeInfo(HouseUpgradeType::Movemont))
                        t->CurValue = 1.0e6f;
                ++rooms;
            }
        }
        gm->SwitchMapBranch(1, 1);
        animals = TesselEngine::Object::FindObjectOfType<AnimalsManager>();
        auto anims = UserDataRoot::Instance().GetData<UserAllAnimsData>().GetInfo(1);
        // Owed customers enough to rent every room and fill every line.
        for (int step = 0; step < 60 * 400 && !Full(*anims, *houses); ++step) {
            for (int b = 1; b <= 3; ++b)
                main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Appera_Random_Animal, b, 30));
            engine->Step(1.0f / 60.0f);
        }
        full = Full(*anims, *houses);
    }
    bool Full(const UserAnimInfos& anims, const UserHouseInfos& houses) const {
        for (int b = 1; b <= 3; ++b) {
            const auto* line = animals ? animals->WaitLine(b) : nullptr;
            if (!line || line->size() < 20) return false;
        }
        for (const auto& r : houses.UserHouseInfo_List)
            if (r && r->HouseStatus != UserHouseStatus::UHS_Renting) return false;
        for (const auto& b : anims.UserBranchAnimInfo_List)
            for (const auto& rent : b->AnimRentInfo_List)
                if (!rent->IsRentStart) return false;
        return true;
    }
    ~FullMap() {
        engine.reset();
        UserDataRoot::Instance().Clear();
    }

    Folder folder;
    std::unique_ptr<TesselEngine::Engine> engine;
    GameMain* main = nullptr;
    AnimalsManager* animals = nullptr;
    int rooms = 0;
    bool full = false;
};

void BM_CustomerFrame(benchmark::State& state) {
    FullMap map;
    if (!map.full) state.SkipWithError("the map did not fill up");
    for (auto _ : state) map.engine->Step(1.0f / 60.0f);
    state.counters["of_frame"] = FrameShare(state);
    state.counters["rooms"] = map.rooms;
}
BENCHMARK(BM_CustomerFrame)->Unit(benchmark::kMicrosecond);

void BM_CustomerManagerPass(benchmark::State& state) {
    FullMap map;
    if (!map.full) state.SkipWithError("the map did not fill up");
    for (auto _ : state) {
        map.animals->AllAnimQueueHandler(1.0f / 60.0f);
        map.animals->JudgeAnimRentEnd();
        map.animals->SpawnWaitAnim();
    }
    state.counters["of_frame"] = FrameShare(state);
}
BENCHMARK(BM_CustomerManagerPass)->Unit(benchmark::kMicrosecond);

}  // namespace
