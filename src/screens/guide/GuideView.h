#pragma once
// The tutorial view ("Prefab/UI/CommonView/GuideView", cached): a full-screen mask that dims the
// screen and, for most steps, swallows touches; a tip panel whose text types itself in; and a
// pointing finger that sits on the UI element to press. Elements the step lifts above the mask
// (own canvases at 1000, the one to press at 1001) stay visible and pressable through it.
#include <string>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "screens/guide/IGuideView.h"
#include "uikit/view/ViewBase.h"

namespace TesselEngine {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace TesselEngine

class GuideView : public ViewBase<IGuideView> {
public:
    using GuideBaseInfo = Nq::Game::Data::GuideBaseInfo;

    // Seconds before the tip starts typing, and the typing time per square root of its length.
    static constexpr float kTypeDelay = 0.6f;
    static constexpr float kTypeRate = 0.0625f;

    void SetGuideInfo(const GuideBaseInfo& info) override;
    void SetMask(bool value) override;
    void SetMask(const GuideBaseInfo& info) override;
    void SetBG(Nq::Game::Data::GuideDialogViewType type) override;
    void SetInfo(const std::string& info) override;
    void SetFinger(TesselEngine::Transform* parent) override;
    void KeepTipClearOf(const std::vector<TesselEngine::RectTransform*>& lifted) override;

    // The first `shown` letters of a tip (tags cost nothing and stay; tags left open are closed).
    static std::string TypedPrefix(const std::string& info, size_t shown);
    // The letters of a tip, its tags left out.
    static size_t LetterCount(const std::string& info);
    // The time a tip takes to type in.
    static float TypeDuration(const std::string& info);

    TesselEngine::ObjectRef<TesselEngine::Image> img_Mask;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect_Tip;
    TesselEngine::ObjectRef<TesselEngine::Animator> animator_TipBG;
    TesselEngine::ObjectRef<TesselEngine::Text> text_TipInfo;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect_Finger;
    TesselEngine::ObjectRef<TesselEngine::Animator> animator_Finger;
    // Steps whose mask is made all but invisible.
    const std::vector<int> notMaskList{22, 23, 53};
    int guideId = 0;
    // The place the tip panel was sent to ("Null", "Top", "Down"; empty: no tip).
    std::string tipState;

protected:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewDisable() override;

private:
    TesselEngine::Routine TypeInfo_IE(std::string info);
    void HideFinger();
    void SetMaskColor(const std::string& hex);
};
