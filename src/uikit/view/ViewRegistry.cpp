/*
 * Keeps a list of names handed to Remember and registers the engine's and the framework's own
 * components under fixed names. IsRegistered asks the engine's component registry and not the
 * list, so the two can give different answers for the same name.
 */
#include "uikit/view/ViewRegistry.h"

#include <algorithm>

#include "engine/ui/UIComponents.h"
#include "engine/world/WorldComponents.h"
#include "uikit/effect/ClickEffect.h"
#include "uikit/effect/CloudsMove.h"
#include "uikit/effect/EffectAutoPlay.h"
#include "uikit/effect/SetFlowOfSpriteRender.h"
#include "uikit/effect/SetFlowTexMaterial.h"
#include "uikit/load/LoadingView.h"
#include "uikit/load/LoginSceneManager.h"
#include "uikit/popup/WindowManager.h"
#include "uikit/scroll/MapScrollRect.h"
#include "uikit/toast/ToastView.h"
#include "uikit/view/ContainerManager.h"
#include "uikit/view/NQButton.h"
#include "uikit/view/UIManager.h"
#include "uikit/view/ViewClass.h"

namespace {

// A function-local static is built on first use, so names can be added even while globals of other
// source files are still being constructed.
std::vector<std::string>& Store() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void ViewRegistry::Remember(const std::string& name) {
    auto& names = Store();
    // Names stay unique and in the order they were first added; a repeated name changes nothing.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The result refers to the live list, so a later Remember can invalidate iterators into it.
const std::vector<std::string>& ViewRegistry::Names() {
    return Store();
}

bool ViewRegistry::IsRegistered(std::string_view name) {
    return TesselEngine::ComponentRegistry::IsRegistered(name);
}

void ViewRegistry::RegisterFramework() {
    TesselEngine::UIComponents::RegisterAll();
    TesselEngine::WorldComponents::RegisterAll();
    Register<ViewClass>("ViewClass");
    Register<UIManager>("UIManager");
    Register<ContainerManager>("ContainerManager");
    Register<WindowManager>("WindowManager");
    Register<NQButton>("NQButton");
    Register<ToastView>("ToastView");
    Register<LoadingView>("LoadingView");
    Register<LoginSceneManager>("LoginSceneManager");
    Register<ClickEffect>("ClickEffect");
    Register<CloudsMove>("CloudsMove");
    Register<EffectAutoPlay>("EffectAutoPlay");
    Register<SetFlowOfSpriteRender>("SetFlowOfSpriteRender");
    Register<SetFlowTexMaterial>("SetFlowTexMaterial");
    Register<Framework::MapScrollRect>("MapScrollRect");
}
