/*
 * Maps class names to functions that build prop handlers. The constructor fills the map with the
 * built-in kinds; Create looks a name up and runs its factory, so each successful call yields a
 * separate object owned by the caller.
 */
#include "world/prop/PropTypeRegistry.h"

#include "world/prop/AutoAntSpeedPropType.h"
#include "world/prop/AutoCleanPropType.h"
#include "world/prop/AutoCollectPropType.h"
#include "world/prop/AutoDoubleProfitsPropType.h"
#include "world/prop/InstantGoldPropType.h"
#include "world/prop/NormalAntPropType.h"
#include "world/prop/OtherPropType.h"
#include "world/prop/PermanentPropType.h"
#include "world/prop/PropTypeBase.h"
#include "world/prop/ResourcePropType.h"
#include "world/prop/SpecialAntPropType.h"

namespace Nq::Game::Prop {

// Each string must equal the name PropManager builds from the kind's entry in PropTypeTable.h. A
// mismatch still compiles and shows up only at run time, as a null handler.
PropTypeRegistry::PropTypeRegistry() {
    Register<ResourcePropType>("Nq.Game.Prop.ResourcePropType");
    Register<NormalAntPropType>("Nq.Game.Prop.NormalAntPropType");
    Register<PermanentPropType>("Nq.Game.Prop.PermanentPropType");
    Register<SpecialAntPropType>("Nq.Game.Prop.SpecialAntPropType");
    Register<OtherPropType>("Nq.Game.Prop.OtherPropType");
    Register<InstantGoldPropType>("Nq.Game.Prop.InstantGoldPropType");
    Register<AutoDoubleProfitsPropType>("Nq.Game.Prop.AutoDoubleProfitsPropType");
    Register<AutoCleanPropType>("Nq.Game.Prop.AutoCleanPropType");
    Register<AutoCollectPropType>("Nq.Game.Prop.AutoCollectPropType");
    Register<AutoAntSpeedPropType>("Nq.Game.Prop.AutoAntSpeedPropType");
}

std::unique_ptr<PropTypeBase> PropTypeRegistry::Create(const std::string& className) const {
    auto it = m_Factories.find(className);
    // Uses the iterator from find, so an unknown name neither adds an entry nor calls an empty
    // factory.
    return it == m_Factories.end() ? nullptr : it->second();
}

}  // namespace Nq::Game::Prop
