/*
 * Ties three type names to their C++ classes; the two components go into ComponentRegistry, while
 * the window goes into the separate ViewRegistry.
 */
#include "rooms/RoomComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "rooms/house/RentGold.h"
#include "rooms/snack/SnackCtrl.h"
#include "rooms/snack/SnackView.h"
#include "uikit/view/ViewRegistry.h"

void RoomComponents::RegisterAll() {
    using TesselEngine::ComponentRegistry;
    ComponentRegistry::Register<Nq::Game::RentGold>("RentGold");
    ComponentRegistry::Register<Nq::Game::SnackCtrl>("SnackCtrl");
    ViewRegistry::Register<SnackView>("SnackView");
}
