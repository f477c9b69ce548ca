/*
 * Ties the three garden component classes to the string names under which the view registry can
 * look them up.
 */
#include "windows/garden/GardenWindowComponents.h"

#include "uikit/view/ViewRegistry.h"
#include "windows/garden/GardenItemView.h"
#include "windows/garden/GardenMenuView.h"
#include "windows/garden/GardenView.h"

void GardenWindowComponents::RegisterAll() {
    ViewRegistry::Register<GardenMenuView>("GardenMenuView");
    ViewRegistry::Register<GardenView>("GardenView");
    ViewRegistry::Register<GardenItemView>("GardenItemView");
}
