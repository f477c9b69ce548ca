#pragma once
// A cell of the build select list: a developed room type with its name and picture, chosen or
// not; a click tells the list its index.
#include <functional>
#include <string>

#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"
#include "engine/object/Behaviour.h"

namespace TesselEngine {
class Sprite;
}

class HouseTypeItemHandler : public TesselEngine::Behaviour {
public:
    static constexpr const char* kIconPath = "Textures/UI/AnimalType";

    int Index = 0;
    Nq::Game::Data::HouseType curHouseType = Nq::Game::Data::HouseType::HouseType_CG;
    bool m_IsChoosed = false;

    // The price row shows only with a sprite and a non-zero price (this list gives neither).
    void Init(int index, const std::string& houseName, Nq::Game::Data::HouseType houseType, bool isChoosed,
              std::shared_ptr<const TesselEngine::Sprite> pieceType = nullptr,
              const NQ::Core::Num::IdleNum& buildPiece = NQ::Core::Num::IdleNum::zero);
    void SetChooseStatu(bool isChoosed);
    void SetClickListenter(std::function<void(int)> onClick);

private:
    std::function<void(int)> m_onClick;
    bool m_bound = false;
};
