#pragma once
// Stand-in until the ant manager lands: takes part in the game scene's life-cycle, calls and
// times the special-ant groups (one-second expiry check, -517) through SpecialAntGroups, and
// does nothing else. The real AntManager replaces this file.
#include <memory>

#include "ants/special/SpecialAntGroups.h"
#include "core/app/GameMain.h"
#include "core/app/SingletonOfMono.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/IBindable.h"
#include "core/bus/Message.h"
#include "core/bus/MessageHandlerTable.h"
#include "engine/loop/Time.h"
#include "engine/object/ObjectRef.h"
#include "world/IManager.h"

namespace Nq::Game {

class AntManager : public SingletonOfMono<AntManager>, public Nq::Game::IManager {
public:
    void Init(int mapId, int branchId) override {
        m_CurMapId = mapId;
        m_CurBranchId = branchId;
        m_SpecialAnts.Init(mapId, *this, m_SpecialAntHost);
        LoadAllSpecialAnt();
    }
    void RegisterEvent() override {
        if (GameMain* main = GameMain::Instance()) {
            m_BindProcesser = std::make_shared<BindProcesser>(this);
            m_BindId = main->bindToMessage(m_BindProcesser);
        }
    }
    void UnRegisterEvent() override {
        if (GameMain* main = GameMain::Instance(); main && m_BindId != 0) main->unbindToMessage(m_BindId);
        m_BindId = 0;
        m_BindProcesser.reset();
    }

    // --- special, team and super ants ---
    void SpawnSpecialAnt(int branchId, int sourceType, Data::AntType antType, int num, int totalEffectTime,
                         int digOnceNum) {
        m_SpecialAnts.SpawnSpecialAnt(branchId, sourceType, antType, num, totalEffectTime, digOnceNum);
    }
    void LoadAllSpecialAnt() { m_SpecialAnts.LoadAllSpecialAnt(); }
    void LoadBanchSpecialAnt(Data::UserAntInfo& userAntInfo) { m_SpecialAnts.LoadBanchSpecialAnt(userAntInfo); }
    void JudgeSpecialAntOver() { m_SpecialAnts.JudgeSpecialAntOver(); }
    void JudgeBranchSpecialAntOver(Data::UserAntInfo& userAntInfo) {
        m_SpecialAnts.JudgeBranchSpecialAntOver(userAntInfo);
    }
    TesselEngine::Routine IE_SpanwSpecialAnt(int branchId) { return m_SpecialAnts.IE_SpanwSpecialAnt(branchId); }
    TesselEngine::Routine IE_SpecialAntLeave(int branchId) { return m_SpecialAnts.IE_SpecialAntLeave(branchId); }
    SpecialAntGroups& SpecialAnts() { return m_SpecialAnts; }
    // The workers the groups bring; none brings the vehicles and no ants.
    void SetSpecialAntHost(ISpecialAntHost* host) {
        m_SpecialAntHost = host;
        m_SpecialAnts.SetHost(host);
    }

    class BindProcesser : public IBindable {
    public:
        explicit BindProcesser(AntManager* owner) : m_AntManager(owner) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override {
            static const MessageHandlerTable table = [] {
                MessageHandlerTable t("Nq.Game.AntManager+BindProcesser");
                t.On(GameMessageDefine::Appera_Special_Type_Ant_N, "Receive_Appera_Special_Type_Ant_N_Message",
                     &BindProcesser::Receive_Appera_Special_Type_Ant_N_Message);
                return t;
            }();
            return table;
        }
        void Receive_Appera_Special_Type_Ant_N_Message(Message& msg) {
            if (AntManager* m = m_AntManager.get()) m->m_SpecialAnts.ReceiveCall(msg);
        }

    private:
        TesselEngine::ObjectRef<AntManager> m_AntManager;
    };

protected:
    // The one-second check of the frame step.
    void Update() override {
        curCalTime += TesselEngine::Time::deltaTime();
        if (curCalTime >= 1.0f) {
            curCalTime -= 1.0f;
            JudgeSpecialAntOver();
        }
    }

private:
    SpecialAntGroups m_SpecialAnts;
    ISpecialAntHost* m_SpecialAntHost = nullptr;
    std::shared_ptr<BindProcesser> m_BindProcesser;
    int m_BindId = 0;
    float curCalTime = 0.0f;
};
}  // namespace Nq::Game
