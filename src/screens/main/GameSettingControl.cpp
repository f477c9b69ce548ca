/*
 * Ties the settings window's switches to the audio manager and the player's record. Enabling loads
 * the record and sets both switches from it; a later tap changes the audio, then the record, then
 * stores it. As setting a switch from code can run the same actions, each one first asks
 * TappedBySwitch whether a switch is selected.
 */
#include "screens/main/GameSettingControl.h"

#include "core/res/AudioManager.h"
#include "core/tools/CommonTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserData.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;

void GameSettingControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ToggleAddAction("Music", [this](bool v) { MusicClickAction(v); });
    GetInterface()->ToggleAddAction("Sound", [this](bool v) { SoundClickAction(v); });
}

void GameSettingControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    m_UserInfo = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    if (!m_UserInfo) return;
    // The record stores mutes while the switches show "on", hence the inversion: IsBgmMute false
    // gives a switch that is on.
    GetInterface()->SetToggle("Music", !m_UserInfo->IsBgmMute);
    GetInterface()->SetToggle("Sound", !m_UserInfo->IsEffectMute);
    GetInterface()->SetUserId(m_UserInfo->UserId.IsNull() ? std::string() : m_UserInfo->UserId.str());
}

bool GameSettingControl::TappedBySwitch() {
    TesselEngine::EventSystem* es = TesselEngine::EventSystem::current();
    TesselEngine::GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    // Both switches' objects are named "Frame", so this tells that a switch is selected but not
    // which one. Renaming them in the prefab would make both actions return early.
    return selected && selected->name() == "Frame";
}

void GameSettingControl::MusicClickAction(bool value) {
    if (!TappedBySwitch() || !m_UserInfo) return;
    AudioManager* audio = AudioManager::Instance();
    // The mute is set before the click sound is requested, so that sound already falls under the
    // new setting.
    if (audio) audio->SetBgmMute(!value);
    m_UserInfo->IsBgmMute = !value;
    UserDataRoot::Instance().GetData<UserData>().UpdateInfo(m_UserInfo, -1);
    if (audio) audio->PlayEffectAudio(AudioEffectResType::AERT_COM_CLICK_BTN, 1);
    CommonTool::NormalGameRecord(value ? "Main_Music_On" : "Main_Music_Off");
}

void GameSettingControl::SoundClickAction(bool value) {
    if (!TappedBySwitch() || !m_UserInfo) return;
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->SetEffectMute(!value);
    m_UserInfo->IsEffectMute = !value;
    UserDataRoot::Instance().GetData<UserData>().UpdateInfo(m_UserInfo, -1);
    if (audio) audio->PlayEffectAudio(AudioEffectResType::AERT_COM_CLICK_BTN, 1);
    CommonTool::NormalGameRecord(value ? "Main_Sound_On" : "Main_Sound_Off");
}

void GameSettingControl::ExitClickAction() {
    // A tap that arrives once the window no longer counts as open is ignored and leaves no second
    // close record.
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
    CommonTool::NormalGameRecord("Main_Setting_Close");
}
