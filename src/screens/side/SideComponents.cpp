/*
 * Registers the side menus and the debug components under the names by which they are looked up;
 * the two menus go to ViewRegistry and the rest to ComponentRegistry.
 */
#include "screens/side/SideComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "screens/debug/GameTestView.h"
#include "screens/debug/ShowFPS.h"
#include "screens/debug/TestDtat.h"
#include "screens/debug/TestPoint.h"
#include "screens/side/LeftBannerMove.h"
#include "screens/side/LeftMenuView.h"
#include "screens/side/RightMenuView.h"
#include "uikit/view/ViewRegistry.h"

void SideComponents::RegisterAll() {
    ViewRegistry::Register<LeftMenuView>("LeftMenuView");
    TesselEngine::ComponentRegistry::Register<LeftBannerMove>("LeftBannerMove");
    ViewRegistry::Register<RightMenuView>("RightMenuView");
    // Goes to the component registry in spite of its name, unlike the two menu views above.
    TesselEngine::ComponentRegistry::Register<GameTestView>("GameTestView");
    TesselEngine::ComponentRegistry::Register<ShowFPS>("ShowFPS");
    TesselEngine::ComponentRegistry::Register<TestDtat>("TestDtat");
    TesselEngine::ComponentRegistry::Register<TestPoint>("TestPoint");
}
