/*
 * Ties three component classes to the text names the engine's registry knows them by, which must
 * match the names in the templates, then adds the customer machine's triggers.
 */
#include "rooms/customers/CustomerComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "rooms/customers/AnimalFsm.h"
#include "rooms/customers/AnimalPoseDriver.h"
#include "rooms/customers/RichAnimalManager.h"

namespace Nq::Game {

void CustomerComponents::RegisterAll() {
    using TesselEngine::ComponentRegistry;
    ComponentRegistry::Register<AI::AnimalFsm>("AnimalFsm");
    ComponentRegistry::Register<AnimalPoseDriver>("AnimalPoseDriver");
    ComponentRegistry::Register<RichAnimal>("RichAnimal");
    AI::AnimalFsm::RegisterTriggers();
}

}  // namespace Nq::Game
