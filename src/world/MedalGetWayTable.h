/*
 * Gives the enum tools a compile-time list that pairs each medal source with its text, so that a
 * name put together at run time can be turned back into a member.
 */
#pragma once
// The members of MedalGetWay by name: the merge source is found as "MergeAnt_{level}".
#include <array>

#include "core/tools/EnumTable.h"
#include "data/tables/DataEnums.h"

namespace Nq::Tools {

// This specialisation has to be visible wherever a MedalGetWay is parsed, which is why
// MedalGetManager.cpp includes it.
template <>
struct EnumTable<Nq::Game::MedalGetWay> {
    using E = Nq::Game::MedalGetWay;
    // The size is written out, so a new row needs the 13 raised or it will not compile.
    static constexpr std::array<EnumEntry<E>, 13> entries{{
        {E::BuildNormalHouse, "BuildNormalHouse", std::nullopt},
        {E::BuildSpecialHouse, "BuildSpecialHouse", std::nullopt},
        {E::AddAntNum, "AddAntNum", std::nullopt},
        {E::UpgradeHouse, "UpgradeHouse", std::nullopt},
        {E::MergeAnt_2, "MergeAnt_2", std::nullopt},
        {E::MergeAnt_3, "MergeAnt_3", std::nullopt},
        {E::MergeAnt_4, "MergeAnt_4", std::nullopt},
        {E::MergeAnt_5, "MergeAnt_5", std::nullopt},
        {E::MergeAnt_6, "MergeAnt_6", std::nullopt},
        {E::MergeAnt_7, "MergeAnt_7", std::nullopt},
        {E::UpgradeWaiterAnt, "UpgradeWaiterAnt", std::nullopt},
        {E::UpgradeOnceAnimal, "UpgradeOnceAnimal", std::nullopt},
        {E::BuyOneGradeItem, "BuyOneGradeItem", std::nullopt},
    }};
};

}  // namespace Nq::Tools
