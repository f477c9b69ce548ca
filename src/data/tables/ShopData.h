#pragma once
#include <string_view>

#include "data/persist/FixedBaseData.h"
#include "data/tables/ShopBaseInfos.h"

namespace Nq::Game::Data {

// The shop (document ShopBaseInfos, key -1). Lookups do not log.
class ShopData : public FixedBaseData<ShopBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "ShopData";

    const GiftBagBaseInfo* GetGiftBagBaseInfo(int giftBagId) { return GetInfo(-1)->GetGiftBagBaseInfo(giftBagId); }
    const DiamondBaseInfo* GetDiamondBaseInfo(int diamondId) { return GetInfo(-1)->GetDiamondBaseInfo(diamondId); }
    const GoldBaseInfo* GetGoldBaseInfo(int goldId) { return GetInfo(-1)->GetGoldBaseInfo(goldId); }
    const PropBaseInfo* GetPropBaseInfo(int propId) { return GetInfo(-1)->GetPropBaseInfo(propId); }
};

} // namespace Nq::Game::Data
