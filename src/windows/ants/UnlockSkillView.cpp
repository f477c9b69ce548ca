/*
 * Binds the unlock pop-up's exit button and two texts for its control. The title goes through
 * SetText by name, while the announcement itself has its own setter, SetInfo.
 */
#include "windows/ants/UnlockSkillView.h"

#include <fmt/format.h>

#include "engine/base/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "windows/ants/UnlockSkillControl.h"

void UnlockSkillView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("Pos/BG/Exit"));
    txt_Info = FindWidget<TesselEngine::Text>("Pos/BG/Info");
    txt_Title = FindWidget<TesselEngine::Text>("Pos/BG/Title/Text");
    SetViewControl(std::make_unique<UnlockSkillControl>(this));
}

void UnlockSkillView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    // Exit is the only button here; another name is logged and its action dropped.
    if (name != "Exit") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void UnlockSkillView::SetText(const std::string& name, const std::string& value) {
    // Only "Title" is accepted; the announcement text cannot be reached by name.
    if (name != "Title") return;
    if (auto* t = txt_Title.get()) t->SetText(value);
}

void UnlockSkillView::SetInfo(const std::string& value) {
    if (auto* t = txt_Info.get()) t->SetText(value);
}
