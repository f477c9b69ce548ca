#pragma once
// The skill unlocked pop-up's rules: a queued congratulation with fireworks that announces a
// dig skill the medals have unlocked (or a new room kind, which nothing announces yet).
// Closing it, however it goes, moves the pop-up queue on; a showing without its payload closes
// at once.
#include "data/tables/AntSkillType.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/ants/IUnlockSkillView.h"

class UnlockSkillControl : public ViewBaseControl<IUnlockSkillView> {
public:
    enum class UnlockType { AntSkill = 0, UserHouse = 1 };

    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void ExitClickAction();

    // The text that announces a skill: "UnlockSkill_" and its label value, or its name for a
    // skill without such a text.
    static std::string SkillText(Nq::Game::Data::AntSkillType skill);

    UnlockType unlockType = UnlockType::AntSkill;
    Nq::Game::Data::AntSkillType antSkillType = Nq::Game::Data::AntSkillType::AntSkillType_PT;

private:
    void ShowInfo();
    bool m_HasPayload = false;
};
