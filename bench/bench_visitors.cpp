// Frame logic of the full map (map 1 with its three branches open) with its visitors: on every
// branch the three waiter ants (collecting, sweeping, publicity), and on branch 1 an ant team
// landed by the saucer and super ants brought by the car beside the dig of the first room. The
// visiting ants stand still here (their worker machine is the ant manager's); the figure is what
// the vehicles, the group checks and the waiter machines add to a frame. `of_frame` is the
// measured time over a 60 fps frame (1.0 fills it).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <any>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "ants/AntManager.h"
#include "ants/AntComponents.h"
#include "ants/special/ISpecialAntHost.h"
#include "ants/waiter/WaiterAntFsm.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/ResManager.h"
#include "core/time/DateTimeTool.h"
#include "data/persist/DataManager.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/WaiterAntInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllHouseData.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIComponents.h"
#include "engine/world/WorldComponents.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "screens/GameComponentTypes.h"
#include "world/GameManager.h"

namespace {

using namespace Nq::Game;
using namespace Nq::Game::Data;
using TesselEngine::GameObject;

using benchsupport::kFrameSeconds;

// The worker machine the visiting templates name, standing still.
struct StillWorker : TesselEngine::Behaviour {};

// Ants that are made from their templates and otherwise stand where they were set down.
class StillHost : public ISpecialAntHost {
public:
    GameObject* SpawnSpecialAnt(int, const std::string& templatePath, AntType, int) override {
        const auto slash = templatePath.rfind('/');
        auto asset = ResManager::Instance()->Load(templatePath.substr(0, slash), templatePath.substr(slash + 1), true);
        AntManager* owner = AntManager::Instance();
        ++spawned;
        return asset && asset->AsTemplate()
                   ? TesselEngine::Object::Instantiate(asset->AsTemplate(), owner ? owner->transform() : nullptr)
                   : nullptr;
    }
    bool StartSpecialAntBuild(int, GameObject&) override { return false; }
    void SetSuperAntDigNum(GameObject&, int, int) override {}
    void LeaveBegin(GameObject&) override {}
    bool IsArrivedBirthPos(GameObject&) override { return false; }
    void CanLeave(GameObject&) override {}
    void RemoveSpecialAnt(int, GameObject& ant) override { TesselEngine::Object::DestroyImmediate(&ant); }
    int spawned = 0;
};

struct Folder : benchsupport::SaveFolder {
    Folder() : SaveFolder("visitors") {}
};

void Post(Message m) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(m));
}

void SpawnWaiter(int branch, WaiterAntType kind) {
    auto ants = UserDataRoot::Instance().GetData<UserAllAntData>().GetInfo(1);
    auto info = std::make_shared<WaiterAntInfo>();
    info->CurBranchId = branch;
    info->WaiterAntType = kind;
    info->IsUnLock = true;
    info->CurStatus = 1;
    info->EffectEndTime = Nq::Tools::DateTimeTool::GetNowTimeStamp() + 100000;
    if (UserAntInfo* record = ants->GetAntInfoByBanchId(branch)) record->WaiterAntInfo_List.push_back(info);
    auto asset = ResManager::Instance()->Load("Prefab/Ant", "WaiterAnt", true);
    if (!asset || !asset->AsTemplate()) return;
    GameObject* go = TesselEngine::Object::Instantiate(asset->AsTemplate(), AntManager::Instance()->transform());
    if (auto* w = go->GetComponent<AI::WaiterAntFsm>()) w->InitWaiterAnt(1, branch, info, AntManager::Instance());
}

void BM_VisitorsFrameLogic(benchmark::State& state) {
    benchsupport::RegisterGameTypes(true);
    TesselEngine::ComponentRegistry::Register<StillWorker>("AntFsm");
    Folder folder;
    UserDataRoot::Instance().Clear();
    StillHost host;
    {
        TesselEngine::Engine engine;
        benchsupport::LoadGameScene();
        engine.Step(1.0f / 60.0f);
        auto* gm = TesselEngine::Object::FindObjectOfType<GameManager>();
        AntManager* am = TesselEngine::Object::FindObjectOfType<AntManager>();
        if (!gm || !am) {
            state.SkipWithError("the game scene did not start");
            return;
        }
        am->SetSpecialAntHost(&host);
        gm->UnlockMapBranch(1, 2);
        gm->UnlockMapBranch(1, 3);
        // Work for the collectors and sweepers: every room that has a record, open, with rent and dust.
        for (const auto& room : UserDataRoot::Instance().GetData<UserAllHouseData>().GetInfo(1)->UserHouseInfo_List) {
            if (!room || room->HouseId == 1) continue;
            room->HouseStatus = UserHouseStatus::UHS_Opened;
            room->CurGoldNum = 1000000;
            room->CurDustNum = 1000000;
        }
        Post(MessageFactory::CreateMessage(GameMessageDefine::Unlock_One_House, 1, 1, std::any(HouseType::HouseType_CG)));
        for (int b = 1; b <= 3; ++b)
            for (WaiterAntType kind : {WaiterAntType::CollectMoney, WaiterAntType::ClearDust, WaiterAntType::AutoPublicity})
                SpawnWaiter(b, kind);
        am->SpawnSpecialAnt(1, 1, AntType::SuperAnt, 2, 1000000, 1);
        am->SpawnSpecialAnt(1, 1, AntType::AntTeam, 5, 1000000, 1);
        // Until both groups are in: the car parked, the saucer gone again.
        for (int i = 0; i < 60 * 40; ++i) engine.Step(1.0f / 60.0f);
        state.counters["visitors"] = host.spawned;
        for (auto _ : state) engine.Step(static_cast<float>(kFrameSeconds));
        state.counters["of_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    UserDataRoot::Instance().Clear();
}
BENCHMARK(BM_VisitorsFrameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace
