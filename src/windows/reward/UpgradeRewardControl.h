#pragma once
// The rules of the upgrade reward window ("Prefab/UI/MainScene/UpgradeRewardView"), queued at every tenth level of a room track: the sum plain, or times 10 after an ad.
#include "windows/reward/RewardWindowControl.h"

class UpgradeRewardControl : public RewardWindowControl<IUpgradeRewardView> {
public:
    static constexpr int kMultiplier = 10;
    static const RewardWindowSpec& Spec();

    explicit UpgradeRewardControl(IUpgradeRewardView* view) : RewardWindowControl(view, Spec()) {}
};
