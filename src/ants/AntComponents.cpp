#include "ants/AntComponents.h"

#include "ants/dig/CompObject.h"
#include "engine/object/ComponentRegistry.h"

namespace Nq::Game {

void AntComponents::RegisterAll() {
    using TesselEngine::ComponentRegistry;
    ComponentRegistry::Register<Data::CompObject>("CompObject");
}

}  // namespace Nq::Game
