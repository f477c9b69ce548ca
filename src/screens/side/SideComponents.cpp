#include "screens/side/SideComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "screens/debug/GameTestView.h"
#include "screens/debug/ShowFPS.h"
#include "screens/side/LeftBannerMove.h"
#include "screens/side/LeftMenuView.h"
#include "screens/side/RightMenuView.h"
#include "uikit/view/ViewRegistry.h"

void SideComponents::RegisterAll() {
    ViewRegistry::Register<LeftMenuView>("LeftMenuView");
    TesselEngine::ComponentRegistry::Register<LeftBannerMove>("LeftBannerMove");
    ViewRegistry::Register<RightMenuView>("RightMenuView");
    TesselEngine::ComponentRegistry::Register<GameTestView>("GameTestView");
    TesselEngine::ComponentRegistry::Register<ShowFPS>("ShowFPS");
}
