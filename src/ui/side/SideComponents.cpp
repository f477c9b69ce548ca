/*
 * Registers the side menus through ViewRegistry and their banner and debug helpers directly with
 * the engine's ComponentRegistry.
 */
#include "ui/side/SideComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "ui/debug/GameTestView.h"
#include "ui/debug/ShowFPS.h"
#include "ui/side/LeftBannerMove.h"
#include "ui/side/LeftMenuView.h"
#include "ui/side/RightMenuView.h"
#include "ui/view/ViewRegistry.h"

void SideComponents::RegisterAll() {
    ViewRegistry::Register<LeftMenuView>("LeftMenuView");
    TesselEngine::ComponentRegistry::Register<LeftBannerMove>("LeftBannerMove");
    ViewRegistry::Register<RightMenuView>("RightMenuView");
    // Despite its name this one is registered as a plain component, not through ViewRegistry.
    TesselEngine::ComponentRegistry::Register<GameTestView>("GameTestView");
    TesselEngine::ComponentRegistry::Register<ShowFPS>("ShowFPS");
}
