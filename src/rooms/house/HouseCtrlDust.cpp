// The room control, fourth part: dust. An open room gathers a heap at a fixed interval, up to
// four; each takes 7 % off the room's rent. The title shows the loss, a reminder asks for a
// cleaning, and a tap, a cleaning waiter ant or the auto-clean boost removes one heap.
#include <fmt/format.h>

#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/AudioManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserInfo.h"
#include "data/tables/ParamsData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/SpriteRenderer.h"
#include "rooms/HouseCtrl.h"
#include "uikit/effect/AnimPlayManager.h"
#include "world/guide/GuideManager.h"
#include "world/GameManager.h"

namespace Nq::Game {

using Data::UserHouseStatus;
using TesselEngine::Color;
using TesselEngine::SpriteRenderer;

namespace {

// Heap n is drawn by allDustSps[n], for n from 1 up to this limit; index 0 holds the overlay that
// dims the whole room.
constexpr int kMaxDust = 4;

void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

void Enable(SpriteRenderer* sp, bool on) {
    if (sp && sp->enabled() != on) sp->SetEnabled(on);
}

// A heap is its own object under the overlay: shown and hidden as a whole.
void EnableHeap(SpriteRenderer* sp, bool on) {
    if (!sp) return;
    // The renderer is kept enabled, so the active flag of the heap's object alone decides whether
    // it is seen.
    Enable(sp, true);
    if (sp->gameObject()->activeSelf() != on) sp->gameObject()->SetActive(on);
}

TesselEngine::Tween FadeTo(SpriteRenderer* sp, float alpha, float seconds) {
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    // Without a tween manager the final alpha is set at once, so the picture still ends up right,
    // and an empty tween is returned.
    if (!tm || !sp) {
        if (sp) {
            Color c = sp->color();
            c.a = alpha;
            sp->SetColor(c);
        }
        return {};
    }
    TesselEngine::ObjectRef<SpriteRenderer> ref(sp);
    return tm
        ->To([ref] { return ref ? ref->color().a : 0.0f; },
             [ref](float a) {
                 if (SpriteRenderer* s = ref.get()) {
                     Color c = s->color();
                     c.a = a;
                     s->SetColor(c);
                 }
             },
             alpha, seconds)
        .SetTarget(sp, sp->Watch());
}

// Falls back to the global branch id when the scene has no GameManager.
int ShownBranch() {
    GameManager* gm = TesselEngine::Object::FindObjectOfType<GameManager>();
    return gm ? gm->BranchId : GameGlobal::BranchId;
}

}  // namespace

void HouseCtrl::initDustVisiable() {
    const Data::UserHouseInfo* info = Record();
    const int dust = info ? info->CurDustNum : 0;
    // Draws the saved count without any fading. A count of 2 shows heaps 1 and 2, hides the others
    // and gives the overlay an alpha of 0.15 * 2 + 0.35 = 0.65. A count of 0 hides all heaps.
    for (size_t n = 1; n < allDustSps.size(); ++n) EnableHeap(allDustSps[n].get(), dust >= static_cast<int>(n));
    SpriteRenderer* overlay = allDustSps.empty() ? nullptr : allDustSps[0].get();
    if (dust <= 0) {
        Enable(overlay, false);
        return;
    }
    Enable(overlay, true);
    if (overlay) overlay->SetColor(Color(1.0f, 1.0f, 1.0f, 0.15f * static_cast<float>(dust) + 0.35f));
    StopRoutine(clearDustTipAnim);
    clearDustTipAnim = StartCoroutine(clearDustTip(), "clearDustTip");
}

// Holds back while the guide is unfinished and its value is 50 or less, looking again every five
// seconds. After that it runs one pass per second until it is stopped from outside.
TesselEngine::Routine HouseCtrl::dustSpawner() {
    // 1.
    while (m_UserInfo && !m_UserInfo->isEndGuide && m_UserInfo->GuideValue <= 50)
        co_await TesselEngine::WaitForSeconds{5.0f};
    // 2.
    dustSpawnTime = 0;
    // Read once per run of the routine, so a changed parameter takes effect only after a restart.
    const int interval =
        Data::ModelDataRoot::Instance().GetData<Data::ParamsData>().GetIntParam("auto_clean_frequence");
    // 3.
    while (true) {
        Data::UserHouseInfo* info = Record();
        if (info &&
            (info->HouseStatus == UserHouseStatus::UHS_Opened || info->HouseStatus == UserHouseStatus::UHS_Renting) &&
            info->CurDustNum < kMaxDust) {
            // One pass takes a second, so this counts seconds. It pauses, and is not reset, while
            // the room is closed or already full of dust.
            dustSpawnTime += 1;
            if (dustSpawnTime >= interval) {
                // 3.1
                dustSpawnTime = 0;
                // The count is raised and saved first; the pictures, the title and the messages
                // below all follow from the new count n.
                info->CurDustNum += 1;
                const int n = info->CurDustNum;
                SaveHouse();
                // 3.2
                if (static_cast<int>(allDustSps.size()) > n) {
                    SpriteRenderer* overlay = allDustSps[0].get();
                    // Stops a fade still under way, since two tweens would fight over the same
                    // alpha. The first heap starts the overlay from clear; later heaps deepen it
                    // from whatever alpha it has now.
                    proDustAnim.Kill();
                    if (overlay && n == 1) {
                        Enable(overlay, true);
                        overlay->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
                    }
                    proDustAnim = FadeTo(overlay, 0.15f * static_cast<float>(n) + 0.35f, 1.0f);
                    SpriteRenderer* heap = allDustSps[static_cast<size_t>(n)].get();
                    EnableHeap(heap, true);
                    if (heap) heap->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
                    curDustAnim.Kill();
                    curDustAnim = FadeTo(heap, 1.0f, 1.0f);
                }
                // 3.3
                StopRoutine(goldReduceTextAnim);
                // With the first heap the title changes from the gain of the next level to the
                // loss by dust, so the count starts at zero. Later heaps go on from the loss
                // already shown.
                if (n == 1) curNextGoldNum = IdleNum::zero;
                goldReduceTextAnim = StartCoroutine(ShowGoldAnimOnDust(DustLoss(n)), "ShowGoldAnimOnDust");
                // 3.4
                if (m_UserInfo && m_UserInfo->GuideValue == 61) {
                    // At guide value 61 the new heap starts that guide step, and neither the
                    // reminder nor the message for a full room is set off.
                    if (GuideManager* guide = GuideManager::Instance()) guide->StartGuide(61, {});
                } else {
                    if (n == 1) {
                        StopRoutine(clearDustTipAnim);
                        TryCloseTipAnim(TipAnimType::ClearDustAnim);
                        clearDustTipAnim = StartCoroutine(clearDustTip(), "clearDustTip");
                    }
                    // Sent once, on reaching the limit, because a full room gathers no more.
                    // ClearOnceDust sends the counterpart when the count drops from 4 to 3.
                    if (n == kMaxDust)
                        Post(MessageFactory::CreateMessage(GameMessageDefine::Add_Onec_Dust_Of_MaxDust, m_BranchId,
                                                           m_HouseId));
                }
            }
        }
        // Stands outside all the conditions so that every pass waits; a pass without it would spin
        // forever within one frame.
        co_await TesselEngine::WaitForSeconds{1.0f};
    }
}

TesselEngine::Routine HouseCtrl::ShowGoldAnimOnDust(IdleNum newNum) {
    // 1.
    if (curNextGoldNum == newNum) co_return;
    // The direction is settled first so that the smaller amount is always taken from the larger.
    // Going from 0 to 100 the step is 10: the loop shows 10 to 90, and the exact 100 follows after
    // nine waits of 0.05 s.
    const bool down = curNextGoldNum > newNum;
    const IdleNum step = down ? (curNextGoldNum - newNum) / 10 : (newNum - curNextGoldNum) / 10;
    // 2.
    const Data::UserHouseInfo* info = Record();
    const bool reduce = info && info->CurDustNum > 0;
    // 3.
    for (int i = 0; i < 9; ++i) {
        if (down) {
            // The limits catch rounding in the step, so the title never runs past the target. The
            // value lives in a field, so a count that is cut short is resumed from the number on
            // screen.
            curNextGoldNum = curNextGoldNum > step ? curNextGoldNum - step : newNum;
            if (curNextGoldNum < newNum) curNextGoldNum = newNum;
        } else {
            curNextGoldNum = curNextGoldNum + step;
            if (curNextGoldNum > newNum) curNextGoldNum = newNum;
        }
        SetNextText(curNextGoldNum, reduce);
        co_await TesselEngine::WaitForSeconds{0.05f};
    }
    // 4.
    curNextGoldNum = newNum;
    SetNextText(curNextGoldNum, reduce);
}

void HouseCtrl::ClearOnceDust() {
    Data::UserHouseInfo* info = Record();
    // 1.
    if (!info || info->CurDustNum <= 0) return;
    // 2.
    proDustAnim.Kill();
    // The heap still fading in is the newest one, whose index is the count before the decrement
    // below. It gets its full colour back because EnableHeap only switches the object, and it
    // would otherwise reappear half faded when shown again without a fade.
    if (curDustAnim.IsActive()) {
        curDustAnim.Kill();
        const size_t newest = static_cast<size_t>(info->CurDustNum);
        if (newest < allDustSps.size())
            if (SpriteRenderer* sp = allDustSps[newest].get()) sp->SetColor(Color::white());
    }
    // 3.
    info->CurDustNum -= 1;
    const int n = info->CurDustNum;
    SaveHouse();
    // A cleaning restarts the interval, so the next heap takes the full time again.
    dustSpawnTime = 0;
    // 4.
    if (m_BranchId == ShownBranch() && GameGlobal::IntoUISceneType == UISceneType::Main && !GameGlobal::IsHideEffect) {
        // The effect and sound are only for a room the player can see: its branch is shown, the
        // main scene is open and effects are on. The count above has changed in any case.
        if (AnimPlayManager* anim = AnimPlayManager::Instance())
            anim->DoFixedPosEffAnim("Prefab/Effect", "ClearDustEffect",
                                    dustInfoGo ? dustInfoGo->transform()->position() : transform()->position(), 1.0f,
                                    {});
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayEffectAudioCheck(AudioEffectResType::AERT_GS_CLEAR_DUST, 1, 1.0f);
    }
    // 5.
    if (static_cast<size_t>(n + 1) < allDustSps.size()) EnableHeap(allDustSps[static_cast<size_t>(n + 1)].get(), false);
    SpriteRenderer* overlay = allDustSps.empty() ? nullptr : allDustSps[0].get();
    if (n == 0)
        Enable(overlay, false);
    else if (overlay)
        overlay->SetColor(Color(1.0f, 1.0f, 1.0f, 0.15f * static_cast<float>(n) + 0.30f));
    // 6.
    StopRoutine(goldReduceTextAnim);
    if (n == 0) {
        // A room at its top level has no further gain to show, so the title is set to zero at
        // once; otherwise the gain of the next level counts up from zero.
        if (info->CurLevel == info->MaxLevel()) {
            SetNextText(IdleNum::zero, false);
        } else {
            curNextGoldNum = IdleNum::zero;
            goldReduceTextAnim = StartCoroutine(ShowGoldAnimOnDust(NextGain()), "ShowGoldAnimOnDust");
        }
        // Only a room without dust ends the reminder routine. While heaps remain it keeps running,
        // and just an open tip is closed.
        StopRoutine(clearDustTipAnim);
        TryCloseTipAnim(TipAnimType::ClearDustAnim);
    } else {
        goldReduceTextAnim = StartCoroutine(ShowGoldAnimOnDust(DustLoss(n)), "ShowGoldAnimOnDust");
    }
    // 7.
    TryCloseTipAnim(TipAnimType::ClearDustAnim);
    // 8.
    if (n == kMaxDust - 1)
        Post(MessageFactory::CreateMessage(GameMessageDefine::Clear_Once_Dust_Of_MaxDust, m_BranchId, m_HouseId));
}

TesselEngine::Routine HouseCtrl::clearDustTip() {
    while (true) {
        // The first reminder comes 45 s after the start. If the tip cannot open then, it is tried
        // again every second, and once open it stays for 5 s. Stopping the routine during those 5
        // s leaves the tip open, so whoever stops it for a cleaned room also closes the tip.
        co_await TesselEngine::WaitForSeconds{45.0f};
        while (!TryOpenTipAnim(TipAnimType::ClearDustAnim)) co_await TesselEngine::WaitForSeconds{1.0f};
        co_await TesselEngine::WaitForSeconds{5.0f};
        TryCloseTipAnim(TipAnimType::ClearDustAnim);
    }
}

}  // namespace Nq::Game
