/*
 * Ties the type names that templates use to the ant component classes. The strings are what
 * templates hold, so changing one breaks the templates that name it, while a class can be renamed
 * freely.
 */
#include "ants/AntComponents.h"

#include "ants/dig/CompObject.h"
#include "ants/outfit/AntOutfit.h"
#include "ants/view/AntEffectMotion.h"
#include "ants/view/AntPoseDriver.h"
#include "ants/view/AntProgressBar.h"
#include "ants/worker/AntFsm.h"
#include "ants/waiter/WaiterAntFsm.h"
#include "engine/object/ComponentRegistry.h"

namespace Nq::Game {

void AntComponents::RegisterAll() {
    using TesselEngine::ComponentRegistry;
    ComponentRegistry::Register<Data::CompObject>("CompObject");
    ComponentRegistry::Register<AntOutfit>("AntOutfit");
    ComponentRegistry::Register<AntPoseDriver>("AntPoseDriver");
    ComponentRegistry::Register<AntEffectMotion>("AntEffectMotion");
    ComponentRegistry::Register<AntProgressBar>("AntProgressBar");
    ComponentRegistry::Register<AI::AntFsm>("AntFsm");
    // The worker machine has triggers to register besides its type.
    AI::AntFsm::RegisterTriggers();
    ComponentRegistry::Register<AI::WaiterAntFsm>("WaiterAntFsm");
}

}  // namespace Nq::Game
