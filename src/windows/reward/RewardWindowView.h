#pragma once
// The view shared by the upgrade reward and offline earnings windows: a title, the sum under a
// coin icon, an OK button that takes the multiplied sum after an ad and a Cancel button and a
// close button that take the plain sum. The concrete views only make their own control.
#include <fmt/format.h>

#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/reward/IRewardWindowView.h"

template <typename I>
class RewardWindowView : public ViewBase<I> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override {
        if (name != "Exit" && name != "OK" && name != "Cancel") {
            TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
            return;
        }
        m_Widgets.ButtonAddAction(name, std::move(action));
    }
    void SetText(const std::string& name, const std::string& value) override {
        TesselEngine::Text* t = nullptr;
        if (name == "Title") t = text_Title.get();
        if (name == "OK") t = text_Ok.get();
        if (name == "Cancel") t = text_Cancel.get();
        if (t) t->SetText(value);
    }
    void SetPrice(const std::string& value) override {
        if (auto* t = text_Price.get()) t->SetText(value);
    }
    void SetButtonColorStatus(bool value) override {
        TesselEngine::Button* ok = m_Widgets.GetButton("OK");
        if (!ok) return;
        if (auto* img = ok->gameObject()->template GetComponent<TesselEngine::Image>())
            img->SetColor(value ? ok->colors.normalColor : ok->colors.disabledColor);
        m_okReady = value;
    }
    TesselEngine::Vector3 EffectPos() override {
        auto* t = text_Price.get();
        return t ? t->transform()->position() : TesselEngine::Vector3(0, 0, 0);
    }
    // The last tint asked for (tests, diagnostics).
    bool OkShowsReady() const { return m_okReady; }

protected:
    void FindWidgets() {
        m_Widgets.AddButton("Exit", this->template FindWidget<TesselEngine::Button>("BG/Exit"));
        text_Title = this->template FindWidget<TesselEngine::Text>("BG/Title/Text");
        m_Widgets.AddButton("OK", this->template FindWidget<TesselEngine::Button>("BG/OK"));
        text_Ok = this->template FindWidget<TesselEngine::Text>("BG/OK/Text");
        m_Widgets.AddButton("Cancel", this->template FindWidget<TesselEngine::Button>("BG/Cancel"));
        text_Cancel = this->template FindWidget<TesselEngine::Text>("BG/Cancel");
        text_Price = this->template FindWidget<TesselEngine::Text>("BG/Icon/Text");
    }

    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Title, text_Ok, text_Cancel, text_Price;
    bool m_okReady = true;
};
