#pragma once
// The waiter unlocked pop-up ("Prefab/UI/MainScene/UnlockWaiterAntView"), shown by the pop-up
// queue: the new waiter's icon in a burst of light, the title, what the waiter does, and OK.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/ants/IUnlockWaiterAntView.h"

namespace TesselEngine {
class Image;
class Text;
}  // namespace TesselEngine

class UnlockWaiterAntView : public ViewBase<IUnlockWaiterAntView> {
public:
    static constexpr const char* kIconPath = "Textures/UI/WaiterAntIcon";

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetUnlockAntInfo(const Nq::Game::Data::AntWaiterEntity& a) override;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> txt_Title, txt_Desc, txt_Ok;
    TesselEngine::ObjectRef<TesselEngine::Image> img_Icon;
};
