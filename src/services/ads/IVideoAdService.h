#pragma once
// The video-ad service behind the TesselAdsSdk adapter: listeners, initialisation with the
// game's id, loading, readiness and showing of named placements. The program installs one
// through PlatformService<IVideoAdService>.
#include <string>

class IVideoAdListener;

class IVideoAdService {
public:
    virtual ~IVideoAdService() = default;
    virtual void AddListener(IVideoAdListener* listener) = 0;
    virtual void RemoveListener(IVideoAdListener* listener) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void Load(const std::string& placementId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;
};
