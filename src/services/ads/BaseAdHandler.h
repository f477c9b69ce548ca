#pragma once
// Base of a component that would take an ad network's notifications one by one. Nothing
// derives from it yet.
#include "engine/object/Behaviour.h"

class BaseAdHandler : public TesselEngine::Behaviour {
public:
    virtual void HandleOnAdLoaded() = 0;
    virtual void HandleOnAdFailedToLoad() = 0;
    virtual void HandleOnAdOpening() = 0;
    virtual void HandleAdFailedToShow() = 0;
    virtual void HandleOnAdClosed() = 0;
    virtual void HandleUserEarnedReward(int adRewardType) = 0;
    virtual void HandleOnAdLeavingApplication() = 0;
};
