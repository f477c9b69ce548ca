/*
 * Reads a view's placement and animation settings from its template, looks up its widgets by child
 * path and reports when its show is complete. ReadProperties only stores the path of the animated
 * part; UIAnimGo turns it into an object at first use and keeps the result. A child path that
 * finds nothing goes through LogMissingWidget and yields null, so callers must check what they
 * get.
 */
#include "uikit/view/ViewClass.h"

#include "engine/routine/Routine.h"
#include "engine/ui/UiJson.h"

using TesselEngine::GameObject;

GameObject* ViewClass::UIAnimGo() const {
    if (!m_UIAnimGoResolved && gameObject()) {
        // Set before the search, so a missing path is logged once and not on each call. Without a
        // game object the flag stays clear and a later call tries again.
        m_UIAnimGoResolved = true;
        if (!m_UIAnimGoPath.empty()) {
            m_UIAnimGo = gameObject()->FindChild(m_UIAnimGoPath);
            if (!m_UIAnimGo) LogMissingWidget(m_UIAnimGoPath, "to animate");
        }
    }
    return m_UIAnimGo.get();
}

// An object set here wins over the template's path, since marking it resolved keeps UIAnimGo from
// searching; null means there is no part to move.
void ViewClass::SetUIAnimGo(GameObject* go) {
    m_UIAnimGo = go;
    m_UIAnimGoResolved = true;
}

void ViewClass::DelayShowComplete() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    // The routine runs on the view itself, so hiding a ViewBase view within that frame drops the
    // call, as its default disable hook stops all routines. UIManager::DelayOnShowComplete waits
    // on the manager instead and still calls a hidden view.
    StartCoroutine(WaitFrameThenShowComplete(), "DelayShowComplete");
}

TesselEngine::Routine ViewClass::WaitFrameThenShowComplete() {
    co_await TesselEngine::NextFrame{};
    OnShowComplete();
}

GameObject* ViewClass::FindWidgetObject(std::string_view path) const {
    if (!gameObject()) return nullptr;
    if (path.empty()) return gameObject();
    GameObject* g = gameObject()->FindChild(path);
    if (!g) LogMissingWidget(path, "");
    return g;
}

void ViewClass::LogMissingWidget(std::string_view path, std::string_view what) const {
    // The space in {2} appears only when there is a closing phrase, as in "View Shop has no widget
    // Body to animate".
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "View {0} has no widget {1}{2}{3}",
                                   gameObject() ? gameObject()->name() : std::string("?"), path,
                                   what.empty() ? "" : " ", what);
}

void ViewClass::ReadProperties(const nlohmann::json& props) {
    using TesselEngine::UiJson;
    UiJson::ReadEnum(props, "UISceneType", m_UISceneType,
                     {{"All", UISceneType::All},
                      {"Map", UISceneType::Map},
                      {"Waiter", UISceneType::Waiter},
                      {"Main", UISceneType::Main},
                      {"Garden", UISceneType::Garden},
                      {"Shop", UISceneType::Shop}});
    // Names are matched as spelled here, UICT_Botoom included, so renaming one would break the
    // templates that use it.
    UiJson::ReadEnum(props, "UIContainer", m_UIContainer,
                     {{"UICT_Top", UIContainerType::UICT_Top},
                      {"UICT_Left", UIContainerType::UICT_Left},
                      {"UICT_Center", UIContainerType::UICT_Center},
                      {"UICT_Right", UIContainerType::UICT_Right},
                      {"UICT_Botoom", UIContainerType::UICT_Botoom}});
    UiJson::ReadEnum(props, "UILayer", m_UILayer,
                     {{"UILT_DefaultLayer", UILayerType::UILT_DefaultLayer},
                      {"UILT_Background", UILayerType::UILT_Background},
                      {"UILT_Entity", UILayerType::UILT_Entity},
                      {"UILT_Function", UILayerType::UILT_Function},
                      {"UILT_MainMenu", UILayerType::UILT_MainMenu},
                      {"UILT_OverView", UILayerType::UILT_OverView},
                      {"UILT_DialogView", UILayerType::UILT_DialogView},
                      {"UILT_ComDialogView", UILayerType::UILT_ComDialogView},
                      {"UILT_TipView", UILayerType::UILT_TipView},
                      {"UILT_GuideView", UILayerType::UILT_GuideView},
                      {"UILT_ReceiveView", UILayerType::UILT_ReceiveView},
                      {"UILT_ToastView", UILayerType::UILT_ToastView},
                      {"UILT_LodingView", UILayerType::UILT_LodingView}});
    UiJson::ReadEnum(props, "UIAnim", m_UIAnim,
                     {{"UIAT_None", UIAnimType::UIAT_None},
                      {"UIAT_Left", UIAnimType::UIAT_Left},
                      {"UIAT_Right", UIAnimType::UIAT_Right},
                      {"UIAT_Center", UIAnimType::UIAT_Center},
                      {"UIAT_Top", UIAnimType::UIAT_Top},
                      {"UIAT_Bottom", UIAnimType::UIAT_Bottom}});
    UiJson::Read(props, "SingleShow", m_SingleShow);
    // A newly read path clears the flag, so the next UIAnimGo call searches again.
    if (UiJson::Read(props, "UIAnimGo", m_UIAnimGoPath)) m_UIAnimGoResolved = false;
}
