#pragma once
// Auto collect on the branch on screen for the prop's number of collections.
#include "world/prop/TimedPropType.h"

namespace Nq::Game::Prop {

class AutoCollectPropType : public TimedPropType {
public:
    Data::PropType PropType() const override { return Data::PropType::AutoCollect; }
    std::string PropDesc(int propId) override;
    std::string PropNum(int propId, int propNum) override;
    bool UseProp(int propId, int propNum) override;
    // Adds collections to the shown branch's auto collect (starting it); false without a record.
    static bool AddCollect(int autoCollect);
};

}  // namespace Nq::Game::Prop
