#pragma once
// The four notifications of the video-ad service, delivered on the main thread.
#include <string>

#include "services/ads/VideoAdShowResult.h"

class IVideoAdListener {
public:
    virtual ~IVideoAdListener() = default;
    virtual void OnVideoAdReady(const std::string& placementId) = 0;
    virtual void OnVideoAdError(const std::string& message) = 0;
    virtual void OnVideoAdStart(const std::string& placementId) = 0;
    virtual void OnVideoAdFinish(const std::string& placementId, VideoAdShowResult result) = 0;
};
