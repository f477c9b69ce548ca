/*
 * Pairs PropType values with their names, so that PropManager can turn a row's kind into the text
 * of a handler class name.
 */
#pragma once
// The members of PropType by name: a kind's handler is found as "Nq.Game.Prop.{name}PropType".
#include <array>

#include "core/tools/EnumTable.h"
#include "data/tables/DataEnums.h"

namespace Nq::Tools {

template <>
struct EnumTable<Nq::Game::Data::PropType> {
    using E = Nq::Game::Data::PropType;
    // The size is written by hand, so adding a row means raising 11 as well. Spelling matters: the
    // name becomes part of the registry key, and a kind also needs its own Register line to get a
    // handler.
    static constexpr std::array<EnumEntry<E>, 11> entries{{
        {E::Resource, "Resource", std::nullopt},
        {E::NormalAnt, "NormalAnt", std::nullopt},
        {E::Permanent, "Permanent", std::nullopt},
        {E::SpecialAnt, "SpecialAnt", std::nullopt},
        {E::GardenItem, "GardenItem", std::nullopt},
        {E::Other, "Other", std::nullopt},
        {E::InstantGold, "InstantGold", std::nullopt},
        {E::AutoDoubleProfits, "AutoDoubleProfits", std::nullopt},
        {E::AutoClean, "AutoClean", std::nullopt},
        {E::AutoCollect, "AutoCollect", std::nullopt},
        {E::AutoAntSpeed, "AutoAntSpeed", std::nullopt},
    }};
};

}  // namespace Nq::Tools
