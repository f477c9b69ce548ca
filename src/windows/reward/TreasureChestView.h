#pragma once
// The treasure chest window ("Prefab/UI/MainScene/TreasureChestView"), a queued pop-up: the chest
// breathing in the middle, its gold below, and an OK button with an ad face and a plain face.
#include "engine/object/ObjectRef.h"
#include "engine/tween/Sequence.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/reward/ITreasureChestView.h"

namespace TesselEngine {
class GameObject;
class Text;
}  // namespace TesselEngine

class TreasureChestView : public ViewBase<ITreasureChestView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetNum(const NQ::Core::Num::IdleNum& value) override;
    void SetAd(bool value) override;
    TesselEngine::Vector3 EffectPos() override;

protected:
    void onViewAwake() override;
    void onViewStart() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Title, text_Ad, text_NotAd, text_Cancel, text_Num;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Ad, go_NotAd, img_Icon;
    TesselEngine::Sequence sequence;
};
