#pragma once
// Which object template a worker ant wears or holds, by its kind, its level and a dig skill:
// the outfit of a hired ant's level, the basket, the head tool and the hand tool. Plain rules,
// so every template the game can ask for can be checked to exist.
#include <optional>
#include <string>
#include <vector>

#include "data/tables/DataEnums.h"

namespace Nq::Game {

struct AntToolTemplate {
    std::string folder;  // "Prefab/AntWorkTool"
    std::string name;    // "WorkTools_Body_3"
    // Placed at the bone's origin with no rotation; otherwise the template's own placement.
    bool reset = false;
    std::string Path() const { return folder + "/" + name; }
};

// Where an attached model goes: the bone fields of the ant.
enum class AntToolBone { Chest_M, Head_M, Wrist_L, Wrist_R, Ankle_L, Ankle_R };

struct AntSuitPiece {
    AntToolTemplate tool;
    AntToolBone bone = AntToolBone::Chest_M;
};

class AntOutfitPaths {
public:
    using AntType = Data::AntType;
    using AntSkillType = Data::AntSkillType;

    // The outfit of a normal ant of level 2 or more: body, feet from level 3, hands at 3 and 7.
    static std::vector<AntSuitPiece> Suit(AntType antType, int antLv);
    static std::optional<AntToolTemplate> Basket(AntType antType, int antLv);
    // The head tool put on with the basket (`curSkill` is the skill of the tool in hand).
    static std::optional<AntToolTemplate> BasketHeadTool(AntType antType, int antLv, AntSkillType curSkill);
    // The head tool of a skill.
    static std::optional<AntToolTemplate> HeadTool(AntType antType, int antLv, AntSkillType skill);
    // The hand tool of a skill: none for the plain skill and for skills without a tool (a
    // super ant holds its one tool for every skill).
    static std::optional<AntToolTemplate> HandTool(AntType antType, int antLv, AntSkillType skill);
    // Whether the hand tool of the skill has the drill, whose animation the dig plays.
    static bool HasDrill(AntType antType, AntSkillType skill);
};

}  // namespace Nq::Game
