#pragma once
// Instant gold: the gold the map's rooms would earn in the prop's seconds.
#include "core/num/IdleNum.h"
#include "world/prop/TimedPropType.h"

namespace Nq::Game::Prop {

class InstantGoldPropType : public TimedPropType {
public:
    Data::PropType PropType() const override { return Data::PropType::InstantGold; }
    std::string PropDesc(int propId) override;
    std::string PropUseDesc(int propId) override;
    std::string PropNum(int propId, int propNum) override;
    bool UseProp(int propId, int propNum) override;
    // The gold of timeSec seconds of the map's total rent (zero when the formula fails).
    static NQ::Core::Num::IdleNum GetGold(int timeSec);
};

}  // namespace Nq::Game::Prop
