#pragma once
// The random-event window ("Prefab/UI/MainScene/RandomEventView"), a queued pop-up: the event's
// title picture over a good-event or bad-event picture, its story with the amount, an ad button
// (five times the gold, or let off the loss) and a button that takes the plain result.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/reward/IRandomEventView.h"

namespace TesselEngine {
class GameObject;
class Image;
class Text;
}  // namespace TesselEngine

class RandomEventView : public ViewBase<IRandomEventView> {
public:
    static constexpr const char* kTitleFolder = "Textures/UI/RandonEventTitle";

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetInfo(const Nq::Game::Data::RandomEventBaseInfo& row) override;
    void SetButtonColorStatus(bool value) override;
    TesselEngine::Vector3 EffectPos() override;

    // The last tint asked for (tests, diagnostics).
    bool OkShowsReady() const { return m_okReady; }
    // The story text as drawn: our text has no inline pictures, so an inline picture tag of the
    // markup is left out (the amount keeps its colour).
    static std::string WithoutInlinePictures(const std::string& value);

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Info, text_OK, text_Cancel;
    TesselEngine::ObjectRef<TesselEngine::Image> img_Title;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Buff, go_Debuff;
    bool m_okReady = true;
};
