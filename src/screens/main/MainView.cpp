/*
 * Puts the main screen's state on its widgets and hands button actions on; prices, timers and
 * rules are decided by its callers. onViewAwake creates the controller and looks the widgets up
 * once, and the setters then write through those references. Most setters go through Show and
 * Write, which skip a widget that was not found.
 */
#include "screens/main/MainView.h"

#include <cmath>

#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/main/MainControl.h"

namespace {
void Show(const TesselEngine::ObjectRef<TesselEngine::GameObject>& g, bool on) {
    if (auto* o = g.get()) o->SetActive(on);
}
void Write(const TesselEngine::ObjectRef<TesselEngine::Text>& t, const std::string& v) {
    if (auto* o = t.get()) o->SetText(v);
}
}  // namespace

void MainView::onViewAwake() {
    SetViewControl(std::make_unique<MainControl>(this));
    // These names serve both as object paths and as the keys that ButtonAddAction expects.
    for (const char* name : {"Publicity", "AutoPublicity", "Animal", "HouseResearch", "Merge", "Hire"})
        m_Widgets.AddButton(name, FindWidget<TesselEngine::Button>(name));
    // Here key and path differ: callers must ask for "MaskExit", not "Mask/Exit".
    m_Widgets.AddButton("MaskExit", FindWidget<TesselEngine::Button>("Mask/Exit"));
    go_AnimalNew = FindWidgetObject("Animal/New");
    go_ResearchNew = FindWidgetObject("HouseResearch/New");
    go_Price = FindWidgetObject("Hire/Price");
    go_Ad = FindWidgetObject("Hire/Ad");
    go_Mask = FindWidgetObject("Mask");
    rect_Mask = FindWidget<TesselEngine::RectTransform>("Mask");
    go_Finger = FindWidgetObject("Publicity/Finger");
    go_Merge = FindWidgetObject("Merge");
    go_Publicity = FindWidgetObject("Publicity");
    go_Auto = FindWidgetObject("AutoPublicity");
    go_AutoMask = FindWidgetObject("AutoPublicity/Mask");
    go_Times = FindWidgetObject("AutoPublicity/Times");
    txt_AntNum = FindWidget<TesselEngine::Text>("Hire/Value/Text");
    txt_HireTitle = FindWidget<TesselEngine::Text>("Hire/Title");
    txt_Price = FindWidget<TesselEngine::Text>("Hire/Price/Value");
    txt_PublicityTitle = FindWidget<TesselEngine::Text>("Publicity/Title");
    txt_AutoTitle = FindWidget<TesselEngine::Text>("AutoPublicity/Title");
    txt_Times = FindWidget<TesselEngine::Text>("AutoPublicity/Times");
    txt_AutoMask = FindWidget<TesselEngine::Text>("AutoPublicity/Mask/Text");
    img_Gauge = FindWidget<TesselEngine::Image>("Publicity/Value/Value");
    img_AutoMask = FindWidget<TesselEngine::Image>("AutoPublicity/Mask");
    btn_Auto = FindWidget<TesselEngine::Button>("AutoPublicity");
    btn_AutoIcon = FindWidget<TesselEngine::Button>("AutoPublicity/Icon");
    // Hidden once at the start; no setter of this class shows it again.
    if (auto* paper = FindWidgetObject("PaperManager/Paper")) paper->SetActive(false);
}

void MainView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    m_Widgets.ButtonAddAction(name, std::move(action));
}

// The name picks a title or the times label; any other name is ignored without a log entry.
void MainView::SetText(const std::string& name, const std::string& value) {
    if (name == "Hire") Write(txt_HireTitle, value);
    else if (name == "Publicity") Write(txt_PublicityTitle, value);
    else if (name == "AutoPublicity") Write(txt_AutoTitle, value);
    else if (name == "Times") Write(txt_Times, value);
}

// Only Animal and HouseResearch have a red dot here; any other type is logged with its number and
// the value asked for.
void MainView::SetNew(TipType type, bool value) {
    if (type == TipType::Animal) return Show(go_AnimalNew, value);
    if (type == TipType::HouseResearch) return Show(go_ResearchNew, value);
    std::string e = ViewWidgets::kRedDotError;
    // The error format must contain both placeholders: if find gives npos, replace throws
    // std::out_of_range.
    e.replace(e.find("{0}"), 3, std::to_string(static_cast<int>(type)));
    e.replace(e.find("{1}"), 3, value ? "True" : "False");
    TesselEngine::Debug::LogError(e);
}

// The merge button goes by "MergeAnt" here but by "Merge" in ButtonAddAction; an unknown name does
// nothing.
void MainView::SetActive(const std::string& name, bool value) {
    if (name == "AutoPublicity") Show(go_Auto, value);
    else if (name == "Publicity") Show(go_Publicity, value);
    else if (name == "MergeAnt") Show(go_Merge, value);
}

void MainView::SetPublicityValue(float value) {
    if (auto* i = img_Gauge.get()) i->SetFillAmount(value);
}

void MainView::SetAntNum(int value) { Write(txt_AntNum, std::to_string(value)); }

// Price and ad exclude each other, so each call sets both. Any other type returns early and leaves
// the last choice on screen.
void MainView::SetHireType(HireType type) {
    if (type != HireType::Price && type != HireType::Ad) return;
    Show(go_Price, type == HireType::Price);
    Show(go_Ad, type == HireType::Ad);
}

void MainView::SetAntPrice(const std::string& value) { Write(txt_Price, value); }

// Height and position are set before the mask is switched on, so it never appears with its former
// size. They are written when hiding as well.
void MainView::SetMask(bool value, float hight) {
    if (auto* r = rect_Mask.get()) {
        r->SetSizeDelta({0.0f, hight});
        r->SetAnchoredPosition({0.0f, 0.0f});
    }
    Show(go_Mask, value);
}

// A mask object that was not found counts as not shown, so those who wait for it are not held up.
bool MainView::GetMaskActive() const {
    auto* g = go_Mask.get();
    return g && g->activeSelf();
}

// value true means the button can be used; source and cooling matter only when it is false, as the
// seconds left and the fill of the cooling mask.
void MainView::SetAutoPublicityButtonStatus(bool value, float source, float cooling) {
    if (auto* b = btn_Auto.get()) b->SetInteractable(value);
    if (auto* b = btn_AutoIcon.get()) b->SetInteractable(value);
    Show(go_AutoMask, !value);
    const TesselEngine::Color c = value ? TesselEngine::Color(121 / 255.0f, 78 / 255.0f, 81 / 255.0f, 1.0f)
                                        : TesselEngine::Color(86 / 255.0f, 73 / 255.0f, 75 / 255.0f, 1.0f);
    if (auto* t = txt_AutoTitle.get()) t->SetColor(c);
    if (auto* t = txt_Times.get()) t->SetColor(c);
    // The countdown text and fill keep their old values here, which does not show because the mask
    // over them is already hidden.
    if (value) {
        Show(go_Times, true);
        return;
    }
    // Rounded up, so 4.2 shows "5s" and "0s" does not appear while any time is left.
    Write(txt_AutoMask, std::to_string(static_cast<long long>(std::ceil(source))) + "s");
    if (auto* i = img_AutoMask.get()) i->SetFillAmount(cooling);
    Show(go_Times, false);
}

void MainView::SetPublicityFinger(bool value) { Show(go_Finger, value); }
