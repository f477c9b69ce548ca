/*
 * Gives each enumeration held by save records its stored type name and library, as compile-time
 * text on a SaveEnum specialization. One macro writes all the specializations and is undefined
 * after the last, so its short name does not reach the files that include this header. The record
 * sources include it ahead of the code that builds their field tables.
 */
#pragma once
// Where each enumeration held by a save record lives in the save file: its full name and
// library. Include this before declaring a save table with enumeration members.
#include "core/save/SaveField.h"
#include "data/tables/BuildType.h"
#include "data/tables/DataEnums.h"
#include "data/tables/MainMenuViewTipType.h"
#include "data/tables/MainViewHireType.h"
#include "data/records/UserHouseLevel.h"
#include "data/records/UserHouseStatus.h"
#include "engine/platform/SystemLanguage.h"

// E has to be fully qualified, because the specializations stand outside any namespace, next to
// SaveEnum itself. The compiler must see a specialization before anything makes it instantiate
// SaveEnum for that type.
#define TW_SAVE_ENUM(E, N, L)                                                                                          \
    template <>                                                                                                        \
    struct SaveEnum<E> {                                                                                               \
        static constexpr std::string_view Name = N;                                                                    \
        static constexpr std::string_view Library = L;                                                                 \
    };

// The name is plain text, not derived from the C++ type, so renaming a type leaves the stored name
// alone, and the two may differ: MainMenuViewTipType is stored as MainMenuView+TipType.
TW_SAVE_ENUM(Nq::Game::Data::HouseType, "Nq.Game.Data.HouseType", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::UserHouseStatus, "Nq.Game.Data.UserHouseStatus", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::UserHouseLevel, "Nq.Game.Data.UserHouseLevel", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::BuildType, "Nq.Game.Data.BuildType", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::HouseUpgradeType, "Nq.Game.Data.HouseUpgradeType", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::AntSkillType, "Nq.Game.Data.AntSkillType", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::AntType, "Nq.Game.Data.AntType", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::WaiterAntType, "Nq.Game.Data.WaiterAntType", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::GardenItemType, "Nq.Game.Data.GardenItemType", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::GameResType, "Nq.Game.Data.GameResType", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::SnackStandType, "Nq.Game.Data.SnackStandType", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::PropType, "Nq.Game.Data.PropType", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::Data::PropNumType, "Nq.Game.Data.PropNumType", SaveLibrary::Game)
TW_SAVE_ENUM(Nq::Game::MedalGetWay, "Nq.Game.MedalGetWay", SaveLibrary::Game)
TW_SAVE_ENUM(MainMenuViewTipType, "MainMenuView+TipType", SaveLibrary::Game)
TW_SAVE_ENUM(MainViewHireType, "MainView+HireType", SaveLibrary::Game)
TW_SAVE_ENUM(TesselEngine::SystemLanguage, "TesselEngine.SystemLanguage", SaveLibrary::Engine)

#undef TW_SAVE_ENUM
