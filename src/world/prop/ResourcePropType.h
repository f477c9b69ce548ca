#pragma once
// Gold and diamond packs, skill books and rent packs: 11 gold, 12 diamonds, 13 nothing,
// 14 skill books on every branch of the map, 15 the map's total rent times the count.
#include "world/prop/PropTypeBase.h"

namespace Nq::Game::Prop {

class ResourcePropType : public PropTypeBase {
public:
    Data::PropType PropType() const override { return Data::PropType::Resource; }
    std::string PropNum(int propId, int propNum) override;
    bool UseProp(int propId, int propNum) override;
};

}  // namespace Nq::Game::Prop
