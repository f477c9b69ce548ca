#pragma once
// One waiter card of the training window, with four faces: Open (its level and the books still
// missing), Unlock (the unlock animation of a newly unlocked waiter), Lock (the medals it
// needs, and a tip on a press) and ComeSoon (no waiter behind the card). The card's toggle, in
// the cards' toggle group, selects an open waiter.
#include <functional>
#include <memory>
#include <optional>

#include "data/tables/AntBaseInfos.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace Nq::Game::Data {
class WaiterAntInfo;
}
namespace TesselEngine {
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace TesselEngine

class AntWaiterItemView : public TesselEngine::Behaviour {
public:
    enum class ShowType { Open = 0, Unlock = 1, Lock = 2, ComeSoon = 3 };
    using WaiterAntInfoPtr = std::shared_ptr<Nq::Game::Data::WaiterAntInfo>;
    using CardAction = std::function<void(int, const WaiterAntInfoPtr&)>;

    static constexpr float kUnlockLockTime = 0.5f;
    static constexpr float kUnlockShowTime = 1.5f;
    static constexpr const char* kIconPath = "Textures/UI/WaiterAntIcon";

    // Finds the card's widgets and listens to its toggle and its lock tip.
    void InitAwake();
    void InitUIShow(int itemId, TesselEngine::ToggleGroup* toggleGroup, const WaiterAntInfoPtr& waiterAntInfo,
                    const std::optional<Nq::Game::Data::AntWaiterEntity>& antWaiterEntity);
    void SetCallbacks(CardAction select, CardAction lock, CardAction unlockEnd);
    // The face again from the record.
    void UpdateUIShow();
    void PlayTrainingEffect();
    // Switched off without telling anyone (a new branch's cards start unselected).
    void Deselect();

    int ItemId = 0;
    WaiterAntInfoPtr CurWaiterAntInfo;
    std::optional<Nq::Game::Data::AntWaiterEntity> CurAntWaiterEntity;
    ShowType CurShowType() const { return m_CurShowType; }
    bool IsPlayingUnlock() const { return m_IsPlayUnlockAnim; }
    TesselEngine::Toggle* CardToggle() const { return m_Toggle.get(); }

protected:
    void OnDisable() override;

private:
    ShowType SetShowType() const;
    void ShowUIByType();
    void ShowOpenUI();
    void ShowUnlcokUI();
    void ShowLockUI();
    void ShowComeSoon();
    void ShowContentUI(bool isShow);
    void ShowFaces(bool open, bool unlock, bool lock, bool soon);
    TesselEngine::Routine UnlockAnim();
    void OnToggleClickAction(bool isOn);
    void OnBtnLockTipClickAction();

    ShowType m_CurShowType = ShowType::ComeSoon;
    int curLevel = 0;
    bool m_IsPlayUnlockAnim = false;
    bool m_awake = false;
    CardAction m_select, m_lock, m_unlockEnd;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Content, go_Effect, go_Open, go_Num, go_Unlock, go_Lock,
        go_ComeSoon;
    TesselEngine::ObjectRef<TesselEngine::Toggle> m_Toggle;
    TesselEngine::ObjectRef<TesselEngine::Text> txt_Name, txt_Level, txt_BookNum, txt_MedalNum;
    TesselEngine::ObjectRef<TesselEngine::Image> img_Icon;
    TesselEngine::Tween m_LevelPunch;
};
