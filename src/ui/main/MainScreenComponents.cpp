/*
 * Registers the main screen's classes under their names, so that they can be found by string.
 * Every one goes through ViewRegistry, including MapBranchItem, which is named as an item and not
 * as a view. The function keeps no state of its own.
 */
#include "ui/main/MainScreenComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "ui/main/GameResView.h"
#include "ui/main/GameSettingView.h"
#include "ui/main/MainMenuView.h"
#include "ui/main/MainView.h"
#include "ui/main/MapBranchItem.h"
#include "ui/main/MapBranchView.h"
#include "ui/main/MiniMapView.h"
#include "ui/main/NewsTipView.h"
#include "ui/main/StandInWindowView.h"
#include "ui/main/TopMenuView.h"
#include "ui/view/ViewRegistry.h"

void MainScreenComponents::RegisterAll() {
    using namespace Nq::Game::UI;
    // The registered names carry no namespace, although the using directive above lets the class
    // names resolve inside Nq::Game::UI. Code that looks a class up must use the bare name.
    ViewRegistry::Register<GameResView>("GameResView");
    ViewRegistry::Register<MainMenuView>("MainMenuView");
    ViewRegistry::Register<MainView>("MainView");
    ViewRegistry::Register<TopMenuView>("TopMenuView");
    ViewRegistry::Register<MiniMapView>("MiniMapView");
    ViewRegistry::Register<MapBranchView>("MapBranchView");
    ViewRegistry::Register<MapBranchItem>("MapBranchItem");
    ViewRegistry::Register<GameSettingView>("GameSettingView");
    ViewRegistry::Register<NewsTipView>("NewsTipView");
    ViewRegistry::Register<StandInWindowView>("StandInWindowView");
}
