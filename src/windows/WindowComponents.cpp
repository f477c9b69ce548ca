/*
 * Binds the feature windows' component classes to the type names their templates carry, and adds
 * one application-long window opener to the startup wiring. RegisterAll names the reward,
 * research, room and resource views itself and hands the remaining groups to their own
 * RegisterAll. WireGameMain supplies a factory, not an object.
 */
#include "windows/WindowComponents.h"

#include <algorithm>
#include <memory>

#include "core/app/GameMain.h"
#include "uikit/view/ViewRegistry.h"
#include "windows/ants/AntWindowComponents.h"
#include "windows/ants/WaiterWindowComponents.h"
#include "windows/customers/CustomerWindowComponents.h"
#include "windows/garden/GardenWindowComponents.h"
#include "windows/reward/OutLineRewardView.h"
#include "windows/reward/RandomEventView.h"
#include "windows/reward/TreasureChestView.h"
#include "windows/reward/UpgradeRewardView.h"
#include "windows/research/BuildSelectCreator.h"
#include "windows/research/BuildSelectView.h"
#include "windows/research/HouseResearchView.h"
#include "windows/research/HouseResearchViewItem.h"
#include "windows/research/HouseTypeItemHandler.h"
#include "windows/room/CanDigHouseTipView.h"
#include "windows/room/HouseUpgradeView.h"
#include "windows/props/PropComponents.h"
#include "windows/shop/NoEnougyResView.h"
#include "windows/shop/ShopComponents.h"

// The strings are the contract with the templates: a class can be renamed freely, but its string
// has to stay as the templates spell it, "NoEnougyResView" included.
void WindowComponents::RegisterAll() {
    ViewRegistry::Register<HouseUpgradeView>("HouseUpgradeView");
    ViewRegistry::Register<UpgradeRewardView>("UpgradeRewardView");
    ViewRegistry::Register<OutLineRewardView>("OutLineRewardView");
    ViewRegistry::Register<TreasureChestView>("TreasureChestView");
    ViewRegistry::Register<RandomEventView>("RandomEventView");
    ViewRegistry::Register<HouseResearchView>("HouseResearchView");
    ViewRegistry::Register<HouseResearchViewItem>("HouseResearchViewItem");
    ViewRegistry::Register<BuildSelectView>("BuildSelectView");
    ViewRegistry::Register<HouseTypeItemHandler>("HouseTypeItemHandler");
    ViewRegistry::Register<CanDigHouseTipView>("CanDigHouseTipView");
    ViewRegistry::Register<NoEnougyResView>("NoEnougyResView");
    AntWindowComponents::RegisterAll();
    WaiterWindowComponents::RegisterAll();
    PropComponents::RegisterAll();
    ShopComponents::RegisterAll();
    GardenWindowComponents::RegisterAll();
    CustomerWindowComponents::RegisterAll();
}

// The creator is built when the factory runs, not here. A call appends another entry without
// looking for an earlier one, so call it once, before the application object takes up its
// receivers.
void WindowComponents::WireGameMain() {
    GameMain::Wire().appReceivers.push_back([] { return std::make_shared<BuildSelectCreator>(); });
}
