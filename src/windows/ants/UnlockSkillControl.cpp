/*
 * Runs the pop-up that announces a newly unlocked skill or room. Opening validates the board's
 * payload first, and only then shows the text, records the unlock and plays the effect; a bad
 * payload closes the window before any of that. ShowInfo works from the stored fields, so a
 * language change can redraw the text without reading the board again. Disabling tells the window
 * manager that the pop-up is gone.
 */
#include "windows/ants/UnlockSkillControl.h"

#include <string>

#include "core/tools/CommonTool.h"
#include "core/tools/EnumLabelTables.h"
#include "core/tools/EnumTools.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/popup/WindowManager.h"
#include "world/common/WindowTools.h"

using Nq::Game::Data::AntSkillType;

void UnlockSkillControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
}

void UnlockSkillControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetText("Title", WindowTools::Text(LanguageDefine::Congratuation));
    if (m_HasPayload) ShowInfo();
}

// Tries the dedicated text first: label 3 looks up "UnlockSkill_3". If there is no label or no
// such text, the skill's general name is used, and if that is missing too the result is an empty
// string.
std::string UnlockSkillControl::SkillText(AntSkillType skill) {
    const auto label = Nq::Tools::EnumTools::GetEnumValue(skill);
    if (label)
        if (auto id = LanguageDefine::GetIdByName("UnlockSkill_" + std::to_string(*label)))
            return WindowTools::Text(*id);
    const auto name = Nq::Tools::EnumTools::GetEnumLangIndex(skill);
    return name ? WindowTools::Text(*name) : std::string();
}

void UnlockSkillControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // 1.
    m_HasPayload = false;
    auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::UNLOCK_SKILL_INFO);
    std::optional<int> type;
    // "Type" may have been stored as an int or as the enum, and the typed read is tried for each
    // in turn. An empty dictionary counts as no payload.
    if (info && !info->empty()) {
        type = PlayerprefsMg::Entry<int>(*info, "Type");
        if (!type)
            if (auto t = PlayerprefsMg::Entry<UnlockType>(*info, "Type")) type = static_cast<int>(*t);
    }
    if (!type) {
        TesselEngine::Debug::LogError("没有解锁信息");
        WindowTools::CloseView(GetInterface()->GetView());
        return;
    }
    // 2.
    unlockType = *type == static_cast<int>(UnlockType::UserHouse) ? UnlockType::UserHouse : UnlockType::AntSkill;
    if (unlockType == UnlockType::AntSkill) {
        auto skill = PlayerprefsMg::Entry<AntSkillType>(*info, "Value");
        if (!skill) {
            TesselEngine::Debug::LogError("没有解锁信息");
            WindowTools::CloseView(GetInterface()->GetView());
            return;
        }
        antSkillType = *skill;
    }
    // Set only once each needed field is in place, since LanguageChange relies on it to redraw.
    m_HasPayload = true;
    // 3., 4.
    ShowInfo();
    if (unlockType == UnlockType::AntSkill)
        CommonTool::NormalGameRecord("Skill_Unlock_{0}", Nq::Tools::EnumTools::GetEnumValue(antSkillType).value_or(0));
    // 5.
    WindowTools::PlayLihua();
}

void UnlockSkillControl::ShowInfo() {
    GetInterface()->SetInfo(unlockType == UnlockType::UserHouse ? WindowTools::Text(LanguageDefine::NewHouse)
                                                                : SkillText(antSkillType));
}

void UnlockSkillControl::ExitClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
}

void UnlockSkillControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // Posted here and not in ExitClickAction, so closes that begin in onViewControlEnable are
    // reported as well.
    WindowManager::PostClose(GetInterface()->GetView());
}
