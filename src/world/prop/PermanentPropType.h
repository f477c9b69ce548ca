#pragma once
// Permanent boosts bought in the shop: 41 double income, 42 cleaning, 43 collecting, 44 ant
// speed-up, each a flag of the shop record.
#include "world/prop/PropTypeBase.h"

namespace Nq::Game::Prop {

class PermanentPropType : public PropTypeBase {
public:
    Data::PropType PropType() const override { return Data::PropType::Permanent; }
    bool UseProp(int propId, int propNum) override;
};

}  // namespace Nq::Game::Prop
