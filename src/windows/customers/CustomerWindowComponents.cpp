/*
 * Ties the customer windows' component classes, the list row included, to the string names
 * ViewRegistry files them under; each name here equals its class name.
 */
#include "windows/customers/CustomerWindowComponents.h"

#include "uikit/view/ViewRegistry.h"
#include "windows/customers/CustomUpgradeView.h"
#include "windows/customers/CustomerView.h"
#include "windows/customers/CustomerViewItem.h"
#include "windows/customers/UnlockAnimalView.h"

void CustomerWindowComponents::RegisterAll() {
    ViewRegistry::Register<CustomerView>("CustomerView");
    ViewRegistry::Register<CustomerViewItem>("CustomerViewItem");
    ViewRegistry::Register<CustomUpgradeView>("CustomUpgradeView");
    ViewRegistry::Register<UnlockAnimalView>("UnlockAnimalView");
}
