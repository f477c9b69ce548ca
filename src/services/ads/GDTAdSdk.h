#pragma once
// The adapter of an ad network that lives on the phone side, reached through the ad manager's
// named calls to the activity ("IsReadyGDTRewardVideo", "LoadGDTAds", "ShowGDTAds"); the phone
// side answers through receiveGDT with "reward", "close", "Skipped" or "click". Never
// registered by the game.
#include "services/ads/BaseAdSdk.h"

class GDTAdSdk : public BaseAdSdk {
public:
    GDTAdSdk();

    bool IsReady(AdPlayType type) override;
    void OnInit() override;
    bool LoadAd() override;
    void ShowAd() override;
    void PreLoadAd(AdPlayType type) override;
    // Exact, case-sensitive: any other text, "failed" included, reports Failed.
    void AndroidEventBack(const std::string& dataStr) override;
    using BaseAdSdk::ShowAd;
};
