/*
 * Connects the two buttons to a purchase made by MergeAntRules and to closing the window. The
 * price is read each time the window is enabled and kept in curCost, which serves both the
 * displayed text and the game record. Both buttons only close the view; the disable handler is
 * what tells the pop-up queue.
 */
#include "windows/ants/PayBlackAntControl.h"

#include "core/tools/CommonTool.h"
#include "engine/base/Debug.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/popup/WindowManager.h"
#include "windows/ants/MergeAntRules.h"
#include "world/common/WindowTools.h"

void PayBlackAntControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("Buy", [this] { BuyClickAction(); });
}

void PayBlackAntControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetInfo(curCost);
}

void PayBlackAntControl::onViewControlEnable() {
    // A missing price is shown as 0.
    curCost = MergeAntRules::BlackAntCost().value_or(0);
    ViewBaseControl::onViewControlEnable();
}

void PayBlackAntControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // By either button, or closed by anything else: the queue shows its next window.
    WindowManager::PostClose(GetInterface()->GetView());
}

void PayBlackAntControl::BuyClickAction() {
    // A press that arrives once the window is no longer open must not buy again.
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    // Only Done reaches the record and the close; after either other result the window stays open.
    switch (MergeAntRules::BuyBlackAnts()) {
        case MergeAntRules::Purchase::Short:
            WindowTools::Toast(LanguageDefine::MainNoDiamond);
            return;
        case MergeAntRules::Purchase::Done:
            break;
        default:
            TesselEngine::Debug::LogWarning("PayBlackAntControl: the black ants were not given");
            return;
    }
    CommonTool::NormalGameRecord("DiaC_{0}_BAnt_{1}", curCost, MergeAntRules::kBlackAntCount);
    WindowTools::CloseView(GetInterface()->GetView());
}

void PayBlackAntControl::ExitClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
}
