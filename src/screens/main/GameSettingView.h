#pragma once
// The settings window ("Prefab/UI/MainScene/GameSettingView"): music and sound switches that act
// at once and are kept in the player's record, and the player's user id.
#include "engine/object/ObjectRef.h"
#include "screens/main/IGameSettingView.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"

namespace TesselEngine {
class Text;
class Toggle;
}  // namespace TesselEngine

class GameSettingView : public ViewBase<IGameSettingView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void ToggleAddAction(const std::string& name, std::function<void(bool)> action) override;
    void SetToggle(const std::string& name, bool value) override;
    void SetUserId(const std::string& userid) override;
    void SetMusicVisibale(bool value);
    void SetSoundVisibale(bool value);

protected:
    void onViewAwake() override;

private:
    using Obj = TesselEngine::ObjectRef<TesselEngine::GameObject>;
    TesselEngine::Toggle* ToggleOf(const std::string& name) const;
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Toggle> tg_Music, tg_Sound;
    Obj go_Music, go_MusicMute, go_MusicON, go_MusicOFF;
    Obj go_Sound, go_SoundMute, go_SoundON, go_SoundOFF;
    TesselEngine::ObjectRef<TesselEngine::Text> Txt_UserId;
};
