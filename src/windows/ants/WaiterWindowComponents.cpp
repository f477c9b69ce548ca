/*
 * Ties each view class to the string it is registered under, here the same as the class name; a
 * renamed template or a new waiter window needs its line changed or added here.
 */
#include "windows/ants/WaiterWindowComponents.h"

#include "uikit/view/ViewRegistry.h"
#include "windows/ants/AntWaiterItemView.h"
#include "windows/ants/AntWaiterView.h"
#include "windows/ants/PayWaiterView.h"
#include "windows/ants/UnlockSkillView.h"
#include "windows/ants/UnlockWaiterAntView.h"

void WaiterWindowComponents::RegisterAll() {
    ViewRegistry::Register<AntWaiterView>("AntWaiterView");
    ViewRegistry::Register<AntWaiterItemView>("AntWaiterItemView");
    ViewRegistry::Register<UnlockWaiterAntView>("UnlockWaiterAntView");
    ViewRegistry::Register<PayWaiterView>("PayWaiterView");
    ViewRegistry::Register<UnlockSkillView>("UnlockSkillView");
}
