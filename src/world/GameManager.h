#pragma once
// The conductor of the game scene: finds the ten world managers, creates the save records of
// a branch the first time it is opened, starts the managers in a fixed order of phases, opens
// the two permanent views of the main screen, offers the offline reward, unlocks new branches,
// switches the shown branch or map, and stamps the map's offline time at pause and quit.
// MapId and BranchId are the map and branch on show, which many parts read.
#include "core/app/SingletonOfMono.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class GameObject;
}
class GameBufferManager;
class RandomEventManager;
class TimeManager;

namespace Nq::Game {

class AnimalsManager;
class AntManager;
class BuildManager;
class GardenManager;
class MapManager;
class MedalGetManager;
class SnackManager;

class GameManager : public SingletonOfMono<GameManager> {
public:
    int MapId = 1;
    int BranchId = 1;

    // Creates every record of a branch on its first opening; nothing when it is open already.
    void InitMapBranchInfo(int mapId, int branchId);

    // The phases, each over the managers that take part, in their fixed order.
    void Init();
    void RegisterEvent();
    void UnRegisterEvent();
    void BeforeHandler();
    void StartHandler();
    void AfterHandler();

    void OpenUIView();
    void CloseUIView();
    // Queues the offline-reward window when the player was away long enough.
    void CheckOfflineReward(int mapId);
    // The real-clock now as the map's offline time, in memory.
    void UpdateOfflineTime(int mapId);
    // Opens a branch (records, managers, -577); the shown branch stays.
    void UnlockMapBranch(int mapId, int branchId);
    // Shows another opened branch (camera only, -578) or map (a new scene).
    void SwitchMapBranch(int mapId, int branchId);

    int offlineRewardTime = 0;
    int offlineRewardMaxTime = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // The ids the scene was opened with; map 1, branch 1 (logged) when the board has none.
    void ReadLoadInfo();

    TesselEngine::ObjectRef<MapManager> m_MapManager;
    TesselEngine::ObjectRef<AntManager> m_AntManager;
    TesselEngine::ObjectRef<BuildManager> m_BuildManager;
    TesselEngine::ObjectRef<AnimalsManager> m_AnimalsManager;
    TesselEngine::ObjectRef<MedalGetManager> m_MedalGetManager;
    TesselEngine::ObjectRef<::RandomEventManager> m_RandomEventManager;
    TesselEngine::ObjectRef<::TimeManager> m_TimeManager;
    TesselEngine::ObjectRef<SnackManager> m_SnackManager;
    TesselEngine::ObjectRef<GardenManager> m_GardenManager;
    TesselEngine::ObjectRef<::GameBufferManager> m_GameBufferManager;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_GameResView;
    bool m_Registered = false;
};

}  // namespace Nq::Game
