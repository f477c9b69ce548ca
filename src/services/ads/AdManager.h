#pragma once
// The one front through which the game shows video ads. It tries the registered ad-network
// adapters in ranking order, preloads their ads in the background (Reward 5 s after start,
// Insert 3 s later, every 8 s), records "Ads_Play" and "Ads_Impression", and hands a reward to
// the caller from its own per-frame step, never from inside the network's report. Play,
// Close, Skipped, Click and Failed reach the caller at once.
//
// A reward is handed over once: the caller's callback is let go after the hand-off and after
// the show's Close or Failed, and a reward reported while no show waits for one is dropped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "services/ads/AdPlayType.h"
#include "services/ads/AdResultType.h"
#include "services/ads/AdType.h"
#include "services/bridge/IPlatformMessageReceiver.h"

class BaseAdSdk;

class AdManager : public TesselEngine::Behaviour, public IPlatformMessageReceiver {
public:
    AdManager();
    ~AdManager() override;

    // The live manager (set when it wakes); none before that or once it is destroyed.
    static AdManager* Instance();

    bool IsReadyAd(AdPlayType adPlayType);
    // Shows the kind on the first ready network. Play reaches `callback` before this returns;
    // with nothing ready the callback is never called.
    void ShowAd(AdPlayType adPlayType, AdResultCallback callback);
    // Puts `adType` first and shows on the first ready network; results only reach the log.
    void ShowAdRanking(AdPlayType adPlayType, AdType adType);
    void SetPlayList(std::vector<AdType> newList);
    void LoadUnion();

    static void sendToAndroid(const std::string& functionName, const std::string& data);
    static bool sendToAndroidBool(const std::string& functionName, const std::string& data);
    // Called by name from the phone side; goes to the GDTAdSdk adapter when one is registered.
    void receiveGDT(const std::string& dataStr);
    void RewardUser(bool isReward, int adRewardType);

    // Observers of every result, after the caller's callback. Handles are never 0.
    int AddCallBackEvent(AdResultCallback observer);
    void RemoveCallBackEvent(int handle);

    // Registers an adapter (the manager registers TesselAdsSdk itself when it starts).
    void RegisterAdapter(AdType type, std::unique_ptr<BaseAdSdk> adapter);
    BaseAdSdk* Adapter(AdType type) const;

    bool ReceivePlatformMessage(const std::string& method, const std::string& text) override;

    const std::vector<AdType>& ad_rankingList() const { return _rankingList; }
    bool waitReward() const { return _waitReward; }
    // A caller's callback is held (a show is under way or its reward not yet handed over).
    bool HasPendingCallBack() const { return static_cast<bool>(_callBack); }
    bool m_IsNeedLoad() const { return _isNeedLoad; }
    float m_WaitLoadTime() const { return _waitLoadTime; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Relay;
    TesselEngine::Routine ProLoadAd();
    void OnRelayResult(Relay& relay, AdResultType r);
    void RaiseEvent(AdResultType r);

    static inline TesselEngine::ObjectRef<AdManager> s_instance;

    AdResultCallback _callBack;
    std::uint64_t _showSerial = 0;
    bool _waitReward = false;
    std::vector<AdType> _rankingList;
    std::map<AdType, std::unique_ptr<BaseAdSdk>> _adsInstanceDic;
    bool _isNeedLoad = false;
    float _waitLoadTime = 5.0f;
    std::vector<std::pair<int, std::shared_ptr<AdResultCallback>>> _callBackEvent;
    int _nextEventHandle = 1;
    // Relays outlive nothing: each holds a weak tie to the manager.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
