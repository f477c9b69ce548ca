/*
 * Connects both tip buttons to one close handler, refreshes the texts on enabling and starts the
 * unlock animation only when the showing is complete.
 */
#include "windows/room/CanDigHouseTipControl.h"

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "uikit/popup/WindowManager.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

void CanDigHouseTipControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { CloseAction(); });
    GetInterface()->ButtonAddAction("OK", [this] { CloseAction(); });
}

void CanDigHouseTipControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    GetInterface()->SetUI();
}

void CanDigHouseTipControl::onViewShowComplete() { GetInterface()->PlayUnlockAnim(); }

void CanDigHouseTipControl::CloseAction() {
    // A second press finds the view closed and stops, so the queue is moved on once.
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
    WindowManager::PostClose(GetInterface()->GetView());
}
