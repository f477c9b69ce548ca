#pragma once
// The life-cycle shared by the ten managers of the game scene. The orchestrator calls each
// manager by its own type, in a fixed order per phase, and never through a list of these;
// the interface only fixes the names and the arguments. A phase a manager takes no part in
// does nothing, so the bodies here are empty except Init, which every manager has.
namespace Nq::Game {

class IManager {
public:
    virtual ~IManager() = default;

    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    int CurMapId() const { return m_CurMapId; }
    void SetCurMapId(int mapId) { m_CurMapId = mapId; }
    int CurBranchId() const { return m_CurBranchId; }
    void SetCurBranchId(int branchId) { m_CurBranchId = branchId; }

    virtual void Init(int mapId, int branchId) = 0;
    virtual void RegisterEvent() {}
    virtual void UnRegisterEvent() {}
    virtual void BeforeHandler() {}
    virtual void StartHandler() {}
    virtual void AfterHandler() {}
    virtual void UnlockNewBranch(int mapId, int branchId, bool isNewMap) {
        (void)mapId;
        (void)branchId;
        (void)isNewMap;
    }
    virtual void SwitchMapBranch(int mapId, int branchId) {
        m_CurMapId = mapId;
        m_CurBranchId = branchId;
    }

protected:
    int m_Priority = 0;
    int m_CurMapId = 0;
    int m_CurBranchId = 0;
};

}  // namespace Nq::Game
