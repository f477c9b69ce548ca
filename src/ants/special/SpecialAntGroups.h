#pragma once
// The visiting special ants of the ant manager: groups of team ants (landed by the branch's
// flying saucer for a number of seconds) and of super ants (brought by the branch's delivery
// car, each making a number of digs). A group is a record in its branch's ant record, in order of
// calling; per branch one arrival routine brings the groups one at a time and one departure
// routine sends them away in the order they were queued. The expiry check runs every second
// from the manager's frame step. Routines run on the owning manager's object.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ants/special/ISpecialAntHost.h"
#include "data/tables/DataEnums.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

class Message;

namespace TesselEngine {
class Behaviour;
class GameObject;
}  // namespace TesselEngine

namespace Nq::Game {
namespace Data {
class SpecialAntInfo;
class UserAntInfo;
class UserAntInfos;
}  // namespace Data

class SpecialAntGroups {
public:
    using AntRef = TesselEngine::ObjectRef<TesselEngine::GameObject>;
    using AntList = std::vector<AntRef>;
    using GroupPtr = std::shared_ptr<Data::SpecialAntInfo>;

    static constexpr const char* kTeamAntPath = "Prefab/Ant/Ant_Gold";
    static constexpr const char* kSuperAntPath = "Prefab/Ant/Ant_Big";

    // The call of -517, read from its payload.
    struct Call {
        int branchId = 0;
        int sourceType = 0;
        Data::AntType antType = Data::AntType::Normal;
        int num = 0;
        int totalEffectTime = 0;
        int digOnceNum = 1;
    };
    // None (logged) when "ANT_NUM", "ANT_TYPE", "EFFECT_TIME" or "SOURCE_TYPE" is missing or of
    // another type; "DIG_ONCE_NUM" is optional and 1 without it.
    static std::optional<Call> ReadCall(const Message& msg);

    // The map's ant document, the manager whose object runs the routines, and its workers.
    void Init(int mapId, TesselEngine::Behaviour& owner, ISpecialAntHost* host);
    void SetHost(ISpecialAntHost* host) { m_Host = host; }

    // -517: reads the payload and calls the group; false when the payload is bad.
    bool ReceiveCall(const Message& msg);
    void SpawnSpecialAnt(int branchId, int sourceType, Data::AntType antType, int num, int totalEffectTime,
                         int digOnceNum);

    // The reload at scene start.
    void LoadAllSpecialAnt();
    void LoadBanchSpecialAnt(Data::UserAntInfo& userAntInfo);

    // The expiry check, every second.
    void JudgeSpecialAntOver();
    void JudgeBranchSpecialAntOver(Data::UserAntInfo& userAntInfo);

    // The routines.
    TesselEngine::Routine IE_SpanwSpecialAnt(int branchId);
    TesselEngine::Routine IE_SpawnTeamAtn(int branchId, GroupPtr spAntInfo);
    TesselEngine::Routine IE_SpawnSuperAnt(int branchId, GroupPtr spAntInfo);
    TesselEngine::Routine IE_SpecialAntLeave(int branchId);
    TesselEngine::Routine IE_TeamAntLeave(int branchId, GroupPtr spAntInfo, AntList specialAnt_List);
    TesselEngine::Routine IE_SuperAntLeave(int branchId, GroupPtr spAntInfo, AntList specialAnt_List);

    // --- state, readable for the manager and tests ---
    bool IsSpawning(int branchId) const { return Flag(IsSpawnIng_Dic, branchId); }
    bool IsLeaving(int branchId) const { return Flag(IsLeaveIng_Dic, branchId); }
    // The live ants of the fully arrived groups of the branch, by group id.
    const std::map<std::string, AntList>& GroupAnts(int branchId) const;
    const std::vector<std::string>& LeaveList(int branchId) const;
    // Live ants of every group of every branch.
    int LiveAntCount() const;

private:
    static bool Flag(const std::map<int, bool>& dic, int branchId) {
        auto it = dic.find(branchId);
        return it != dic.end() && it->second;
    }
    Data::UserAntInfo* BranchRecord(int branchId) const;
    void SaveAnts() const;
    void StartArrival(int branchId);
    void StartDeparture(int branchId);
    // The camera to the vehicles of the branch, when it is the branch on screen.
    TesselEngine::Routine CameraToVehicles(int branchId);
    static int LiveCount(const AntList& ants);

    int m_MapId = 0;
    TesselEngine::ObjectRef<TesselEngine::Behaviour> m_Owner;
    ISpecialAntHost* m_Host = nullptr;
    std::shared_ptr<Data::UserAntInfos> m_UserAntInfos;

    std::map<int, std::map<std::string, AntList>> speicalAntFsms_Dic;
    std::map<int, bool> IsSpawnIng_Dic;
    std::map<int, TesselEngine::RoutineHandle> spwaneSpecialAntCor_Dic;
    std::map<int, bool> IsLeaveIng_Dic;
    std::map<int, std::vector<std::string>> specialAntLeaves_Dic;
    std::map<int, TesselEngine::RoutineHandle> specialAntLeaveCor_Dic;
    // The group the branch's arrival routine is bringing now (its departure waits for it).
    std::map<int, std::string> m_ArrivingUid;
    // Tested by the routines' flag guards: a routine frame destroyed after these groups (the
    // manager's routines end with its object) leaves the flags alone.
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

}  // namespace Nq::Game
