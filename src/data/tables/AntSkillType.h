#pragma once
// The dig skills of ants.

namespace Nq::Game::Data {

enum class AntSkillType : int {
    AntSkillType_PT = 0,
    AntSkillType_YS = 1,
    AntSkillType_WT = 2,
    AntSkillType_JMT = 3,
    AntSkillType_WST = 4,
    AntSkillType_Swim = 5,
    AntSkillType_Antivirus = 6,
};

} // namespace Nq::Game::Data
