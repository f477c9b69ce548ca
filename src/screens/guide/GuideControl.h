#pragma once
// The tutorial view's rules: reads the step row from the parameter board when shown, applies it,
// raises the element to press above the lifted ones and puts the finger on it once the view has
// shown, and closes the view when the step completes (-1004).
#include <memory>

#include "core/bus/IBindable.h"
#include "core/bus/MessageHandlerTable.h"
#include "engine/object/ObjectRef.h"
#include "screens/guide/IGuideView.h"
#include "uikit/view/ViewBaseControl.h"

namespace TesselEngine {
class Canvas;
class GraphicRaycaster;
}  // namespace TesselEngine

class GuideControl : public ViewBaseControl<IGuideView> {
public:
    class BindProcesser : public IBindable {
    public:
        explicit BindProcesser(GuideControl* control) : m_control(control) {}
        bool isBindValid() override { return m_control != nullptr; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void ReceiveMessageGuideMessageShoeOverMsg(Message& msg);
        GuideControl* m_control = nullptr;
    };

    // The sorting order of the element to press (one above the lifted ones).
    static constexpr int kClickOrder = 1001;

    using ViewBaseControl::ViewBaseControl;
    ~GuideControl() override;

    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void onViewShowComplete() override;

    std::shared_ptr<Nq::Game::Data::GuideBaseInfo> guideBaseInfo;

private:
    void Close();
    // Takes off the canvas this view gave a click target that had none.
    void DropOwnCanvas();

    std::shared_ptr<BindProcesser> m_BindProcesser;
    int m_BindID = 0;
    // The click target's own canvas raised to kClickOrder, and the sorting it had.
    TesselEngine::ObjectRef<TesselEngine::Canvas> m_raisedCanvas;
    bool m_raisedOverride = false;
    int m_raisedOrder = 0;
    TesselEngine::ObjectRef<TesselEngine::Canvas> m_addedCanvas;
    TesselEngine::ObjectRef<TesselEngine::GraphicRaycaster> m_addedRaycaster;
};
