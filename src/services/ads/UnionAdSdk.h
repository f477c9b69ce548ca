#pragma once
// A stand-by adapter with no network behind it: never ready, shows nothing.
#include "services/ads/BaseAdSdk.h"

class UnionAdSdk : public BaseAdSdk {
public:
    UnionAdSdk() = default;

    bool IsReady(AdPlayType type) override;
    void OnInit() override;
    bool LoadAd() override;
    // Not even Play.
    void ShowAd() override;
    using BaseAdSdk::ShowAd;
};
