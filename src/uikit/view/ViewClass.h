#pragma once
// The component on the root object of every view template: which bottom-menu tab it belongs
// to, the container and layer it is placed in, how it enters and leaves the screen, whether
// it hides the other views of its layer, and the part its animations move.
//
// Views find their widgets by child paths under their root; a missing path is logged and
// gives no widget, never a crash.
#include <string>
#include <string_view>

#include "core/app/UISceneType.h"
#include "engine/base/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "uikit/view/UIAnimType.h"
#include "uikit/view/UIContainerType.h"
#include "uikit/view/UILayerType.h"

class ViewClass : public TesselEngine::Behaviour {
public:
    UISceneType m_UISceneType = UISceneType::Main;
    UIContainerType m_UIContainer = UIContainerType::UICT_Center;
    UILayerType m_UILayer = UILayerType::UILT_DefaultLayer;
    UIAnimType m_UIAnim = UIAnimType::UIAT_None;
    bool m_SingleShow = false;

    // The part the enter and leave animations move or scale; null when the template names none
    // (or names a path that is missing).
    TesselEngine::GameObject* UIAnimGo() const;
    void SetUIAnimGo(TesselEngine::GameObject* go);

    // Called one frame after the view has finished entering the screen.
    virtual void OnShowComplete() {}
    // Waits one frame on the view, then calls OnShowComplete. Nothing for an inactive view:
    // it cannot run routines, and a view hidden early never completes its show.
    void DelayShowComplete();

    // The object at a child path of the view root ("" the root itself), or null with an error
    // naming the view and the path.
    TesselEngine::GameObject* FindWidgetObject(std::string_view path) const;
    // The component of type T at a child path, or null with an error.
    template <typename T>
    T* FindWidget(std::string_view path) const {
        TesselEngine::GameObject* g = FindWidgetObject(path);
        if (!g) return nullptr;
        T* c = g->GetComponent<T>();
        if (!c) LogMissingWidget(path, "of the needed kind");
        return c;
    }

    // The enter and leave tweens the UI manager runs on this view (empty handles when none).
    TesselEngine::Tween m_EnterTween;
    TesselEngine::Tween m_LeaveTween;
    // True while a leave animation runs; the view is hidden when it ends.
    bool IsLeaving() const { return m_LeaveTween.IsActive(); }

    // {"UISceneType", "UIContainer", "UILayer", "UIAnim": member name or number,
    //  "SingleShow": bool, "UIAnimGo": child path}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void LogMissingWidget(std::string_view path, std::string_view what) const;

private:
    TesselEngine::Routine WaitFrameThenShowComplete();

    mutable TesselEngine::ObjectRef<TesselEngine::GameObject> m_UIAnimGo;
    std::string m_UIAnimGoPath;
    mutable bool m_UIAnimGoResolved = false;
};
