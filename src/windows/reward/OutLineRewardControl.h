#pragma once
// The rules of the offline earnings window ("Prefab/UI/MainScene/OutLineRewardView"), queued when the player comes back after a while away: the sum plain, or times 3 after an ad.
#include "windows/reward/RewardWindowControl.h"

class OutLineRewardControl : public RewardWindowControl<IOutLineRewardView> {
public:
    static constexpr int kMultiplier = 3;
    static const RewardWindowSpec& Spec();

    explicit OutLineRewardControl(IOutLineRewardView* view) : RewardWindowControl(view, Spec()) {}
};
