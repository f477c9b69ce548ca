/*
 * Connects the main screen's classes to the parts that reach them indirectly: the view registry,
 * by name, and the medal code, through a callback. RegisterAll does it all in one call, which has
 * to come before the first view is asked for by name.
 */
#include "screens/main/MainScreenComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "screens/main/GameResView.h"
#include "screens/main/GameSettingView.h"
#include "screens/main/MainMenuView.h"
#include "screens/main/MainView.h"
#include "screens/main/MapBranchItem.h"
#include "screens/main/MapBranchView.h"
#include "screens/main/MiniMapView.h"
#include "screens/main/NewsTipManager.h"
#include "screens/main/NewsTipView.h"
#include "screens/main/StandInWindowView.h"
#include "screens/main/TopMenuView.h"
#include "uikit/view/ViewRegistry.h"
#include "world/MedalGetManager.h"

void MainScreenComponents::RegisterAll() {
    using namespace Nq::Game::UI;
    // The lambda looks up NewsTipManager when a tip is due, not now, so registering does not
    // create it.
    Nq::Game::MedalGetManager::SetNewsTip([](int addNum) { NewsTipManager::Instance()->ShowNewsTip(addNum); });
    // The string is the lookup key and is independent of the class name, so renaming a class must
    // leave it unchanged.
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
