/*
 * Keeps the list of remembered view names and registers the engine's and the framework's own
 * components. The list lives inside a function and is reached through Store by both the writer and
 * the reader. Whether a name is registered is answered by the engine's registry, not by this list.
 */
#include "ui/view/ViewRegistry.h"

#include <algorithm>

#include "engine/ui/UIComponents.h"
#include "engine/world/WorldComponents.h"
#include "ui/effect/ClickEffect.h"
#include "ui/effect/CloudsMove.h"
#include "ui/effect/EffectAutoPlay.h"
#include "ui/effect/SetFlowOfSpriteRender.h"
#include "ui/effect/SetFlowTexMaterial.h"
#include "ui/load/LoadingView.h"
#include "ui/load/LoginSceneManager.h"
#include "ui/popup/WindowManager.h"
#include "ui/scroll/MapScrollRect.h"
#include "ui/toast/ToastView.h"
#include "ui/view/ContainerManager.h"
#include "ui/view/NQButton.h"
#include "ui/view/UIManager.h"
#include "ui/view/ViewClass.h"

namespace {

std::vector<std::string>& Store() {
    // Built on the first call, so registration does not depend on the order in which static
    // objects of different source files are initialised.
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void ViewRegistry::Remember(const std::string& name) {
    auto& names = Store();
    // A repeated name is skipped, so the list holds each name once, in the order of first
    // registration.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

const std::vector<std::string>& ViewRegistry::Names() {
    // This is the live list, not a copy: a later Remember can invalidate iterators into it.
    return Store();
}

bool ViewRegistry::IsRegistered(std::string_view name) {
    // Can be true for a component that was registered directly and does not appear in Names.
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
    // Registered without its namespace, so it is looked up as "MapScrollRect".
    Register<Framework::MapScrollRect>("MapScrollRect");
}
