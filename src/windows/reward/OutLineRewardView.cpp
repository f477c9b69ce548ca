/*
 * Looks up the widgets first, then creates the control for this view.
 */
#include "windows/reward/OutLineRewardView.h"

#include "windows/reward/OutLineRewardControl.h"

void OutLineRewardView::onViewAwake() {
    FindWidgets();
    SetViewControl(std::make_unique<OutLineRewardControl>(this));
}
