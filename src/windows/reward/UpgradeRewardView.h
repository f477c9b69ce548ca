#pragma once
// The upgrade reward window ("Prefab/UI/MainScene/UpgradeRewardView"), queued at every tenth level of a room track.
#include "windows/reward/RewardWindowView.h"

class UpgradeRewardView : public RewardWindowView<IUpgradeRewardView> {
protected:
    void onViewAwake() override;
};
