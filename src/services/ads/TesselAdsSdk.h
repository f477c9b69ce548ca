#pragma once
// The adapter of the video-ad service: placement "rewardedVideo" for Reward, "video" for every
// other kind. Finished on "rewardedVideo" reports Reward; Skipped and a finished "video"
// report Close; Failed reports Failed.
#include <string>

#include "services/ads/BaseAdSdk.h"
#include "services/ads/IVideoAdListener.h"

class IVideoAdService;

class TesselAdsSdk : public BaseAdSdk, public IVideoAdListener {
public:
    static constexpr const char* rewoardedId = "rewardedVideo";
    static constexpr const char* insertId = "video";
    static constexpr const char* interstitialVideo = "Interstitialvideo";
    static constexpr const char* bannerAds = "BannerAds";
    static constexpr bool testMode = false;

    // Initialises the installed video-ad service (PlatformService) with the game's id
    // (ServicesConfig) and loads both placements. Without a service nothing is ever ready.
    TesselAdsSdk();
    ~TesselAdsSdk() override;

    bool IsReady(AdPlayType type) override;
    void OnInit() override;
    bool LoadAd() override;
    void ShowAd() override;
    void PreLoadAd(AdPlayType type) override;
    using BaseAdSdk::ShowAd;

    void LoadRewardAd();
    void LoadInsertAd();
    void ShowRewardAd();
    void ShowInsertAd();
    bool RewardedIsReady() const;
    bool InsertIsReady() const;

    void OnVideoAdReady(const std::string& placementId) override;
    void OnVideoAdError(const std::string& message) override;
    void OnVideoAdStart(const std::string& placementId) override;
    void OnVideoAdFinish(const std::string& placementId, VideoAdShowResult result) override;

    // The game's id given to the service.
    const std::string& platform_id_android() const { return _gameId; }

private:
    // Looked up at each use, so an adapter never calls a service that has gone.
    static IVideoAdService* service();

    std::string _gameId;
};
