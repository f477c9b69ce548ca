/*
 * Finds the settings window's widgets by path and shows each switch's state. A toggle's value
 * change runs two kinds of listener: the ones added here swap its pictures, and those the control
 * adds through ToggleAddAction change the audio and the record. The paths must match the prefab;
 * most missing widgets are skipped silently.
 */
#include "screens/main/GameSettingView.h"

#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/main/GameSettingControl.h"

namespace {
void Show(const TesselEngine::ObjectRef<TesselEngine::GameObject>& g, bool on) {
    // A reference that is empty or whose object is gone is skipped, so an absent picture does not
    // stop the others.
    if (auto* o = g.get()) o->SetActive(on);
}
}  // namespace

void GameSettingView::onViewAwake() {
    // 1.
    SetViewControl(std::make_unique<GameSettingControl>(this));
    // 2.
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    tg_Music = FindWidget<TesselEngine::Toggle>("BG/Grid/Music/Frame");
    go_Music = FindWidgetObject("BG/Grid/Music/Frame/Image");
    go_MusicMute = FindWidgetObject("BG/Grid/Music/Frame/Mute");
    go_MusicON = FindWidgetObject("BG/Grid/Music/Frame/ON");
    go_MusicOFF = FindWidgetObject("BG/Grid/Music/Frame/OFF");
    tg_Sound = FindWidget<TesselEngine::Toggle>("BG/Grid/Sound/Frame");
    go_Sound = FindWidgetObject("BG/Grid/Sound/Frame/Image");
    go_SoundMute = FindWidgetObject("BG/Grid/Sound/Frame/Mute");
    go_SoundON = FindWidgetObject("BG/Grid/Sound/Frame/ON");
    go_SoundOFF = FindWidgetObject("BG/Grid/Sound/Frame/OFF");
    Txt_UserId = FindWidget<TesselEngine::Text>("BG/Txt_UserId");
    // 3.
    if (auto* t = tg_Music.get()) t->onValueChanged.AddListener([this](bool v) { SetMusicVisibale(v); });
    // Bound to the toggle itself, so the pictures follow a tap and a value change from code alike.
    if (auto* t = tg_Sound.get()) t->onValueChanged.AddListener([this](bool v) { SetSoundVisibale(v); });
}

void GameSettingView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    m_Widgets.ButtonAddAction(name, std::move(action), "非法添加按钮事件{0}->{1}");
}

// Null stands both for an unknown name and for a toggle that was not found; callers treat the two
// alike.
TesselEngine::Toggle* GameSettingView::ToggleOf(const std::string& name) const {
    if (name == "Music") return tg_Music.get();
    if (name == "Sound") return tg_Sound.get();
    return nullptr;
}

void GameSettingView::ToggleAddAction(const std::string& name, std::function<void(bool)> action) {
    TesselEngine::Toggle* t = ToggleOf(name);
    if (!t) {
        TesselEngine::Debug::LogError("非法添加开关事件" + name + "->" + ViewWidgets::kHandlerText);
        return;
    }
    t->onValueChanged.AddListener(std::move(action));
}

void GameSettingView::SetToggle(const std::string& name, bool value) {
    if (TesselEngine::Toggle* t = ToggleOf(name)) t->SetIsOn(value);
}

void GameSettingView::SetUserId(const std::string& userid) {
    if (auto* t = Txt_UserId.get()) t->SetText("UserId: " + userid);
}

// Image and ON are shown for true, Mute and OFF for false, so each pair is the exact opposite of
// the other.
void GameSettingView::SetMusicVisibale(bool value) {
    Show(go_Music, value);
    Show(go_MusicON, value);
    Show(go_MusicMute, !value);
    Show(go_MusicOFF, !value);
}

void GameSettingView::SetSoundVisibale(bool value) {
    Show(go_Sound, value);
    Show(go_SoundON, value);
    Show(go_SoundMute, !value);
    Show(go_SoundOFF, !value);
}
