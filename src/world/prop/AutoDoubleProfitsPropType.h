#pragma once
// Double profits on the branch on screen for the prop's seconds.
#include "world/prop/TimedPropType.h"

namespace Nq::Game::Prop {

class AutoDoubleProfitsPropType : public TimedPropType {
public:
    Data::PropType PropType() const override { return Data::PropType::AutoDoubleProfits; }
    bool UseProp(int propId, int propNum) override;
    // Extends (or starts) the shown branch's double profits by the seconds; false without a record.
    static bool AddDoubleProfits(int doubleProfits);
};

}  // namespace Nq::Game::Prop
