/*
 * Binds the place unlock window's two buttons and four texts and gives the control access to them
 * by name. The control sets the title, tip and level through SetText, and the price with the
 * button's state through SetPrice.
 */
#include "windows/ants/UnlockMergeAntView.h"

#include <fmt/format.h>

#include "engine/base/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "windows/ants/UnlockMergeAntControl.h"

void UnlockMergeAntView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/btn_Exit"));
    m_Widgets.AddButton("Unlock", FindWidget<TesselEngine::Button>("BG/btn_Unlock"));
    text_Price = FindWidget<TesselEngine::Text>("BG/btn_Unlock/text_Price");
    text_Level = FindWidget<TesselEngine::Text>("BG/text_Level");
    text_Tip = FindWidget<TesselEngine::Text>("BG/text_Tip");
    text_Title = FindWidget<TesselEngine::Text>("BG/Title/Text");
    SetViewControl(std::make_unique<UnlockMergeAntControl>(this));
}

void UnlockMergeAntView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    // A name other than these two is logged as an error and its action is dropped.
    if (name != "Unlock" && name != "Exit") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void UnlockMergeAntView::SetText(const std::string& name, const std::string& value) {
    // An unknown name leaves t null, so the call does nothing.
    TesselEngine::Text* t = nullptr;
    if (name == "Level") t = text_Level.get();
    if (name == "Tip") t = text_Tip.get();
    if (name == "Title") t = text_Title.get();
    if (t) t->SetText(value);
}

void UnlockMergeAntView::SetPrice(int price, bool canUnlock) {
    // A negative price means there is none and shows as "-"; 0 is a real price and shows as "0".
    if (auto* t = text_Price.get()) t->SetText(price >= 0 ? std::to_string(price) : std::string("-"));
    if (auto* b = m_Widgets.GetButton("Unlock")) b->SetInteractable(canUnlock);
}
