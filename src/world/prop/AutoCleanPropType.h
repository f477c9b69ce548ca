#pragma once
// Auto clean on the branch on screen for the prop's seconds.
#include "world/prop/TimedPropType.h"

namespace Nq::Game::Prop {

class AutoCleanPropType : public TimedPropType {
public:
    Data::PropType PropType() const override { return Data::PropType::AutoClean; }
    bool UseProp(int propId, int propNum) override;
    // Extends (or starts) the shown branch's auto clean by the seconds; false without a record.
    static bool AddAutoClean(int autoClean);
};

}  // namespace Nq::Game::Prop
