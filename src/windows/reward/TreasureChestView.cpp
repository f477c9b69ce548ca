/*
 * Finds the chest window's widgets, animates the icon and switches between the ad and plain faces.
 * The control is attached once the widgets are known and then works through the named setters.
 * Widget references are tested before use, so a missing widget leaves its part of the window
 * unchanged.
 */
#include "windows/reward/TreasureChestView.h"

#include <fmt/format.h>

#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "world/common/WindowTools.h"
#include "windows/reward/TreasureChestControl.h"

using TesselEngine::GameObject;

// The control is made last, when the buttons it attaches handlers to are already registered.
void TreasureChestView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    text_Title = FindWidget<TesselEngine::Text>("BG/Title/Text");
    m_Widgets.AddButton("OK", FindWidget<TesselEngine::Button>("BG/OK"));
    go_Ad = FindWidgetObject("BG/OK/Ad");
    text_Ad = FindWidget<TesselEngine::Text>("BG/OK/Ad/Text");
    go_NotAd = FindWidgetObject("BG/OK/NotAd");
    text_NotAd = FindWidget<TesselEngine::Text>("BG/OK/NotAd/Text");
    m_Widgets.AddButton("Cancel", FindWidget<TesselEngine::Button>("BG/Cancel"));
    text_Cancel = FindWidget<TesselEngine::Text>("BG/Cancel");
    img_Icon = FindWidgetObject("BG/Icon");
    text_Num = FindWidget<TesselEngine::Text>("BG/Num");
    SetViewControl(std::make_unique<TreasureChestControl>(this));
}

void TreasureChestView::onViewStart() {
    // The chest breathes: three swells, back to rest, a pause; for as long as the view lives.
    sequence.Kill();
    GameObject* icon = img_Icon.get();
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    if (!icon || !tm) return;
    // The accessors keep a checked reference instead of a raw pointer, because the tween may run
    // once more after the icon is destroyed. Reading then gives the rest scale of 1, and writing
    // does nothing.
    TesselEngine::ObjectRef<TesselEngine::Transform> tf(icon->transform());
    auto get = [tf] {
        auto* t = tf.get();
        return t ? t->localScale() : TesselEngine::Vector3(1, 1, 1);
    };
    auto set = [tf](TesselEngine::Vector3 s) {
        if (auto* t = tf.get()) t->SetLocalScale(s);
    };
    sequence = tm->CreateSequence();
    // One round takes 3 x 0.4 + 0.2 + 5.0 = 6.4 seconds. The short tween back to 1 is needed
    // because the last swell ends at 1.1.
    sequence.Append(tm->To(get, set, TesselEngine::Vector3(1.1f, 1.1f, 1.1f), 0.4f)
                        .SetEase(TesselEngine::Ease::InSine)
                        .SetLoops(3, TesselEngine::LoopType::Restart))
        .Append(tm->To(get, set, TesselEngine::Vector3(1, 1, 1), 0.2f))
        .AppendInterval(5.0f);
    // A count of -1 repeats the round without end, which is why the sequence is tied to the icon's
    // transform below.
    sequence.SetLoops(-1, TesselEngine::LoopType::Restart);
    sequence.SetTarget(icon->transform(), icon->transform()->Watch());
}

void TreasureChestView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit" && name != "OK" && name != "Cancel") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

// An unknown name is ignored silently here, whereas ButtonAddAction logs an error for one.
void TreasureChestView::SetText(const std::string& name, const std::string& value) {
    TesselEngine::Text* t = nullptr;
    if (name == "Title") t = text_Title.get();
    if (name == "Ad") t = text_Ad.get();
    if (name == "NotAd") t = text_NotAd.get();
    if (name == "Cancel") t = text_Cancel.get();
    if (t) t->SetText(value);
}

void TreasureChestView::SetNum(const NQ::Core::Num::IdleNum& value) {
    if (auto* t = text_Num.get()) t->SetText(value.ToString());
}

// An ad chest can be declined, so it shows Cancel and Exit. A free chest has already paid and
// leaves OK as the only button.
void TreasureChestView::SetAd(bool value) {
    WindowTools::SetActive(go_Ad.get(), value);
    WindowTools::SetActive(go_NotAd.get(), !value);
    if (auto* b = m_Widgets.GetButton("Cancel")) WindowTools::SetActive(b->gameObject(), value);
    if (auto* b = m_Widgets.GetButton("Exit")) WindowTools::SetActive(b->gameObject(), value);
}

// Gives the origin for the coin flight, or the zero point if the icon is missing.
TesselEngine::Vector3 TreasureChestView::EffectPos() {
    GameObject* icon = img_Icon.get();
    return icon ? icon->transform()->position() : TesselEngine::Vector3(0, 0, 0);
}
