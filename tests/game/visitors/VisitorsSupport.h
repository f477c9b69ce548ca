#pragma once
// The game scene on the packaged world, headless on a stepped clock, for the visitors of a
// branch: the delivery car, the flying saucer, the special-ant groups of the ant manager and the
// waiter ants. The groups' ants are stand-in workers (the special-ant host below): each digs a
// stone of the branch's job every half second through the real dig and build manager, and walks
// back to its birth point in a second when it is sent home or its digs are done.
#include <algorithm>

#include "core/res/ResManager.h"
#include <memory>
#include <string>
#include <vector>

#include "ants/AntManager.h"
#include "ants/BuildManager.h"
#include "ants/special/ISpecialAntHost.h"
#include "ants/vehicle/CarManager.h"
#include "ants/vehicle/UFOManager.h"
#include "data/records/SpecialAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "engine/loop/Time.h"
#include "engine/object/ComponentRegistry.h"
#include "game/build/BuildTestSupport.h"
#include "game/ants/AntStandIns.h"
#include "world/prop/PropManager.h"

namespace visitors_test {

using namespace Nq::Game;
using namespace Nq::Game::Data;
using TesselEngine::GameObject;

// A visiting worker: digs while it has a stone, heads home when told or when its digs are done.
class VisitorWorker : public TesselEngine::Behaviour {
public:
    int branchId = 0;
    AntType antType = AntType::AntTeam;
    StoneCompPtr stone;
    int digNum = -1;  // -1: no limit (a team ant digs until it is sent home)
    int digOnce = 1;
    int digs = 0;
    bool heading = false, arrived = false, boarded = false;

protected:
    void Update() override {
        const float dt = TesselEngine::Time::deltaTime();
        clock_ += dt;
        if (heading && !arrived) {
            if (clock_ >= 1.0f) arrived = true;
            return;
        }
        if (heading || !stone || clock_ < 0.5f) return;
        clock_ = 0.0f;
        BuildManager* bm = TesselEngine::Object::FindObjectOfType<BuildManager>();
        if (!bm) return;
        if (!stone->IsDigOver) {
            stone->IsDigOver = true;
            bm->DigEndStoneComp(branchId, stone);
        }
        ++digs;
        stone = nullptr;
        if (digNum >= 0 && digs >= digNum) {
            GoHome();
            return;
        }
        for (const StoneCompPtr& s : bm->GetDigStoneComps(branchId))
            if (s && !s->IsDigOver) {
                stone = s;
                break;
            }
        if (!stone) stone = bm->GetNextDigStoneComp(branchId, nullptr);
        // A super ant with nothing left to dig goes back to the car.
        if (!stone && digNum >= 0) GoHome();
    }

public:
    void GoHome() {
        if (heading) return;
        heading = true;
        clock_ = 0.0f;
    }

private:
    float clock_ = 0.0f;
};

class VisitorHost : public ISpecialAntHost {
public:
    GameObject* SpawnSpecialAnt(int branchId, const std::string& templatePath, AntType antType,
                                int antBirthType) override {
        AntManager* owner = AntManager::Instance();
        const auto slash = templatePath.rfind('/');
        auto asset = ResManager::Instance()->Load(templatePath.substr(0, slash), templatePath.substr(slash + 1), true);
        if (!asset || !asset->AsTemplate()) return nullptr;
        GameObject* ant = TesselEngine::Object::Instantiate(asset->AsTemplate(), owner ? owner->transform() : nullptr);
        if (!ant) return nullptr;
        spawnedPaths.push_back(templatePath);
        births.push_back(antBirthType);
        if (MapManager* map = MapManager::Instance()) {
            TesselEngine::Transform* at = antBirthType == kBirthUFO ? map->GetAntTeamEndPos(branchId)
                                                                   : map->GetSuperAntStartPos(branchId);
            if (at) ant->transform()->SetPosition(at->position());
        }
        auto* w = ant->AddComponent<VisitorWorker>();
        w->branchId = branchId;
        w->antType = antType;
        workers.emplace_back(ant);
        return ant;
    }
    bool StartSpecialAntBuild(int branchId, GameObject& ant) override {
        BuildManager* bm = TesselEngine::Object::FindObjectOfType<BuildManager>();
        if (!bm || !bm->GetUserBuildInfo(branchId)) return false;
        StoneCompPtr stone;
        for (const StoneCompPtr& s : bm->GetDigStoneComps(branchId))
            if (s && !s->IsDigOver) {
                stone = s;
                break;
            }
        if (!stone) stone = bm->GetNextDigStoneComp(branchId, nullptr);
        if (!stone) return false;
        ant.GetComponent<VisitorWorker>()->stone = stone;
        return true;
    }
    void SetSuperAntDigNum(GameObject& ant, int digNum, int digStoneNum) override {
        auto* w = ant.GetComponent<VisitorWorker>();
        w->digNum = digNum;
        w->digOnce = digStoneNum;
    }
    void LeaveBegin(GameObject& ant) override { ant.GetComponent<VisitorWorker>()->GoHome(); }
    bool IsArrivedBirthPos(GameObject& ant) override { return ant.GetComponent<VisitorWorker>()->arrived; }
    void CanLeave(GameObject& ant) override { ant.GetComponent<VisitorWorker>()->boarded = true; }
    void RemoveSpecialAnt(int branchId, GameObject& ant) override {
        (void)branchId;
        removed.push_back(ant.GetComponent<VisitorWorker>()->boarded);
        removedDigs += ant.GetComponent<VisitorWorker>()->digs;
        TesselEngine::Object::DestroyImmediate(&ant);
    }

    // The live workers (the ant manager's worker list).
    std::vector<VisitorWorker*> Live() {
        std::vector<VisitorWorker*> out;
        for (auto& w : workers)
            if (GameObject* g = w.get()) out.push_back(g->GetComponent<VisitorWorker>());
        return out;
    }
    int TotalDigs() {
        int n = 0;
        for (VisitorWorker* w : Live()) n += w->digs;
        return n + removedDigs;
    }

    std::vector<TesselEngine::ObjectRef<GameObject>> workers;
    std::vector<std::string> spawnedPaths;
    std::vector<int> births;
    std::vector<bool> removed;  // per removal: whether the ant had boarded first
    int removedDigs = 0;
};

class VisitorsTest : public build_test::BuildSceneTest {
protected:
    void SetUp() override {
        BuildSceneTest::SetUp();
        // The worker machine the visiting templates name is the ant manager's; here a stand-in.
        TesselEngine::ComponentRegistry::Register<AntTests::AntFsmSettings>("AntFsm");
        warnHandle_ = TesselEngine::Debug::AddLogListener(
            [this](const std::string& c, const std::string&, TesselEngine::LogKind k) {
                if (k == TesselEngine::LogKind::Warning) warnings.push_back(c);
            });
    }
    void TearDown() override {
        TesselEngine::Debug::RemoveLogListener(warnHandle_);
        BuildSceneTest::TearDown();
    }

    // The scene with the host plugged in before the manager's start-up reloads the groups.
    void StartWithHost(int branch = 1) {
        PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", branch}});
        ASSERT_TRUE(TesselEngine::SceneManager::LoadScene("GameScene 1"));
        if (AntManager* am = TesselEngine::Object::FindObjectOfType<AntManager>()) am->SetSpecialAntHost(&host);
        Frame();
    }
    void RestartWithHost(int awaySeconds = 0) {
        SaveAndNewRun();
        Away(awaySeconds);
        build->seen.clear();
        host = VisitorHost{};
        StartWithHost();
    }

    static AntManager* Am() { return TesselEngine::Object::FindObjectOfType<AntManager>(); }
    static SpecialAntGroups& Groups() { return Am()->SpecialAnts(); }
    static CarManager* Car(int branch = 1) { return Mm()->GetCarMgr(branch); }
    static UFOManager* Ufo(int branch = 1) { return Mm()->GetUFOMgr(branch); }
    static UserAntInfo* AntRecord(int branch = 1) {
        return StoreOf<UserAllAntData>().GetInfo(1)->GetAntInfoByBanchId(branch);
    }
    static std::vector<std::shared_ptr<SpecialAntInfo>>& GroupList(int branch = 1) {
        return AntRecord(branch)->SpecialAntInfo_List;
    }
    // -517 as the main screen's offer sends it.
    void CallGroup(int branch, AntType type, int num, int effectTime, int source = 0, int digOnce = 1) {
        Send(MessageFactory::CreateMessage(GameMessageDefine::Appera_Special_Type_Ant_N, branch,
                                           std::any(PlayerprefsDic{{"ANT_NUM", num},
                                                                   {"ANT_TYPE", type},
                                                                   {"EFFECT_TIME", effectTime},
                                                                   {"SOURCE_TYPE", source},
                                                                   {"DIG_ONCE_NUM", digOnce}})));
    }
    // 60 frames a second for that long.
    void Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    size_t WarningsContaining(const std::string& part) const {
        return static_cast<size_t>(std::count_if(warnings.begin(), warnings.end(),
                                                 [&](const std::string& w) { return w.find(part) != std::string::npos; }));
    }

    VisitorHost host;
    std::vector<std::string> warnings;

private:
    int warnHandle_ = 0;
};

}  // namespace visitors_test
