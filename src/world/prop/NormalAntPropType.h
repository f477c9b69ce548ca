#pragma once
// Extra ants of level PropParam for the branch on screen, refused as a whole when the map's
// ant places cannot take them all.
#include "world/prop/PropTypeBase.h"

namespace Nq::Game::Prop {

class NormalAntPropType : public PropTypeBase {
public:
    Data::PropType PropType() const override { return Data::PropType::NormalAnt; }
    bool IsCanUseProp(int propId, int propNum) override;
    bool UseProp(int propId, int propNum) override;
};

}  // namespace Nq::Game::Prop
