#pragma once
// The snack stands of the shown map: each branch's stand unlocks once the branch has three open
// rooms, announces itself with its window, comes onto the map when the player confirms, and
// earns more when customers are unlocked or levelled up and garden items are bought.
// The work lives in snack/SnackManager.cpp; the stand itself is snack/SnackCtrl.
#include <map>
#include <memory>

#include "core/app/SingletonOfMono.h"
#include "core/bus/IBindable.h"
#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"
#include "engine/object/ObjectRef.h"
#include "world/IManager.h"

class GameMain;

namespace Nq::Game {
namespace Data {
class UserInfo;
class UserMapInfo;
class UserSnackStandInfo;
class UserSnackStandInfos;
}  // namespace Data
class SnackCtrl;

class SnackManager : public SingletonOfMono<SnackManager>, public Nq::Game::IManager {
public:
    static constexpr const char* snackPfbPath = "Prefab/Snack/Snack_{0}_{1}";

    // --- life-cycle ---
    void Init(int mapId, int branchId) override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    // A newly opened branch: the map and branch on show stay as they are.
    void UnlockNewBranch(int mapId, int branchId);
    void UnlockNewBranch(int mapId, int branchId, bool isNewMap) override;
    void SwitchMapBranch(int mapId, int branchId) override;

    // --- unlocks and stands ---
    void JudgeSnackCanUnlock(int branchId);
    void EndBuildHouse(int branchId, int houseId);
    void UnlockSnack(int branchId);
    void OpenUnlcokSnackView(const Data::UserSnackStandInfo& info);
    void SpawnSnack(int branchId, Data::SnackStandType snackType);
    void AddSnackEarning(int branchId, const NQ::Core::Num::IdleNum& addEarns);

    int curMapId() const { return m_CurMapId; }
    int curBranchId() const { return m_CurBranchId; }
    SnackCtrl* GetSnackCtrl(int branchId) const;

    class BindProcesse_SnackManager : public IBindable {
    public:
        explicit BindProcesse_SnackManager(SnackManager* owner);
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;

        void Receive_Unlock_Branch_Snackstand_Message(Message& msg);
        void Receive_End_Build_House_Message(Message& msg);
        void Receive_Unlock_One_Animal_Msg(Message& msg);
        void Receive_Upgrade_Once_Branch_Animal_Msg(Message& msg);
        void Receive_Garden_Buy_New_Item_Msg(Message& msg);

    private:
        TesselEngine::ObjectRef<SnackManager> m_SnackManager;
    };

protected:
    void OnDestroy() override;

private:
    Data::UserSnackStandInfo* Stand(int branchId) const;
    void SaveStands() const;

    std::shared_ptr<Data::UserInfo> m_UserInfo;
    std::shared_ptr<Data::UserMapInfo> m_UserMapInfo;
    std::shared_ptr<Data::UserSnackStandInfos> m_UserSnackStandInfos;
    std::map<int, TesselEngine::ObjectRef<SnackCtrl>> m_SnackCtrl_Dic;
    std::shared_ptr<BindProcesse_SnackManager> m_BindProcesser;
    int m_BindId = 0;
    TesselEngine::ObjectRef<::GameMain> m_BindMain;
};
}  // namespace Nq::Game
