#pragma once
// The next-room tip ("Prefab/UI/MainScene/CanDigHouseTipView"), a queued pop-up: a title, a
// line saying the branch's next room can be dug, and two buttons that both close it.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/room/ICanDigHouseTipView.h"

namespace TesselEngine {
class Animator;
class Text;
}  // namespace TesselEngine

class CanDigHouseTipView : public ViewBase<ICanDigHouseTipView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void PlayUnlockAnim() override;
    void SetUI() override;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Animator> m_ContentAnim;
    TesselEngine::ObjectRef<TesselEngine::Text> m_Title;
    TesselEngine::ObjectRef<TesselEngine::Text> m_Desc;
};
