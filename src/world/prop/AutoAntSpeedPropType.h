#pragma once
// The ants' speed-up for the prop's seconds; nothing is stored here: the ant manager and the
// main screen start it on the message.
#include "world/prop/TimedPropType.h"

namespace Nq::Game::Prop {

class AutoAntSpeedPropType : public TimedPropType {
public:
    Data::PropType PropType() const override { return Data::PropType::AutoAntSpeed; }
    bool UseProp(int propId, int propNum) override;
};

}  // namespace Nq::Game::Prop
