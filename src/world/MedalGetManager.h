#pragma once
// Medals are the player's progress score. The medal manager listens for the milestones of play
// (a room built, an ant hired, a room upgraded, a high-level ant merged, a customer kind
// upgraded, a garden item bought), adds the medals the medal-source table gives for each, and
// after every gain unlocks what the count now reaches: ant dig skills and room types of the
// shown map, waiter ants of the shown branch. Skills and waiter ants are announced through the
// pop-up queue; room types only go into the save lists. Nothing here spends medals.
#include <functional>
#include <memory>

#include "core/app/SingletonOfMono.h"
#include "core/bus/IBindable.h"
#include "data/tables/DataEnums.h"
#include "engine/object/ObjectRef.h"
#include "world/IManager.h"

namespace Nq::Game {
namespace Data {
class UserResInfo;
class MedalGetBaseInfos;
}  // namespace Data

class MedalGetManager : public SingletonOfMono<MedalGetManager>, public IManager {
public:
    // --- life-cycle ---
    void Init(int mapId, int branchId) override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    // A new branch keeps the judged map and branch the shown ones: its waiter ants are judged
    // when the player switches there.
    void UnlockNewBranch(int mapId, int branchId);
    void UnlockNewBranch(int mapId, int branchId, bool isNewMap) override;
    // Takes the ids and judges the new branch's waiter ants at once.
    void SwitchMapBranch(int mapId, int branchId) override;

    // --- medals ---
    // Adds one milestone's medals, then runs the three unlock sweeps.
    void AddMedal(MedalGetWay medalGetWay);
    void JudgeAntSkillUnlock();
    void JudgeWaiterAntUnlock();
    void JudgeHouseTypeUnlock();

    int curMapId() const { return m_CurMapId; }
    int curBranchId() const { return m_CurBranchId; }

    // The "+n" tip the main screen shows for every gain; the screen registers it at start-up
    // (nothing is shown while none is registered).
    static void SetNewsTip(std::function<void(int)> showNewsTip);

    // The bus receiver.
    class BindProcesser_MGM : public IBindable {
    public:
        explicit BindProcesser_MGM(MedalGetManager* owner);
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;

        void Receive_Unlock_One_House_Message(Message& msg);
        void Receive_Add_One_Ant_Message(Message& msg);
        void Receive_Upgrade_One_House_Success_Message(Message& msg);
        void Receive_Merge_One_High_Level_Ant_Msg(Message& msg);
        void Receive_Upgrade_Once_Waiter_Ant_Message(Message& msg);
        void Receive_Unlock_One_Animal_Msg(Message& msg);
        void Receive_Garden_Buy_New_Item_Msg(Message& msg);

    private:
        // Held weakly: a receiver that outlives its manager handles nothing.
        TesselEngine::ObjectRef<MedalGetManager> m_MedalGet;
    };

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Data::UserResInfo> m_UserResInfo;
    std::shared_ptr<Data::MedalGetBaseInfos> m_MedalGetBaseInfos;
    std::shared_ptr<BindProcesser_MGM> m_BindProcesser;
    int m_BindId = 0;
};

}  // namespace Nq::Game
