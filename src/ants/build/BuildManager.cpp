#include "ants/BuildManager.h"

#include "ants/build/Baoxiang.h"
#include "ants/dig/CompObject.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfo.h"
#include "engine/world/BezierPath.h"
#include "engine/world/Material.h"

namespace Nq::Game {

void BuildManager::Init(int mapId, int branchId) {
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
}
void BuildManager::RegisterEvent() {}
void BuildManager::UnRegisterEvent() {}
void BuildManager::BeforeHandler() {}
void BuildManager::UnlockNewBranch(int, int, bool) {}
void BuildManager::SwitchMapBranch(int mapId, int branchId) {
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
}
void BuildManager::Update() {}
void BuildManager::OnDestroy() {}
StoneCompPtr BuildManager::GetNextDigStoneComp(int, const StoneCompPtr&) { return nullptr; }
StoneCompPtr BuildManager::SwitchStone(int, const StoneCompPtr&, const Vector3&) { return nullptr; }
void BuildManager::DigEndStoneComp(int, const StoneCompPtr&) {}
void BuildManager::DigEndMoreStoneComp(int, const StoneCompPtr&, int) {}
Data::UserBuildInfo* BuildManager::GetUserBuildInfo(int) const { return nullptr; }

}  // namespace Nq::Game
