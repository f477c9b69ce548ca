#pragma once
// The main screen ("Prefab/UI/MainScene/MainView"), over the map while the Main tab is chosen:
// hiring ants for gold or by an ad, publicity and auto publicity, and the buttons of the merge,
// customer and house-research windows.
#include <string>

#include "engine/object/ObjectRef.h"
#include "screens/main/IMainView.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "world/common/IPublicityMask.h"

namespace TesselEngine {
class Image;
class RectTransform;
class Text;
class Button;
}  // namespace TesselEngine

class MainView : public ViewBase<IMainView>, public IPublicityMask {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetNew(TipType type, bool value) override;
    void SetActive(const std::string& name, bool value) override;
    void SetPublicityValue(float value) override;
    void SetAntNum(int value) override;
    void SetHireType(HireType type) override;
    void SetAntPrice(const std::string& value) override;
    void SetMask(bool value, float hight) override;
    void SetAutoPublicityButtonStatus(bool value, float source, float cooling) override;
    void SetPublicityFinger(bool value) override;

    // The publicity mask is shown; the tutorial and the time manager wait while it is.
    bool GetMaskActive() const override;

protected:
    void onViewAwake() override;

private:
    using Obj = TesselEngine::ObjectRef<TesselEngine::GameObject>;
    ViewWidgets m_Widgets;
    Obj go_AnimalNew, go_ResearchNew, go_Price, go_Ad, go_Mask, go_Finger, go_Merge, go_Publicity, go_Auto;
    Obj go_AutoMask, go_Times;
    TesselEngine::ObjectRef<TesselEngine::Text> txt_AntNum, txt_HireTitle, txt_Price, txt_PublicityTitle;
    TesselEngine::ObjectRef<TesselEngine::Text> txt_AutoTitle, txt_Times, txt_AutoMask;
    TesselEngine::ObjectRef<TesselEngine::Image> img_Gauge, img_AutoMask;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect_Mask;
    TesselEngine::ObjectRef<TesselEngine::Button> btn_Auto, btn_AutoIcon;
};
