#pragma once
// The bottom menu ("Prefab/UI/MainScene/MainMenuView"): the row of the Map, Waiter, Main, Garden
// and Shop tabs with the highlight behind the chosen one. A tap first starts the highlight's
// move (the view's own listener), then runs the controller's action.
#include <map>
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/tween/Sequence.h"
#include "screens/main/IMainMenuView.h"
#include "uikit/view/ViewBase.h"

namespace TesselEngine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace TesselEngine

class MainMenuView : public ViewBase<IMainMenuView> {
public:
    struct TipTypeValue {
        TesselEngine::ObjectRef<TesselEngine::Button> button;
        TesselEngine::ObjectRef<TesselEngine::Image> img_BG;
        TesselEngine::ObjectRef<TesselEngine::Image> img_Icon;
        TesselEngine::ObjectRef<TesselEngine::Text> text;
        TesselEngine::ObjectRef<TesselEngine::GameObject> go_New;
    };

    void ButtonAddAction(TipType name, std::function<void()> action) override;
    void SetText(TipType tipType, const std::string& value) override;
    void SetNew(TipType tipType, bool value) override;
    void SetUnlockTipType(const std::vector<TipType>& list) override;
    void SetMainMenuAnimation(int index, std::function<void()> callBack) override;

    void ReadProperties(const nlohmann::json& props) override;
    void OnShowComplete() override;

    int AnimationIndex() const { return animationIndex; }
    bool IsMoving() const { return sequence.IsActive(); }
    // The highlight's anchored x over tab index (tabs 216 wide in a 1080-wide row).
    float HighlightX(int index) const { return maskWight * 0.5f + static_cast<float>(index) * 216.0f - 648.0f; }

protected:
    void onViewAwake() override;

private:
    const TipTypeValue* Tab(TipType t) const;
    TesselEngine::RectTransform* TabRect(int index) const;
    TesselEngine::Transform* TabIcon(int index) const;

    TesselEngine::ObjectRef<TesselEngine::GameObject> tf_Grid;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_MaskAnimation;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect_MaskAnimation;
    float maskWight = 1080.0f;
    float imageWight = 216.0f;
    int animationIndex = 3;
    TesselEngine::Sequence sequence;
    std::string sprite_Lock, sprite_LockBG, sprite_UnlockBG;
    std::map<TipType, TipTypeValue> tipTypeToButtonDic;
};
