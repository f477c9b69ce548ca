/*
 * Supplies compile-time rows that tie each listed enumeration value to its source name and a label
 * holding caption, text id and number. EnumTools searches the rows by value to return the name,
 * text id or number, and EnumUtil compares the name text to get the value back. Both reach the
 * rows through the EnumTable specialisation of the enumeration, so a specialisation must be
 * visible where those templates are used. The rows are constants without mutable state and need no
 * set-up call.
 */
#pragma once
// The member tables of the game's labelled enumerations: names, values, captions, text ids
// and numbers, written once here.
#include <array>

#include "core/tools/EnumTable.h"
#include "data/tables/AntSkillType.h"
#include "data/tables/GardenItemType.h"
#include "data/tables/HouseType.h"
#include "data/records/UserHouseLevel.h"
#include "data/records/UserHouseStatus.h"

namespace Nq::Tools {

// The text ids don't follow the numbers here: number 1 has text 201 while number 2 has text 200.
// Look the id up instead of computing it from the number.
template <>
struct EnumTable<Nq::Game::Data::AntSkillType> {
    using E = Nq::Game::Data::AntSkillType;
    // The array size must grow with the rows. Too many rows fail to compile, but too few leave a
    // value-initialised entry with an empty name, which lookups would then walk as a member.
    static constexpr std::array<EnumEntry<E>, 7> entries{{
        {E::AntSkillType_PT, "AntSkillType_PT", EnumLabelAttribute("普通", 0, 0)},
        {E::AntSkillType_YS, "AntSkillType_YS", EnumLabelAttribute("运输", 201, 1)},
        {E::AntSkillType_WT, "AntSkillType_WT", EnumLabelAttribute("挖土", 200, 2)},
        {E::AntSkillType_JMT, "AntSkillType_JMT", EnumLabelAttribute("锯木", 203, 3)},
        {E::AntSkillType_WST, "AntSkillType_WST", EnumLabelAttribute("凿石", 202, 4)},
        {E::AntSkillType_Swim, "AntSkillType_Swim", EnumLabelAttribute("游泳", 204, 5)},
        {E::AntSkillType_Antivirus, "AntSkillType_Antivirus", EnumLabelAttribute("防毒", 205, 6)},
    }};
};

// Each text id is 2690 plus the number, so Plant with number 2 has text 2692.
template <>
struct EnumTable<Nq::Game::Data::GardenItemType> {
    using E = Nq::Game::Data::GardenItemType;
    static constexpr std::array<EnumEntry<E>, 4> entries{{
        {E::House, "House", EnumLabelAttribute("房子", 2690, 0)},
        {E::Terrain, "Terrain", EnumLabelAttribute("地形", 2691, 1)},
        {E::Plant, "Plant", EnumLabelAttribute("植物", 2692, 2)},
        {E::Facility, "Facility", EnumLabelAttribute("设施", 2693, 3)},
    }};
};

// Text ids run in step with the numbers, 100 plus the number: HouseType_QJ is 14 and has text 114.
template <>
struct EnumTable<Nq::Game::Data::HouseType> {
    using E = Nq::Game::Data::HouseType;
    static constexpr std::array<EnumEntry<E>, 15> entries{{
        {E::HouseType_CG, "HouseType_CG", EnumLabelAttribute("唱歌", 100, 0)},
        {E::HouseType_RGY, "HouseType_RGY", EnumLabelAttribute("日光浴", 101, 1)},
        {E::HouseType_PB, "HouseType_PB", EnumLabelAttribute("跑步", 102, 2)},
        {E::HouseType_HLQ, "HouseType_HLQ", EnumLabelAttribute("呼啦圈", 103, 3)},
        {E::HouseType_KS, "HouseType_KS", EnumLabelAttribute("看书", 104, 4)},
        {E::HouseType_KDY, "HouseType_KDY", EnumLabelAttribute("看电影", 105, 5)},
        {E::HouseType_PC, "HouseType_PC", EnumLabelAttribute("品茶", 106, 6)},
        {E::HouseType_PZ, "HouseType_PZ", EnumLabelAttribute("泡澡", 107, 7)},
        {E::HouseType_AM, "HouseType_AM", EnumLabelAttribute("按摩", 108, 8)},
        {E::HouseType_YJ, "HouseType_YJ", EnumLabelAttribute("瑜伽", 109, 9)},
        {E::HouseType_KYC, "HouseType_KYC", EnumLabelAttribute("看演出", 110, 10)},
        {E::HouseType_DY, "HouseType_DY", EnumLabelAttribute("钓鱼", 111, 11)},
        {E::HouseType_CNP, "HouseType_CNP", EnumLabelAttribute("吃牛排", 112, 12)},
        {E::HouseType_YY, "HouseType_YY", EnumLabelAttribute("游泳", 113, 13)},
        {E::HouseType_QJ, "HouseType_QJ", EnumLabelAttribute("拳击", 114, 14)},
    }};
};

// The numbers skip 5, going from 4 for UHS_Building to 6 for UHS_Opened, so a number is not a row
// position. All six rows share text id 1, so the text id can't tell the states apart.
template <>
struct EnumTable<Nq::Game::Data::UserHouseStatus> {
    using E = Nq::Game::Data::UserHouseStatus;
    static constexpr std::array<EnumEntry<E>, 6> entries{{
        {E::UHS_UnLock, "UHS_UnLock", EnumLabelAttribute("锁定状态", 1, 1)},
        {E::UHS_DigComp, "UHS_DigComp", EnumLabelAttribute("挖掘道路状态", 1, 2)},
        {E::UHS_DigPause, "UHS_DigPause", EnumLabelAttribute("挖掘暂停状态", 1, 3)},
        {E::UHS_Building, "UHS_Building", EnumLabelAttribute("建设状态", 1, 4)},
        {E::UHS_Opened, "UHS_Opened", EnumLabelAttribute("开放状态", 1, 6)},
        {E::UHS_Renting, "UHS_Renting", EnumLabelAttribute("租房状态", 1, 7)},
    }};
};

// Numbers start at -1 for UHL_None, so a result of -1 from GetEnumValue is a real label number; a
// failed lookup gives an empty optional instead. From UHL_BaiPei on, the text id is 30 plus the
// number.
template <>
struct EnumTable<Nq::Game::Data::UserHouseLevel> {
    using E = Nq::Game::Data::UserHouseLevel;
    static constexpr std::array<EnumEntry<E>, 5> entries{{
        {E::UHL_None, "UHL_None", EnumLabelAttribute("建设中", 1, -1)},
        {E::UHL_BaiPei, "UHL_BaiPei", EnumLabelAttribute("白胚", 30, 0)},
        {E::UHL_ZuangXiu, "UHL_ZuangXiu", EnumLabelAttribute("装修", 31, 1)},
        {E::UHL_JingPin, "UHL_JingPin", EnumLabelAttribute("精品", 32, 2)},
        {E::UHL_HaoHua, "UHL_HaoHua", EnumLabelAttribute("豪华", 33, 3)},
    }};
};

} // namespace Nq::Tools
