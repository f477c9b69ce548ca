/*
 * Turns an ant's kind, level and dig skill into the folder and name of the model to attach. Normal
 * ants get names numbered by level or by skill, team ants a gold set and super ants a big set. An
 * empty result means there is nothing to attach in that slot. The rules keep no state and depend
 * on their arguments alone, so they can be called in any order.
 */
#include "ants/outfit/AntOutfitPaths.h"

namespace Nq::Game {

namespace {

constexpr const char* kAnt = "Prefab/Ant";
constexpr const char* kWork = "Prefab/AntWorkTool";

std::string Num(int n) {
    return std::to_string(n);
}
// Pairs with the overload above: Num(Num(skill)) first takes the enum's number, then its text,
// which becomes the suffix of a template name. Renumbering the enum would therefore change which
// templates are asked for.
int Num(Data::AntSkillType s) {
    return static_cast<int>(s);
}

}  // namespace

// Level 2 gives the body alone, level 5 the body and both feet, and levels 3 and 7 all five
// pieces. Level 1 and the other kinds get an empty list. The pieces keep the placement stored in
// their templates (reset is false).
std::vector<AntSuitPiece> AntOutfitPaths::Suit(AntType antType, int antLv) {
    std::vector<AntSuitPiece> out;
    if (antType != AntType::Normal || antLv < 2) return out;
    out.push_back({{kWork, "WorkTools_Body_" + Num(antLv), false}, AntToolBone::Chest_M});
    if (antLv >= 3) {
        out.push_back({{kWork, "WorkTools_Foot_L_" + Num(antLv), false}, AntToolBone::Ankle_L});
        out.push_back({{kWork, "WorkTools_Foot_R_" + Num(antLv), false}, AntToolBone::Ankle_R});
    }
    if (antLv == 3 || antLv == 7) {
        out.push_back({{kWork, "WorkTools_Hand_L_" + Num(antLv), false}, AntToolBone::Wrist_L});
        out.push_back({{kWork, "WorkTools_Hand_R_" + Num(antLv), false}, AntToolBone::Wrist_R});
    }
    return out;
}

std::optional<AntToolTemplate> AntOutfitPaths::Basket(AntType antType, int antLv) {
    switch (antType) {
        case AntType::Normal: return AntToolTemplate{kWork, "WorkTools_BL_" + Num(antLv), true};
        case AntType::AntTeam: return AntToolTemplate{kAnt, "WorkTool_Gold_1", true};
        case AntType::SuperAnt: return AntToolTemplate{kAnt, "WorkTool_Big_1", true};
        default: return std::nullopt;
    }
}

// Differs from HeadTool only for team ants, which get the fixed gold model 1 here whatever skill
// is in hand. For a normal ant the skill matters at level 1 only; from level 2 the level picks the
// model.
std::optional<AntToolTemplate> AntOutfitPaths::BasketHeadTool(AntType antType, int antLv, AntSkillType curSkill) {
    switch (antType) {
        case AntType::Normal:
            if (antLv == 1) return AntToolTemplate{kAnt, "HeadTool_" + Num(Num(curSkill)), true};
            return AntToolTemplate{kWork, "WorkTools_Head_" + Num(antLv), true};
        case AntType::AntTeam: return AntToolTemplate{kAnt, "HeadTool_Gold_1", true};
        case AntType::SuperAnt: return AntToolTemplate{kAnt, "HeadTool_Big_1", true};
        default: return std::nullopt;
    }
}

std::optional<AntToolTemplate> AntOutfitPaths::HeadTool(AntType antType, int antLv, AntSkillType skill) {
    switch (antType) {
        case AntType::Normal:
            if (antLv == 1) return AntToolTemplate{kAnt, "HeadTool_" + Num(Num(skill)), true};
            return AntToolTemplate{kWork, "WorkTools_Head_" + Num(antLv), true};
        case AntType::AntTeam: return AntToolTemplate{kAnt, "HeadTool_Gold_" + Num(Num(skill)), true};
        case AntType::SuperAnt: return AntToolTemplate{kAnt, "HeadTool_Big_1", true};
        default: return std::nullopt;
    }
}

std::optional<AntToolTemplate> AntOutfitPaths::HandTool(AntType antType, int antLv, AntSkillType skill) {
    if (skill == AntSkillType::AntSkillType_PT) return std::nullopt;
    // Tested before the list of known skills, so a super ant gets its tool for a skill outside
    // that list too. The plain skill has already returned by then.
    if (antType == AntType::SuperAnt) return AntToolTemplate{kAnt, "WorkTool_Big_2", skill != AntSkillType::AntSkillType_WT};
    const bool known = skill == AntSkillType::AntSkillType_WT || skill == AntSkillType::AntSkillType_JMT ||
                       skill == AntSkillType::AntSkillType_WST;
    if (!known) return std::nullopt;
    switch (antType) {
        case AntType::Normal:
            if (skill == AntSkillType::AntSkillType_WT) return AntToolTemplate{kWork, "WorkTools_GJ_" + Num(antLv), false};
            return AntToolTemplate{kAnt, "WorkTool_" + Num(Num(skill)), true};
        case AntType::AntTeam:
            if (skill == AntSkillType::AntSkillType_WT) return AntToolTemplate{kAnt, "WorkTool_Gold_2", false};
            return AntToolTemplate{kAnt, "WorkTool_Gold_" + Num(Num(skill)), true};
        default: return std::nullopt;
    }
}

bool AntOutfitPaths::HasDrill(AntType antType, AntSkillType skill) {
    // Matches the branches of HandTool that give a separate model for this skill; a super ant
    // keeps its one tool there and so has no drill.
    return skill == AntSkillType::AntSkillType_WST && (antType == AntType::Normal || antType == AntType::AntTeam);
}

}  // namespace Nq::Game
