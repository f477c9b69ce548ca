/*
 * Finds the menu's two buttons and then creates the control, which gives them their handlers and
 * labels through the setters here. A button that was not found is skipped.
 */
#include "windows/garden/GardenMenuView.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "windows/garden/GardenMenuViewControl.h"
#include "world/common/WindowTools.h"

void GardenMenuView::onViewAwake() {
    Btn_BackMain = FindWidget<TesselEngine::Button>("AnimGo/Btn_BackMain");
    Btn_OpenBuy = FindWidget<TesselEngine::Button>("AnimGo/Btn_OpenBuy");
    SetViewControl(std::make_unique<GardenMenuViewControl>(this));
}

void GardenMenuView::SetBackMainOnClick(std::function<void()> onClick) {
    // Handlers are added, not replaced, so setting a second one makes a press run both.
    if (auto* b = Btn_BackMain.get()) b->onClick.AddListener(std::move(onClick));
}

void GardenMenuView::SetOpenBuyViewOnClick(std::function<void()> onClick) {
    if (auto* b = Btn_OpenBuy.get()) b->onClick.AddListener(std::move(onClick));
}

void GardenMenuView::SetText(const std::string& name, const std::string& value) {
    // An unknown name selects no button and is ignored.
    TesselEngine::Button* b = name == "BackMain" ? Btn_BackMain.get() : name == "OpenBuy" ? Btn_OpenBuy.get() : nullptr;
    if (b) WindowTools::SetText(b->gameObject(), "Text", value);
}
