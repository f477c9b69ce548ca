#pragma once
// A call of special ants (PropParam 1 an ant team, 2 super ants) to the branch on screen while
// it digs: one call at a time, one group of a type at a time. The group's numbers come from the
// room row of the branch's job and the count tunables.
#include "world/prop/PropTypeBase.h"

namespace Nq::Game::Prop {

class SpecialAntPropType : public PropTypeBase {
public:
    Data::PropType PropType() const override { return Data::PropType::SpecialAnt; }
    bool IsCanUseProp(int propId, int propNum) override;
    bool UseProp(int propId, int propNum) override;
};

}  // namespace Nq::Game::Prop
