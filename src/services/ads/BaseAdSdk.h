#pragma once
// One ad-network adapter for the ad manager: says whether an ad of a kind is ready, preloads,
// shows, and reports the network's outcome to `callBack` as an AdResultType.
#include <string>

#include "services/ads/AdPlayType.h"
#include "services/ads/AdResultType.h"

class BaseAdSdk {
public:
    virtual ~BaseAdSdk() = default;
    BaseAdSdk(const BaseAdSdk&) = delete;
    BaseAdSdk& operator=(const BaseAdSdk&) = delete;

    virtual bool IsReady(AdPlayType type);
    virtual void OnInit() = 0;
    virtual bool LoadAd() = 0;
    // Reports Play; adapters call this first, then show their ad.
    virtual void ShowAd();
    virtual void PreLoadAd(AdPlayType type);
    virtual void AndroidEventBack(const std::string& dataStr);

    // Keeps the kind and the callback of this show (until the next one), then shows.
    void ShowAd(AdPlayType adPlayType, AdResultCallback callBack);

    AdPlayType m_AdPlayType = AdPlayType::None;
    int m_AdRewardTypeDefine = 0;
    AdResultCallback callBack;
    bool m_LoadAdFail = false;

protected:
    BaseAdSdk() = default;
    // Hands one result to the latest show's callback, if any.
    void Report(AdResultType result);

    bool _isReadyReward = false;
    bool _isReadyInsert = false;
};
