#pragma once
// Other props: 101 adds ant places to the map (waiting to be unlocked and bought).
#include "world/prop/PropTypeBase.h"

namespace Nq::Game::Prop {

class OtherPropType : public PropTypeBase {
public:
    Data::PropType PropType() const override { return Data::PropType::Other; }
    bool UseProp(int propId, int propNum) override;
};

}  // namespace Nq::Game::Prop
