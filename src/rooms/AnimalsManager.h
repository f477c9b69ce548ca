/*
 * Listens on the message bus for customers owed to a branch and adds them to that branch's saved
 * waiting count. RegisterEvent binds a small handler object, which forwards the two message
 * arguments to NormalAddWaitAnim. The count is looked up in the map given to Init, so Init must
 * run before messages arrive.
 */
#pragma once
// Stand-in until the customer manager lands: takes part in the game scene's life-cycle and keeps
// the customers owed to each branch as -510 asks (the count is capped at 30 and saved); no customer
// is made. The real AnimalsManager replaces this file.
#include <memory>

#include "core/app/GameMain.h"
#include "core/app/SingletonOfMono.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/IBindable.h"
#include "core/bus/MessageHandlerTable.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "engine/object/Object.h"
#include "world/IManager.h"

namespace Nq::Game {

class AnimalsManager : public SingletonOfMono<AnimalsManager>, public Nq::Game::IManager {
public:
    void Init(int mapId, int branchId) override {
        m_CurMapId = mapId;
        m_CurBranchId = branchId;
    }

    // Adds owed customers to a branch, up to 30.
    void NormalAddWaitAnim(int branchId, int animCount) {
        auto& store = Data::UserDataRoot::Instance().GetData<Data::UserAllAnimsData>();
        auto doc = store.GetInfo(m_CurMapId);
        Data::UserBranchAnimInfo* branch = doc ? doc->GetUserBranchAnimInfo(branchId) : nullptr;
        // Neither a map without a record nor an unknown branch is an error; the customers are
        // dropped.
        if (!branch) return;
        constexpr int cap = 30;
        // Returns without saving. It also leaves a stored count above the cap alone, which the min
        // below would lower to 30.
        if (branch->NormalWaitCount >= cap) return;
        // With 28 waiting and 5 more arriving, the count becomes 30 and the other 3 are lost.
        branch->NormalWaitCount = std::min(branch->NormalWaitCount + animCount, cap);
        store.UpdateInfo(doc, m_CurMapId);
    }

    class BindProcesser_AM : public IBindable {
    public:
        explicit BindProcesser_AM(AnimalsManager* m) : m_AnimalsManager(m) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override {
            // Built on the first call and shared by all handlers, since it names member functions
            // and no particular object.
            static const MessageHandlerTable table =
                MessageHandlerTable("AnimalsManager+BindProcesser_AM")
                    .On(GameMessageDefine::Appera_Random_Animal, "Receive_Appera_Random_Animal_Message",
                        &BindProcesser_AM::Receive_Appera_Random_Animal_Message);
            return table;
        }
        void Receive_Appera_Random_Animal_Message(Message& msg) {
            // The reference is tested on each message, because the handler can be called after the
            // manager is gone.
            if (AnimalsManager* m = m_AnimalsManager.get()) m->NormalAddWaitAnim(msg.arg1, msg.arg2);
        }
        TesselEngine::ObjectRef<AnimalsManager> m_AnimalsManager;
    };

    void RegisterEvent() override {
        m_BindProcesser = std::make_shared<BindProcesser_AM>(this);
        // Without a GameMain nothing is bound and the id stays as it was. The id is the only way
        // back to the binding, so it is kept for UnRegisterEvent.
        if (GameMain* main = GameMain::Instance()) m_BindId = main->bindToMessage(m_BindProcesser);
    }
    void UnRegisterEvent() override {
        if (GameMain* main = TesselEngine::Object::FindObjectOfType<GameMain>(true)) main->unbindToMessage(m_BindId);
        m_BindProcesser.reset();
        m_BindId = 0;
    }

private:
    std::shared_ptr<BindProcesser_AM> m_BindProcesser;
    int m_BindId = 0;
};
}  // namespace Nq::Game
