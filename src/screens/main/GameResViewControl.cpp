/*
 * Keeps the resource bar's counters in step with the player's currency record. Bus messages arrive
 * at the nested binder, which either redraws a counter at once or starts a flight routine that
 * waits and then redraws it. In both cases the new value is read from the record, never from the
 * message. Waking binds the two shop buttons. Enabling creates and registers the binder, and
 * disabling takes both steps back, so changes made in between are picked up by the full redraw on
 * the next enable. The routines run on the view's own Behaviour.
 */
#include "screens/main/GameResViewControl.h"

#include <any>
#include <vector>

#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/MessageHandlerTable.h"
#include "core/res/AudioManager.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserResData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "engine/base/Debug.h"
#include "engine/object/Behaviour.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/effect/AnimPlayManager.h"
#include "world/common/ResSpend.h"
#include "windows/shop/ShopSceneType.h"

namespace Nq::Game::UI {

using namespace Nq::Game::Data;
using TesselEngine::Vector3;
using TesselEngine::WaitForSeconds;

namespace {
void LogReceived(const Message& msg) { TesselEngine::Debug::Log("收到消息 " + std::to_string(msg.what)); }
}  // namespace

const MessageHandlerTable& GameResViewControl::BindProcesser::GetMessageHandlers() const {
    using D = GameMessageDefine;
    // Built on the first call and shared by every binder afterwards. That works because it holds
    // member function pointers and no particular object.
    static const MessageHandlerTable table =
        MessageHandlerTable("GameResViewControl+BindProcesser")
            .On(D::Update_User_Res_Gold, "Receive_Update_User_Res_Gold_Message",
                &BindProcesser::Receive_Update_User_Res_Gold_Message)
            .On(D::Update_User_Res_Medal, "Receive_Update_User_Res_Medal_Message",
                &BindProcesser::Receive_Update_User_Res_Medal_Message)
            .On(D::Update_User_Res_Diamond, "Receive_Update_User_Res_Diamond_Message",
                &BindProcesser::Receive_Update_User_Res_Diamond_Message)
            .On(D::Update_User_Res_Gold_By_Box, "Receive_Update_User_Res_By_Box_Message",
                &BindProcesser::Receive_Update_User_Res_By_Box_Message)
            .On(D::Change_Game_Res_View_Layer_Msg, "Receive_Change_Game_Res_View_Layer_Message",
                &BindProcesser::Receive_Change_Game_Res_View_Layer_Message)
            .On(D::Reset_Game_Res_View_Layer_Msg, "Receive_Reset_Game_Res_View_Layer_Message",
                &BindProcesser::Receive_Reset_Game_Res_View_Layer_Message);
    return table;
}

void GameResViewControl::BindProcesser::Receive_Update_User_Res_Gold_Message(Message& msg) {
    LogReceived(msg);
    // m_control is nulled when the bar is disabled or destroyed, so a message that still reaches
    // the binder is dropped here.
    if (!m_control) return;
    // The pointer form of any_cast gives null for an empty or differently typed payload instead of
    // throwing. A message without a start position therefore falls through to the plain count
    // below.
    const auto* from = std::any_cast<Vector3>(&msg.obj);
    if (EffectsAllowed(msg.bvalue) && from) {
        m_control->StartRoutine(m_control->GoldFly(*from));
        return;
    }
    if (auto* r = m_control->Res()) m_control->GetInterface()->UpdGoldNum(*r->Gold, true);
}

void GameResViewControl::BindProcesser::Receive_Update_User_Res_Medal_Message(Message& msg) {
    LogReceived(msg);
    if (!m_control) return;
    if (auto* r = m_control->Res()) m_control->GetInterface()->UpdMedalNum(r->MedalNum, true);
}

void GameResViewControl::BindProcesser::Receive_Update_User_Res_Diamond_Message(Message& msg) {
    LogReceived(msg);
    if (!m_control) return;
    // Diamonds expect a list of start points. A single Vector3 does not match this type and leads
    // to the plain count.
    const auto* from = std::any_cast<std::vector<Vector3>>(&msg.obj);
    if (EffectsAllowed(msg.bvalue) && from) {
        m_control->StartRoutine(m_control->DiamondFly(*from));
        return;
    }
    if (auto* r = m_control->Res()) m_control->GetInterface()->UpdDiamondNum(r->Diamond, true);
}

void GameResViewControl::BindProcesser::Receive_Update_User_Res_By_Box_Message(Message& msg) {
    LogReceived(msg);
    if (!m_control) return;
    // A sender without a position still gets its count: the flight starts at the bar.
    const auto* from = std::any_cast<Vector3>(&msg.obj);
    m_control->StartRoutine(m_control->TreasureFly(from ? *from : m_control->GetInterface()->GetGoldPos()));
}

void GameResViewControl::BindProcesser::Receive_Change_Game_Res_View_Layer_Message(Message& msg) {
    LogReceived(msg);
    if (!m_control) return;
    if (const auto* layer = std::any_cast<UILayerType>(&msg.obj)) m_control->GetInterface()->SetViewLayer(*layer);
}

void GameResViewControl::BindProcesser::Receive_Reset_Game_Res_View_Layer_Message(Message& msg) {
    LogReceived(msg);
    if (m_control) m_control->GetInterface()->ResetViewLayer();
}

// Covers destruction without a preceding disable. After a disable the binder and m_BindMain are
// already empty and both lines do nothing.
GameResViewControl::~GameResViewControl() {
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindId);
}

bool GameResViewControl::EffectsAllowed(bool bvalue) {
    return bvalue && GameGlobal::IntoUISceneType == UISceneType::Main && !GameGlobal::IsHideEffect;
}

UserResInfo* GameResViewControl::Res() const { return userResInfo.get(); }

void GameResViewControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("GetDiamond", [this] { GetDiamondClickAction(); });
    GetInterface()->ButtonAddAction("GetGold", [this] { GetGoldClickAction(); });
    userResInfo = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1);
}

void GameResViewControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    m_BindProcesser = std::make_shared<BindProcesser>(this);
    if (GameMain* main = GameMain::Instance()) {
        m_BindId = main->bindToMessage(m_BindProcesser);
        // The GameMain that took the binding is remembered, so the id is later handed back to that
        // same object and not to whichever instance is current by then.
        m_BindMain = main;
    }
    // The record may have been replaced since the bar woke (a new run of the stores).
    userResInfo = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1);
    // Drawn without counting: this catches up with changes made while no binder was registered.
    DrawAll(false);
}

void GameResViewControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // The binder is cut off before it is unregistered, so it can no longer reach this control even
    // if something else still holds it. Clearing the id and the reference keeps the destructor
    // from unbinding a second time.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindId);
    m_BindMain.reset();
    m_BindId = 0;
    m_BindProcesser.reset();
}

void GameResViewControl::DrawAll(bool anim) {
    UserResInfo* r = Res();
    // Without a record the counters keep what they last showed.
    if (!r) return;
    GetInterface()->UpdGoldNum(*r->Gold, anim);
    GetInterface()->UpdMedalNum(r->MedalNum, anim);
    GetInterface()->UpdDiamondNum(r->Diamond, anim);
}

void GameResViewControl::GetDiamondClickAction() {
    // The section is stored before the message is posted, so whoever opens the shop in response
    // can already read it.
    PlayerprefsMg::Set(PlayerprefsStr::SHOP_SCENE_VIEW_INFO, PlayerprefsDic{{"ShopSceneType", ShopSceneType::Diamond}});
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Main_Menu_Change_Msg,
                                                 std::any(MainMenuViewTipType::Shop)));
}

void GameResViewControl::GetGoldClickAction() {
    PlayerprefsMg::Set(PlayerprefsStr::SHOP_SCENE_VIEW_INFO, PlayerprefsDic{{"ShopSceneType", ShopSceneType::Gold}});
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Main_Menu_Change_Msg,
                                                 std::any(MainMenuViewTipType::Shop)));
}

void GameResViewControl::StartRoutine(TesselEngine::Routine r) {
    TesselEngine::Behaviour* mono = GetInterface()->GetMono();
    // With the bar inactive the routine is dropped, and with it the count at its end. Nothing is
    // lost, because the next enable redraws all three counters from the record.
    if (mono && mono->gameObject()->activeInHierarchy()) mono->StartCoroutine(std::move(r));
}

// The position is taken by value on purpose: the coroutine keeps its own copy, while a reference
// into the message could dangle after the first co_await.
TesselEngine::Routine GameResViewControl::GoldFly(Vector3 from) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffectAudio(AudioEffectResType::AERT_COM_GET_GOLD, 1);
    if (AnimPlayManager* fx = AnimPlayManager::Instance())
        fx->DoGoldFlyAnim(from, GetInterface()->GetGoldPos(), 1.0f, nullptr);
    co_await WaitForSeconds{0.6f};
    // The record is read after the wait, so gold that arrived during the 0.6 s is part of the same
    // count.
    if (auto* r = Res()) GetInterface()->UpdGoldNum(*r->Gold, true);
}

TesselEngine::Routine GameResViewControl::DiamondFly(std::vector<Vector3> from) {
    if (AnimPlayManager* fx = AnimPlayManager::Instance())
        fx->DoDiamondFlyAnim(from, GetInterface()->GetDiamondPos(), 1.0f, nullptr);
    co_await WaitForSeconds{1.0f};
    if (auto* r = Res()) GetInterface()->UpdDiamondNum(r->Diamond, true);
}

TesselEngine::Routine GameResViewControl::TreasureFly(Vector3 from) {
    if (AnimPlayManager* fx = AnimPlayManager::Instance())
        fx->DoOpenTreasureAnim(from, GetInterface()->GetGoldPos(), 3.0f, nullptr);
    // The sound comes 1.8 s after the flight starts and the count 0.3 s later, 2.1 s in all.
    co_await WaitForSeconds{1.8f};
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffectAudio(AudioEffectResType::AERT_COM_GET_GOLD, 1);
    co_await WaitForSeconds{0.3f};
    if (auto* r = Res()) GetInterface()->UpdGoldNum(*r->Gold, true);
}

}  // namespace Nq::Game::UI
