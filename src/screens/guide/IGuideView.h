#pragma once
// What the tutorial view's controller asks of its view.
#include <string>
#include <vector>

#include "data/tables/GuideBaseInfos.h"
#include "uikit/view/IViewBase.h"

namespace TesselEngine {
class RectTransform;
class Transform;
}  // namespace TesselEngine

class IGuideView : public IViewBase {
public:
    // Applies a step row: the tip, the mask and the finger's speed.
    virtual void SetGuideInfo(const Nq::Game::Data::GuideBaseInfo& info) = 0;
    // The mask's colour: "FFFFFF80" for true, "FFFFFF01" (all but invisible) for false.
    virtual void SetMask(bool value) = 0;
    // The mask's colour and whether it swallows touches, from the row.
    virtual void SetMask(const Nq::Game::Data::GuideBaseInfo& info) = 0;
    // Places the tip panel.
    virtual void SetBG(Nq::Game::Data::GuideDialogViewType type) = 0;
    // Types the tip text in.
    virtual void SetInfo(const std::string& info) = 0;
    // Puts the UI finger on the centre of a UI element.
    virtual void SetFinger(TesselEngine::Transform* parent) = 0;
    // Moves the tip panel to another of its places when the elements the step lifts above the
    // mask would cover it where it stands.
    virtual void KeepTipClearOf(const std::vector<TesselEngine::RectTransform*>& lifted) = 0;
};
