/*
 * Binds the window's widgets on awake and turns the control's named texts and states into widget
 * changes. The widgets are collected before the control is created, because the control hooks its
 * buttons by name through ButtonAddAction. A title selects a picture, while the other names fill
 * text widgets.
 */
#include "windows/reward/RandomEventView.h"

#include <fmt/format.h>

#include "data/tables/RandomEventBaseInfos.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/common/WindowTools.h"
#include "windows/reward/RandomEventControl.h"

void RandomEventView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    img_Title = FindWidget<TesselEngine::Image>("BG/Icon/Text");
    go_Buff = FindWidgetObject("BG/Icon/Buff");
    go_Debuff = FindWidgetObject("BG/Icon/Debuff");
    text_Info = FindWidget<TesselEngine::Text>("BG/Info");
    m_Widgets.AddButton("OK", FindWidget<TesselEngine::Button>("BG/OK"));
    text_OK = FindWidget<TesselEngine::Text>("BG/OK/Text");
    m_Widgets.AddButton("Cancel", FindWidget<TesselEngine::Button>("BG/Cancel"));
    // This label sits on the button object itself, unlike that of OK, which is a child.
    text_Cancel = FindWidget<TesselEngine::Text>("BG/Cancel");
    SetViewControl(std::make_unique<RandomEventControl>(this));
}

void RandomEventView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit" && name != "OK" && name != "Cancel") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

// Copies the text between picture marks and skips the marks. "A ", a mark, then " 5" becomes "A
// 5": the part before the mark is kept, and copying resumes after its end and one blank.
std::string RandomEventView::WithoutInlinePictures(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    size_t at = 0;
    for (;;) {
        const size_t open = value.find("<quad", at);
        // A missing opening makes close npos as well, so one test ends the loop for both no mark
        // and an unclosed one; the remaining text is then kept whole.
        const size_t close = open == std::string::npos ? open : value.find("/>", open);
        if (close == std::string::npos) break;
        out.append(value, at, open - at);
        at = close + 2;
        // The blank the markup put between the picture and the amount goes with the picture.
        if (at < value.size() && value[at] == ' ') ++at;
    }
    out.append(value, at, std::string::npos);
    return out;
}

void RandomEventView::SetText(const std::string& name, const std::string& value) {
    if (name == "Title") {
        if (auto* img = img_Title.get()) {
            img->SetSprite(std::string(kTitleFolder) + "/" + value);
            // Has to follow SetSprite, because the size is taken from the sprite now shown.
            img->SetNativeSize();
        }
        return;
    }
    TesselEngine::Text* t = nullptr;
    std::string shown = value;
    if (name == "Info") {
        t = text_Info.get();
        shown = WithoutInlinePictures(value);
    }
    if (name == "OK") t = text_OK.get();
    if (name == "Cancel") t = text_Cancel.get();
    // t stays null for an unknown name or a widget that was not found, and the text is then
    // dropped.
    if (t) t->SetText(shown);
}

void RandomEventView::SetInfo(const Nq::Game::Data::RandomEventBaseInfo& row) {
    WindowTools::SetActive(go_Buff.get(), row.IsReward);
    WindowTools::SetActive(go_Debuff.get(), !row.IsReward);
}

void RandomEventView::SetButtonColorStatus(bool value) {
    TesselEngine::Button* ok = m_Widgets.GetButton("OK");
    m_okReady = value;
    if (!ok) return;
    // Only the picture's colour changes, so a click still reaches OKClickAction, which answers
    // with a toast while no ad is ready.
    if (auto* img = ok->gameObject()->GetComponent<TesselEngine::Image>())
        img->SetColor(value ? ok->colors.normalColor : ok->colors.disabledColor);
}

TesselEngine::Vector3 RandomEventView::EffectPos() {
    // Falls back from the info text to the window and then to the origin, so callers get a
    // position in each case.
    if (auto* t = text_Info.get()) return t->transform()->position();
    TesselEngine::GameObject* v = GetView();
    return v ? v->transform()->position() : TesselEngine::Vector3(0, 0, 0);
}
