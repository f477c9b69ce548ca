// The manager's clockwork: taps on the map and the timed boost speed the workers up, and the waiter
// ants are spawned and switched between their work and rest periods.
#include <any>

#include "ants/AntManager.h"
#include "ants/manager/AntManagerDetail.h"
#include "ants/waiter/WaiterAntFsm.h"
#include "ants/worker/AntFsm.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/ResAsset.h"
#include "core/res/ResManager.h"
#include "core/time/DateTimeTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/WaiterAntInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "engine/loop/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "world/GameBufferManager.h"

namespace Nq::Game {

using Nq::Tools::DateTimeTool;
using TesselEngine::Input;
using TesselEngine::Routine;
using TesselEngine::WaitForSeconds;

// --- the frame step ---

void AntManager::Update() {
    FrameStep(TesselEngine::Time::deltaTime());
}

// Reads the tap, then runs two clocks: about once a second the ends of special ants and boosts are
// checked, and about five times a second the waiter periods.
void AntManager::FrameStep(float dt) {
    // A press over the interface does not begin a tap, so its release is ignored below as well.
    if (Input::GetMouseButtonDown(0) && !Input::IsPointerOverGameObject(-1)) {
        mouseDownPos = Input::mousePosition();
        isClick = true;
    }
    if (isClick && Input::GetMouseButtonUp(0)) {
        isClick = false;
        const Vector3 d = Input::mousePosition() - mouseDownPos;
        // Compares the squared distance, so the pointer may move about 0.45 units between press
        // and release. A shift of (0.3, 0.3) gives 0.18 and counts as a tap; a shift of 1 along
        // one axis is a drag.
        if (d.x * d.x + d.y * d.y + d.z * d.z <= 0.2f) isAddSpeed = true;
    }
    curCalTime += dt;
    if (curCalTime >= 1.0f) {
        // Subtracts instead of resetting, so the remainder counts towards the next second: 1.03
        // leaves 0.03. After a long frame the checks catch up one per frame, 3.5 going to 2.5, 1.5
        // and 0.5 as further frame times are added.
        curCalTime -= 1.0f;
        JudgeSpecialAntOver();
        JudgeAddSpeedOver();
    }
    curCalTime_WaiterAnt += dt;
    if (curCalTime_WaiterAnt > 0.2f) {
        curCalTime_WaiterAnt -= 0.2f;
        JudgeWaiteAntSwitch();
    }
}

// --- speed-up ---

Routine AntManager::ClickAddAntSpeed() {
    // Runs until it is stopped. A tap takes effect at the next pass, and its speed lasts until a
    // later pass finds no new tap.
    while (true) {
        ClickAddAntSpeedPass();
        co_await WaitForSeconds{0.5f};
    }
}

void AntManager::ClickAddAntSpeedPass() {
    if (m_UserAntInfos)
        for (const auto& info : m_UserAntInfos->UserAntInfo_List) {
            if (!info) continue;
            bool fast = info->IsActiveAddSpeed;
            // A timed boost keeps its branch fast regardless of taps. Without one, a tap speeds up
            // just the current branch, and workers elsewhere are set back to normal speed.
            if (info->BranchId == m_CurBranchId && !info->IsActiveAddSpeed) fast = isAddSpeed;
            for (AntFsm* ant : Workers(info->BranchId)) ant->SetAntRunning(fast);
        }
    // Cleared after the loop, so the tap is used up by exactly one pass.
    isAddSpeed = false;
}

// Branch -1 stands for every branch; any other id without a record is ignored. The time is in
// seconds.
void AntManager::ActiveAntAddSpeed(int branchId, int addTime) {
    if (!m_UserAntInfos) return;
    if (branchId == -1) {
        for (const auto& info : m_UserAntInfos->UserAntInfo_List)
            if (info) ActiveBranchAntAddSpeed(*info, addTime);
        return;
    }
    if (Data::UserAntInfo* info = m_UserAntInfos->GetAntInfoByBanchId(branchId))
        ActiveBranchAntAddSpeed(*info, addTime);
}

void AntManager::ActiveBranchAntAddSpeed(Data::UserAntInfo& userAntInfo, int addTime) {
    if (userAntInfo.IsActiveAddSpeed) {
        // A running boost is extended from its end and keeps its start: with 40 seconds left, 60
        // more make 100 from now.
        userAntInfo.AddSpeedEndTime = DateTimeTool::AddSecondToTimeStamp(userAntInfo.AddSpeedEndTime, addTime);
    } else {
        userAntInfo.IsActiveAddSpeed = true;
        userAntInfo.AddSpeedStartTime = DateTimeTool::GetNowTimeStamp();
        userAntInfo.AddSpeedEndTime = DateTimeTool::AddSecondToNowTime(static_cast<float>(addTime));
    }
    SaveAnts();
}

// A boost whose end equals the present moment is already over.
void AntManager::JudgeAddSpeedOver() {
    if (!m_UserAntInfos) return;
    const std::int64_t now = DateTimeTool::GetNowTimeStamp();
    for (const auto& info : m_UserAntInfos->UserAntInfo_List) {
        if (!info || !info->IsActiveAddSpeed || info->AddSpeedEndTime > now) continue;
        // Cleared and saved before the message goes out, so a receiver that reads the record finds
        // the boost ended.
        info->IsActiveAddSpeed = false;
        SaveAnts();
        Post(GameMessageDefine::Ant_Add_Speed_Buf_Over_Msg, info->BranchId);
    }
}

// --- waiter ants ---

void AntManager::LoadAllWaiterAnt() {
    if (!m_UserAntInfos) return;
    for (const auto& info : m_UserAntInfos->UserAntInfo_List)
        if (info) LoadBanchWaiterAnt(*info);
}

void AntManager::LoadBanchWaiterAnt(const Data::UserAntInfo& userAntInfo) {
    for (const auto& waiter : userAntInfo.WaiterAntInfo_List)
        if (waiter && waiter->IsUnLock) SpawnOneWaiterAnt(userAntInfo.BranchId, waiter);
}

// The branch must already have its entry in curWaiterAntFsms_Dic; none is created here, and
// without it nothing spawns.
void AntManager::SpawnOneWaiterAnt(int branchId, const WaiterAntInfoPtr& waiterAnt) {
    auto it = curWaiterAntFsms_Dic.find(branchId);
    if (it == curWaiterAntFsms_Dic.end() || !waiterAnt) return;
    std::vector<WaiterAnt>& list = it->second;
    for (const WaiterAnt& w : list)
        if (w.go && w.WaiterAntType == waiterAnt->WaiterAntType) return;  // one live waiter per kind
    auto asset = ResManager::Instance()->Load(kAntFolder, kWaiterAntName, true);
    if (!asset || !asset->AsTemplate()) return;
    TesselEngine::GameObject* go = TesselEngine::Object::Instantiate(asset->AsTemplate(), transform());
    if (!go) return;
    go->SetName("WaiterAnt" + std::to_string(static_cast<int>(waiterAnt->WaiterAntType)));
    // A copy without the waiter machine is placed and cycled but has no machine to start.
    if (auto* machine = go->GetComponent<AI::WaiterAntFsm>()) machine->InitWaiterAnt(m_CurMapId, branchId, waiterAnt, this);
    list.push_back(WaiterAnt{go, waiterAnt->WaiterAntType});
}

// Looks the record up by kind and does not read or set its unlock flags. The view is requested for
// the current branch even when no new waiter was spawned, for instance because one of that kind
// already lives.
void AntManager::UnlockOneWaiterAnt(int branchId, Data::WaiterAntType waiterAntType) {
    if (!m_UserAntInfos) return;
    Data::UserAntInfo* info = m_UserAntInfos->GetAntInfoByBanchId(branchId);
    if (!info) return;
    WaiterAntInfoPtr record;
    for (const auto& w : info->WaiterAntInfo_List)
        if (w && w->WaiterAntType == waiterAntType) {
            record = w;
            break;
        }
    if (!record) return;
    SpawnOneWaiterAnt(branchId, record);
    if (branchId == m_CurBranchId) OpenWaiterAntView();
}

void AntManager::JudgeHaveNewWaiterAntUnlock() {
    if (!m_UserAntInfos) return;
    const Data::UserAntInfo* info = m_UserAntInfos->GetAntInfoByBanchId(m_CurBranchId);
    if (!info) return;
    // One newly unlocked waiter is enough: the return keeps several of them from requesting the
    // view repeatedly.
    for (const auto& w : info->WaiterAntInfo_List)
        if (w && w->IsNewUnLock) {
            OpenWaiterAntView();
            return;
        }
}

void AntManager::OpenWaiterAntView() {
    StartCoroutine(DelayOpenView(), "DelayOpenView");
}

Routine AntManager::DelayOpenView() {
    co_await WaitForSeconds{3.0f};
    // Fetched after the wait, as the GameMain instance may have gone or changed in those three
    // seconds.
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Main_Menu_Change_Msg,
                                                                std::any(MainMenuViewTipType::Waiter)));
}

void AntManager::JudgeWaiteAntSwitch() {
    if (!m_UserAntInfos) return;
    for (const auto& info : m_UserAntInfos->UserAntInfo_List)
        if (info) JudgeBranchWaiteAntSwitch(*info);
}

// Cycles each unlocked waiter through its periods: status 0 has not started yet, 1 works and 2
// rests. With a work time of 60 and a rest time of 30, status 0 turns to 1 at once, to 2 after 60
// seconds, and back to 1 after 30 more.
void AntManager::JudgeBranchWaiteAntSwitch(Data::UserAntInfo& userAntInfo) {
    const std::int64_t now = DateTimeTool::GetNowTimeStamp();
    bool changed = false;
    for (const auto& w : userAntInfo.WaiterAntInfo_List) {
        // A waiter still marked as newly unlocked does not start its cycle until that mark is
        // gone.
        if (!w || !w->IsUnLock || w->IsNewUnLock) continue;
        if (w->CurStatus != 0 && now < w->EffectEndTime) continue;
        const bool rest = w->CurStatus == 1;
        w->CurStatus = rest ? 2 : 1;
        // The new period counts from now and not from the end of the old one. If that ended an
        // hour ago, the waiter switches once and gets a full period, without replaying the cycles
        // in between.
        w->EffectBeginTime = now;
        w->EffectEndTime = DateTimeTool::AddSecondToTimeStamp(now, rest ? w->CurRestTime : w->CurWorkTime);
        // Shown on entering work only, and after both times are set, because the buffer entry is
        // built from them.
        if (!rest) ShowWaiterBuffer(*w);
        changed = true;
    }
    // One save per branch, however many waiters switched, and none on the many checks where
    // nothing did.
    if (changed) SaveAnts();
}

// Without a GameBufferManager in the scene the effect is not shown, but the waiter's period goes
// on regardless.
void AntManager::ShowWaiterBuffer(const Data::WaiterAntInfo& waiterAnt) {
    GameBufferManager* buffers = TesselEngine::Object::FindObjectOfType<GameBufferManager>();
    if (!buffers) return;
    const int type = static_cast<int>(waiterAnt.WaiterAntType);
    buffers->AddGameBuffer(
        GameBufferInfo(m_CurMapId, waiterAnt.CurBranchId, type, ::BufferType::BT_WaiterEffect,
                       waiterAnt.EffectBeginTime, waiterAnt.EffectEndTime, std::any(waiterAnt.WaiterAntType)),
        nullptr);
}

}  // namespace Nq::Game
