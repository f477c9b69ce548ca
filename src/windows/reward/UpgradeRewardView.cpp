/*
 * Finds the shared widgets first, then attaches the upgrade control.
 */
#include "windows/reward/UpgradeRewardView.h"

#include "windows/reward/UpgradeRewardControl.h"

void UpgradeRewardView::onViewAwake() {
    FindWidgets();
    SetViewControl(std::make_unique<UpgradeRewardControl>(this));
}
