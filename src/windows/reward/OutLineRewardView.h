#pragma once
// The offline earnings window ("Prefab/UI/MainScene/OutLineRewardView"), queued when the player comes back after a while away.
#include "windows/reward/RewardWindowView.h"

class OutLineRewardView : public RewardWindowView<IOutLineRewardView> {
protected:
    void onViewAwake() override;
};
