#pragma once
// Base of a view with an interface I (which derives from IViewBase): each engine call of the
// view runs the view's own hook first and then, when a controller is attached, the
// controller's. The view creates and attaches its controller in onViewAwake, so the
// controller's awake hook runs in the same step. Disabling the view stops every timed routine
// running on it.
#include <memory>
#include <type_traits>

#include "uikit/view/IViewBase.h"
#include "uikit/view/ViewBaseControl.h"
#include "uikit/view/ViewClass.h"

template <typename I>
class ViewBase : public ViewClass, public I {
    static_assert(std::is_base_of_v<IViewBase, I>, "a view interface derives from IViewBase");

public:
    TesselEngine::GameObject* GetView() override { return gameObject(); }
    ViewClass* GetViewComponent() override { return this; }

    // The view keeps its controller for its whole life.
    void SetViewControl(std::unique_ptr<ViewBaseControl<I>> control) { m_control = std::move(control); }
    ViewBaseControl<I>* GetViewControl() const { return m_control.get(); }

    void OnShowComplete() override {
        if (m_control) m_control->onViewShowComplete();
    }

protected:
    virtual void onViewAwake() {}
    virtual void onViewEnable() {}
    virtual void onViewStart() {}
    virtual void onViewUpdate() {}
    virtual void onViewDisable() { StopAllCoroutines(); }
    virtual void onViewDestroy() {}

    void Awake() final {
        onViewAwake();
        if (m_control) m_control->onViewControlAwake();
    }
    void OnEnable() final {
        onViewEnable();
        if (m_control) m_control->onViewControlEnable();
    }
    void Start() final {
        onViewStart();
        if (m_control) m_control->onViewControlStart();
    }
    void Update() final {
        onViewUpdate();
        if (m_control) m_control->onViewControlUpdate();
    }
    void OnDisable() final {
        onViewDisable();
        if (m_control) m_control->onViewControlDisable();
    }
    void OnDestroy() final {
        onViewDestroy();
        if (m_control) m_control->onViewControlDestroy();
    }

    std::unique_ptr<ViewBaseControl<I>> m_control;
};
