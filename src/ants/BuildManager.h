#pragma once
// The dig and build manager: turns a room the player chose into an opened room. Each branch of
// the map has at most one job and one job digs at a time; the manager loads a job's road and
// room dig models, hands their chunks to the ants as stones, records what is dug in the saved
// job, counts dig time on a one-second tick, turns a fully dug job into a timed build, opens the
// room when the build time has come (also across a restart) or is skipped, grants skill books
// for dug stones, runs the tutorial milestones of the first branch and places treasure chests.
#include <map>
#include <memory>
#include <vector>

#include "core/app/SingletonOfMono.h"
#include "core/bus/IBindable.h"
#include "data/records/UserHouseStatus.h"
#include "data/tables/DataEnums.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "world/IManager.h"
#include "world/StoneComp.h"

namespace TesselEngine {
class BezierPath;
class Material;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {
namespace Data {
class CompObject;
class UserBuildInfo;
class UserBuildInfos;
class UserHouseInfo;
class UserHouseInfos;
class UserInfo;
class UserMapInfo;
}  // namespace Data
class Baoxiang;

class BuildManager : public SingletonOfMono<BuildManager>, public IManager {
public:
    using Vector3 = TesselEngine::Vector3;

    static constexpr const char* kRoadCompPath = "Prefab/RoadComp";
    static constexpr const char* kHouseCompPath = "Prefab/HouseComp";
    static constexpr const char* kBaoxiangPath = "Prefab/Map";
    static constexpr const char* kBaoxiangName = "Baoxiang";
    // Chests opened before the timed ones start, and the most the player record counts.
    static constexpr int kTutorialBaoxiangCount = 2;
    static constexpr int kMaxBaoxiangCount = 9999;

    // --- life-cycle (the scene orchestrator) ---
    void Init(int mapId, int branchId) override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    // Reloads the saved jobs: builds whose time has passed are finished, the others get their
    // dig models back and a digging job posts -503 again.
    void BeforeHandler() override;
    void UnlockNewBranch(int mapId, int branchId, bool isNewMap) override;
    void SwitchMapBranch(int mapId, int branchId) override;

    // --- jobs ---
    // -550: pauses the digging of every other branch, resumes a paused job of this branch or
    // starts a new dig of the room as that type.
    void UnlockHouse(int branchId, int houseId, Data::HouseType houseType);
    void PauseDigHouse(Data::UserBuildInfo& job);
    void ContinueDigHouse(Data::UserBuildInfo& job);
    void StartNewDigHouse(int branchId, int houseId, Data::HouseType houseType);
    // Sets the room's status, saves the rooms and posts -506; a room not found is ignored.
    void HouseStatusChange(int branchId, int houseId, Data::UserHouseStatus status);
    // Opens the room of a job the caller has already taken off the list.
    void EndBuildHouse(int branchId, int houseId);
    // -569: finishes the branch's build of that room at once.
    void SkipBuildHouse(int branchId, int houseId);
    // Debug panel: finishes the shown branch's job, whatever its state.
    void EditorBuildHouse();
    // The skill-book rule for `digNum` chunks dug at `digPos`.
    void DigStoneCount(int branchId, int digNum, const Vector3& digPos);
    // A job record made from a room and its table rows, added nowhere; null when a row is missing.
    std::shared_ptr<Data::UserBuildInfo> CreateNewBuildInfo(const Data::UserHouseInfo& room);
    // The steps of the one-second tick, in their order.
    void JudgeBuildTimeOver();
    void DigTimeHandler();
    void CheckBuildInfo();

    // --- dig models ---
    void LoadBuildHouse(const Data::UserBuildInfo& job);
    void LoadRoadComp(int branchId, int houseId);
    void LoadHouseComp(int branchId, int houseId);
    void InitCompMat(Data::CompObject& model, int branchId);

    // --- stones: what the ant manager asks ---
    // The next stone of the branch's job, road before room, a new one on each call; none when
    // the branch has no job or every chunk is handed out or dug. `oldStone` is not used.
    StoneCompPtr GetNextDigStoneComp(int branchId, const StoneCompPtr& oldStone);
    // The stone of a not-dug chunk of the job at `newStonePos`: the one handed out for it
    // already, or a new one; none when no chunk of the job is there. `oldStone` is not used.
    StoneCompPtr SwitchStone(int branchId, const StoneCompPtr& oldStone, const Vector3& newStonePos);
    // The stone is dug: its chunk hides and is saved in the job; once per stone.
    void DigEndStoneComp(int branchId, const StoneCompPtr& oldStone);
    // The stone is dug together with up to `digNum` - 1 further chunks (road overflows into room).
    void DigEndMoreStoneComp(int branchId, const StoneCompPtr& oldStone, int digNum);

    // --- treasure chests ---
    void CheckAppearBaoxiang();
    void AddOneBaoxiang(int branchId);
    // -563: the chest is counted and its reward window queued.
    void AutoOpenOneBaoxiang();

    // --- state, for the other managers, the debug panel and tests ---
    int curMapId() const { return m_CurMapId; }
    int curBranchId() const { return m_CurBranchId; }
    // The branch's job, or null.
    Data::UserBuildInfo* GetUserBuildInfo(int branchId) const;
    const std::shared_ptr<Data::UserBuildInfos>& UserBuildInfos() const { return m_UserBuildInfos; }
    Data::CompObject* GetRoadComp(int branchId) const;
    Data::CompObject* GetHouseComp(int branchId) const;
    // Stones handed out in the branch and not yet dug, in hand-out order.
    const std::vector<StoneCompPtr>& GetDigStoneComps(int branchId) const;
    int GetCurStoneUid(int branchId) const;
    bool IsHaveBaoxiang() const { return isHaveBaoxiang; }
    Baoxiang* CurBaoxiang() const { return m_Baoxiang.get(); }
    float CurCalTime() const { return curCalTime; }
    int BaoxiangAppearTime() const { return baoxiangAppearTime; }
    int WaiterAntDigStoneNum() const { return WaiterAnt_DigStoneNum; }
    bool IsBuildAudioPlaying() const;

    // The bus receiver.
    class BindProcesser : public IBindable {
    public:
        explicit BindProcesser(BuildManager* owner);
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;

        void Receive_Unlock_One_House_Message(Message& msg);
        void Receive_Open_One_Baoxiang_Message(Message& msg);
        void Receive_Skip_Build_House_Time_Message(Message& msg);

    private:
        // Held weakly: a receiver that outlives its manager handles nothing.
        TesselEngine::ObjectRef<BuildManager> m_BuildManager;
    };

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void FindHolders();
    void ReadTunables();
    void ResetBranchStones(int branchId);
    void SaveBuild();
    void SaveHouse();
    // The one-second tick: the jobs, the chest check, the special-ant dig time.
    void OneSecondTick();
    // Takes the jobs set aside as over off the list and opens their rooms, in order.
    void FinishJobs(const std::vector<std::shared_ptr<Data::UserBuildInfo>>& over);
    // A new stone for a chunk of the branch's job, appended to the branch's list.
    StoneCompPtr MakeStone(int branchId, const Data::UserBuildInfo& job, StoneType type, int compIndex,
                           const Vector3& pos);
    // The branch's listed stone with that id (or that chunk), or null.
    StoneCompPtr FindListedStone(int branchId, int stoneId) const;
    StoneCompPtr FindListedStone(int branchId, StoneType type, int compIndex) const;
    void RemoveListedStone(int branchId, int stoneId);
    // Tutorial milestones of map 1, branch 1 after a single stone was recorded.
    void DigMilestones(int branchId, const Data::UserBuildInfo& job, StoneType type);
    // What an opened room unlocks: the ant place, the tutorial rooms.
    void AddAntPlace(int branchId, int numHouseId);
    void TutorialRoomOpened(int branchId, int houseId);
    void OfferStageGift(int giftId);
    void StartGuide(int guideId);
    bool GuideListHas(int guideId) const;
    void StartBuildAudio(int branchId);
    void StopBuildAudio();
    TesselEngine::Routine BuildAudioPlay(int branchId);

    std::shared_ptr<Data::UserBuildInfos> m_UserBuildInfos;
    std::shared_ptr<Data::UserInfo> m_UserInfo;
    std::shared_ptr<Data::UserMapInfo> m_UserMapInfo;
    std::shared_ptr<Data::UserHouseInfos> m_UserHouseInfos;
    TesselEngine::ObjectRef<TesselEngine::Transform> m_RoadCompsTf;
    TesselEngine::ObjectRef<TesselEngine::Transform> m_HouseCompsTf;
    std::map<int, TesselEngine::ObjectRef<Data::CompObject>> RoadCompGo_Dic;
    std::map<int, TesselEngine::ObjectRef<Data::CompObject>> HouseCompGo_Dic;
    std::map<int, std::vector<TesselEngine::ObjectRef<TesselEngine::BezierPath>>> HouseDigPaths_Dic;
    std::map<int, int> curStoneUid_Dic;
    std::map<int, std::vector<StoneCompPtr>> curDigStoneComp_Dic;
    std::map<int, std::vector<std::shared_ptr<TesselEngine::Material>>> mapCompMats_Dic;
    float curCalTime = 0.0f;
    int baoxiangAppearTime = 0;
    int WaiterAnt_DigStoneNum = 1;
    int WaiterAnt_BookNum = 0;
    int BeginAddAntNumHouseId = 0;
    int InitHaveAntNum = 0;
    int MaxHaveAntNum = 0;
    bool isHaveBaoxiang = false;
    TesselEngine::ObjectRef<Baoxiang> m_Baoxiang;
    std::shared_ptr<BindProcesser> m_BindProcesser;
    int m_BindId = 0;
    // Build-sound routines running now (they count themselves in and out; shared, so a routine
    // torn down after the manager never writes into it).
    std::shared_ptr<int> m_BuildAudioRunning = std::make_shared<int>(0);
};

}  // namespace Nq::Game
