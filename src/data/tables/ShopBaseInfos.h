#pragma once
// The shop: gift packs, diamond packs, gold packs and the catalogue of props.
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/DataEnums.h"
#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

struct GiftBagBaseInfo {
    int GiftBagId = 0;
    ::Nq::Game::Data::GiftType GiftType = ::Nq::Game::Data::GiftType::Null;
    std::string GiftBagNameId;
    std::vector<int> PropIds;
    // Parallel to PropIds.
    std::vector<int> PropNums;
    float GiftBagPrice = 0.0f;
    // Store product the pack is sold under; -1 none.
    int GiftBagPayId = -1;
    std::string IconPath;
    std::string IconName;
};
TW_DATA_FIELDS(GiftBagBaseInfo, GiftBagId, GiftType, GiftBagNameId, PropIds, PropNums, GiftBagPrice, GiftBagPayId,
               IconPath, IconName)

struct DiamondBaseInfo {
    int DiamondId = 0;
    std::string DiamondNameId;
    ::Nq::Game::Data::DiamondBuyStatus DiamondBuyStatus = ::Nq::Game::Data::DiamondBuyStatus::None;
    ::Nq::Game::Data::ExtAddRate ExtAddRate = ::Nq::Game::Data::ExtAddRate::None;
    int DimaondNum = 0;
    float BuyPrice = 0.0f;
    int PayId = 0;
    std::string IconPath;
    std::string IconName;
};
TW_DATA_FIELDS(DiamondBaseInfo, DiamondId, DiamondNameId, DiamondBuyStatus, ExtAddRate, DimaondNum, BuyPrice, PayId,
               IconPath, IconName)

struct GoldBaseInfo {
    int GoldId = 0;
    std::string GoldNameId;
    std::vector<int> PropIds;
    std::vector<int> PropNums;
    int DimaondNum = 0;
    std::string IconPath;
    std::string IconName;
};
TW_DATA_FIELDS(GoldBaseInfo, GoldId, GoldNameId, PropIds, PropNums, DimaondNum, IconPath, IconName)

struct PropBaseInfo {
    int PropId = 0;
    ::Nq::Game::Data::PropType PropType = ::Nq::Game::Data::PropType::Resource;
    int PropNameId = 0;
    int PropDescId = 0;
    int PropUseDescId = 0;
    int PropParam = 0;
    ::Nq::Game::Data::PropNumType PropNumType = ::Nq::Game::Data::PropNumType::None;
    std::string IconPath;
    std::string IconName;
    bool IsUseImmediate = true;
    bool IsExtIcon = false;
    std::string ExtIconPath;
    std::string ExtIconName;
    int Price = 0;
};
TW_DATA_FIELDS(PropBaseInfo, PropId, PropType, PropNameId, PropDescId, PropUseDescId, PropParam, PropNumType, IconPath,
               IconName, IsUseImmediate, IsExtIcon, ExtIconPath, ExtIconName, Price)

class ShopBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "ShopBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.ShopBaseInfos";

    std::vector<GiftBagBaseInfo> GiftBagBaseInfos;
    std::vector<DiamondBaseInfo> DiamondBaseInfos;
    std::vector<GoldBaseInfo> GoldBaseInfos;
    std::vector<PropBaseInfo> PropBaseInfos;

    const GiftBagBaseInfo* GetGiftBagBaseInfo(int giftBagId) const {
        return FindFirst(GiftBagBaseInfos, [&](const GiftBagBaseInfo& r) { return r.GiftBagId == giftBagId; });
    }
    const DiamondBaseInfo* GetDiamondBaseInfo(int diamondId) const {
        return FindFirst(DiamondBaseInfos, [&](const DiamondBaseInfo& r) { return r.DiamondId == diamondId; });
    }
    const GoldBaseInfo* GetGoldBaseInfo(int goldId) const {
        return FindFirst(GoldBaseInfos, [&](const GoldBaseInfo& r) { return r.GoldId == goldId; });
    }
    const PropBaseInfo* GetPropBaseInfo(int propId) const {
        return FindFirst(PropBaseInfos, [&](const PropBaseInfo& r) { return r.PropId == propId; });
    }
};
TW_DATA_FIELDS(ShopBaseInfos, GiftBagBaseInfos, DiamondBaseInfos, GoldBaseInfos, PropBaseInfos)

} // namespace Nq::Game::Data
