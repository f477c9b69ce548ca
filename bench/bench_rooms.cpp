// Frames of the game scene on the packaged world with every room of map 1 open: three branches
// side by side, each room renting (its rent bar running) with coins and a diamond lying on it and
// dust on it, and the three snack stands cooking. Each iteration steps one frame of 1/60 s
// headless, in which every room control checks the pointer, the dust and stand routines run on
// their seconds and the tweens move. `of_frame` is the measured time over the 16.7 ms frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "core/app/GameMain.h"
#include "data/persist/DataManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserSnackStandInfos.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserSnackStandData.h"
#include "data/tables/HouseData.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIComponents.h"
#include "engine/world/WorldComponents.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "screens/GameComponentTypes.h"
#include "world/GameManager.h"
#include "world/MapManager.h"

namespace {

using namespace Nq::Game::Data;
using benchsupport::FrameShare;
using benchsupport::kFrameSeconds;

struct Folder : benchsupport::SaveFolder {
    Folder() : SaveFolder("rooms") {}
};

void LoadScene(TesselEngine::Engine& engine) {
    benchsupport::LoadGameScene();
    engine.Step(1.0f / 60.0f);
}

// Map 1 with its three branches open, every room of the table open and renting with coins, a
// diamond and two heaps, every stand unlocked; written to the save folder.
bool WriteFullMap() {
    TesselEngine::Engine engine;
    LoadScene(engine);
    auto* gm = TesselEngine::Object::FindObjectOfType<Nq::Game::GameManager>();
    if (!gm) return false;
    gm->UnlockMapBranch(1, 2);
    gm->UnlockMapBranch(1, 3);
    UserDataRoot& root = UserDataRoot::Instance();
    auto user = root.GetData<UserData>().GetInfo(-1);
    user->isEndGuide = true;
    user->GuideValue = 1000;
    root.GetData<UserData>().UpdateInfo(user, -1);
    auto houses = root.GetData<UserAllHouseData>().GetInfo(1);
    for (int branch = 1; branch <= 3; ++branch)
        for (const HouseBaseInfo* row : ModelDataRoot::Instance().GetData<HouseData>().GetAllHouseBaseInfo(1, branch)) {
            UserHouseInfo* room = houses->GetUserHouseInfo(branch, row->HouseId);
            if (!room) {
                houses->UserHouseInfo_List.push_back(std::make_shared<UserHouseInfo>(*row));
                room = houses->UserHouseInfo_List.back().get();
            }
            room->CurHouseLevel = UserHouseLevel::UHL_BaiPei;
            room->HouseStatus = UserHouseStatus::UHS_Renting;
            room->CurGoldNum = 3;
            room->CurDaimondNum = 1;
            room->CurDustNum = 2;
        }
    root.GetData<UserAllHouseData>().UpdateInfo(houses, 1);
    auto stands = root.GetData<UserSnackStandData>().GetInfo(1);
    for (const auto& s : stands->UserSnackStandInfo_List)
        if (s) s->IsUnlock = true;
    root.GetData<UserSnackStandData>().UpdateInfo(stands, 1);
    root.SaveDate();
    return true;
}

void BM_FullMapRoomsFrame(benchmark::State& state) {
    benchsupport::RegisterGameTypes(false);
    Folder folder;
    UserDataRoot::Instance().Clear();
    if (!WriteFullMap()) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    UserDataRoot::Instance().Clear();
    TesselEngine::Engine engine;
    LoadScene(engine);
    auto* map = TesselEngine::Object::FindObjectOfType<Nq::Game::MapManager>();
    size_t controls = 0;
    if (map)
        for (int b = 1; b <= 3; ++b) controls += map->GetHouseCtrls(b).size();
    engine.RunFor(10.0f, 1.0f / 60.0f);  // the stands have arrived, the routines run
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.counters["of_frame"] = FrameShare(state);
    state.counters["rooms"] = static_cast<double>(controls);
    UserDataRoot::Instance().Clear();
}
BENCHMARK(BM_FullMapRoomsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
