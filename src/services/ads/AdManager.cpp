/*
 * Picks the first ready network in ranking order for each show and splits its reports into two
 * paths. Play, Click, Skipped, Close and Failed go through OnRelayResult straight to the caller
 * and then the observers. A reward only sets _waitReward there, and Update hands it over later.
 * _callBack holds the caller waiting for the reward, while each Relay keeps its own copy for the
 * other results. Start registers the built-in adapter, and OnDestroy cuts off reports still to
 * come.
 */
#include "services/ads/AdManager.h"

#include <algorithm>
#include <utility>

#include "core/tools/CommonTool.h"
#include "engine/base/Debug.h"
#include "engine/routine/Routine.h"
#include "services/AllGameRecord.h"
#include "services/ads/BaseAdSdk.h"
#include "services/ads/TesselAdsSdk.h"
#include "services/bridge/ActivityBridge.h"
#include "services/bridge/PlatformMessages.h"

using TesselEngine::Debug;
using TesselEngine::LogKind;

// What one ShowAd call hands to its adapter: the caller's callback for every result but the
// reward, and whether the show has ended.
struct AdManager::Relay {
    std::uint64_t serial = 0;
    AdResultCallback caller;
    bool finished = false;
};

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

AdManager* AdManager::Instance() { return s_instance.get(); }

void AdManager::Awake() {
    s_instance = this;
    _waitLoadTime = 5.0f;
    _rankingList = {AdType::TesselAdsSdk, AdType::UnionAdSdk, AdType::GDTAdSdk, AdType::SpareAdSdkA,
                    AdType::SpareAdSdkB};
}

void AdManager::Start() {
    RegisterAdapter(AdType::TesselAdsSdk, std::make_unique<TesselAdsSdk>());
    _isNeedLoad = true;
    StartCoroutine(ProLoadAd(), "ProLoadAd");
}

void AdManager::OnDestroy() {
    _callBackEvent.clear();
    _isNeedLoad = false;
    _callBack = nullptr;
    // Each show's report handler holds a weak pointer to _alive, so releasing it here makes later
    // reports return before they touch this object.
    _alive.reset();
}

void AdManager::RegisterAdapter(AdType type, std::unique_ptr<BaseAdSdk> adapter) {
    if (adapter) _adsInstanceDic[type] = std::move(adapter);
}

BaseAdSdk* AdManager::Adapter(AdType type) const {
    auto it = _adsInstanceDic.find(type);
    return it == _adsInstanceDic.end() ? nullptr : it->second.get();
}

// One round lasts 5 s plus 3 s per registered adapter. With two, A and B: A loads Reward at 5 s, A
// loads Insert and B loads Reward at 8 s, B loads Insert at 11 s, and the next round starts
// loading at 16 s.
TesselEngine::Routine AdManager::ProLoadAd() {
    Debug::Log("Start ProLoadAd");
    while (true) {
        co_await TesselEngine::WaitForSeconds{_waitLoadTime};
        // A copy: the ranking may be replaced during the waits.
        const std::vector<AdType> ranking = _rankingList;
        for (AdType type : ranking) {
            if (!Adapter(type)) continue;
            Adapter(type)->PreLoadAd(AdPlayType::Reward);
            co_await TesselEngine::WaitForSeconds{3.0f};
            // Adapters are never removed, so it is still there.
            if (BaseAdSdk* sdk = Adapter(type)) sdk->PreLoadAd(AdPlayType::Insert);
        }
    }
}

bool AdManager::IsReadyAd(AdPlayType adPlayType) {
    for (AdType type : _rankingList)
        if (BaseAdSdk* sdk = Adapter(type); sdk && sdk->IsReady(adPlayType)) return true;
    return false;
}

void AdManager::ShowAd(AdPlayType adPlayType, AdResultCallback callback) {
    Debug::LogFormat(LogKind::Log, "AdManager ShowAd {0}", AdPlayTypeName(adPlayType));
    CommonTool::NormalGameRecord(AllGameRecord::Ads_Play);
    for (AdType type : _rankingList) {
        BaseAdSdk* sdk = Adapter(type);
        if (!sdk || !sdk->IsReady(adPlayType)) continue;
        // Both copies are in place before the adapter runs, since it may report from inside its
        // ShowAd. The member serves the reward, the relay the other results, and the serial tells
        // this show from later ones.
        _callBack = callback;
        auto relay = std::make_shared<Relay>();
        relay->serial = ++_showSerial;
        relay->caller = std::move(callback);
        std::weak_ptr<int> alive = _alive;
        sdk->ShowAd(adPlayType, [this, alive, relay](AdResultType r) {
            if (alive.expired()) return;
            OnRelayResult(*relay, r);
        });
        return;
    }
    Debug::LogFormat(LogKind::Log, "AdManager: no network has a {0} ad ready", AdPlayTypeName(adPlayType));
}

void AdManager::OnRelayResult(Relay& relay, AdResultType r) {
    // Rewards skip the relay's finished check; what counts is whether _callBack is still held. In
    // a single show, Reward then Close keeps it for Update, while Close then Reward finds it empty
    // and drops the reward.
    if (r == AdResultType::Reward) {
        if (!_callBack) {
            Debug::LogWarning("AdManager: a reward came while no show waits for one; dropped");
            return;
        }
        if (_waitReward) {
            Debug::LogWarning("AdManager: a second reward came before the first was handed over; dropped");
            return;
        }
        _waitReward = true;
        CommonTool::NormalGameRecord(AllGameRecord::Ads_Impression);
        return;
    }
    if (relay.finished) {
        Debug::LogFormat(LogKind::Warning, "AdManager: {0} after the show had ended; dropped", AdResultTypeName(r));
        return;
    }
    const bool ends = r == AdResultType::Close || r == AdResultType::Failed;
    // The serial keeps an old show's late end from clearing a newer caller: if show 1 closes when
    // _showSerial is already 2, _callBack stays.
    if (ends) {
        relay.finished = true;
        // A reward reported before this end keeps the callback until its hand-off.
        if (relay.serial == _showSerial && !_waitReward) _callBack = nullptr;
    }
    if (relay.caller) {
        // The call runs on a copy because the callback may lead to another report on this relay,
        // which could clear relay.caller while it is still executing.
        AdResultCallback caller = relay.caller;
        caller(r);
    }
    if (ends) relay.caller = nullptr;
    RaiseEvent(r);
}

void AdManager::Update() {
    if (!_waitReward || !_callBack) return;
    // The flag and the member are cleared before the call, so a callback that starts another show
    // can store a new callback without it being wiped afterwards.
    _waitReward = false;
    AdResultCallback cb = std::move(_callBack);
    _callBack = nullptr;
    cb(AdResultType::Reward);
    RaiseEvent(AdResultType::Reward);
}

void AdManager::RaiseEvent(AdResultType r) {
    if (_callBackEvent.empty()) return;
    // The copy shares the function objects, so an observer removed during this round still gets
    // this result, and one added waits for the next.
    const auto observers = _callBackEvent;  // an observer may unsubscribe while called
    for (const auto& [handle, fn] : observers)
        if (fn && *fn) (*fn)(r);
}

int AdManager::AddCallBackEvent(AdResultCallback observer) {
    const int h = _nextEventHandle++;
    _callBackEvent.emplace_back(h, std::make_shared<AdResultCallback>(std::move(observer)));
    return h;
}

void AdManager::RemoveCallBackEvent(int handle) {
    std::erase_if(_callBackEvent, [handle](const auto& e) { return e.first == handle; });
}

void AdManager::ShowAdRanking(AdPlayType adPlayType, AdType adType) {
    // Ranking [A, B, C] with C becomes [C, A, B], and a type not yet listed is added. The new
    // order also holds for later ShowAd calls and preload rounds.
    std::erase(_rankingList, adType);
    _rankingList.insert(_rankingList.begin(), adType);
    for (AdType type : _rankingList) {
        BaseAdSdk* sdk = Adapter(type);
        if (sdk && !sdk->IsReady(adPlayType))
            Debug::LogFormat(LogKind::Log, "AdManager: {0} has no {1} ad ready", AdTypeName(type),
                             AdPlayTypeName(adPlayType));
    }
    for (AdType type : _rankingList) {
        BaseAdSdk* sdk = Adapter(type);
        if (!sdk || !sdk->IsReady(adPlayType)) continue;
        sdk->ShowAd(adPlayType, [type](AdResultType r) {
            Debug::LogFormat(LogKind::Log, "AdManager ShowAdRanking {0}: {1}", AdTypeName(type), AdResultTypeName(r));
        });
        return;
    }
}

void AdManager::SetPlayList(std::vector<AdType> newList) { _rankingList = std::move(newList); }

void AdManager::LoadUnion() {
    if (BaseAdSdk* sdk = Adapter(AdType::UnionAdSdk)) sdk->LoadAd();
}

void AdManager::sendToAndroid(const std::string& functionName, const std::string& data) {
    ActivityBridge::Call(functionName, data);
}

bool AdManager::sendToAndroidBool(const std::string& functionName, const std::string& data) {
    return ActivityBridge::CallBool(functionName, data);
}

void AdManager::receiveGDT(const std::string& dataStr) {
    if (BaseAdSdk* sdk = Adapter(AdType::GDTAdSdk)) sdk->AndroidEventBack(dataStr);
}

void AdManager::RewardUser(bool isReward, int adRewardType) {
    StopAllCoroutines();
    Debug::LogFormat(LogKind::Log, "AdManager RewardUser {0} {1}", isReward, adRewardType);
    // The lambda captures nothing, so the coroutine does not depend on the closure, which is gone
    // after this statement.
    StartCoroutine([]() -> TesselEngine::Routine { co_await TesselEngine::EndOfFrame{}; }());
}

bool AdManager::ReceivePlatformMessage(const std::string& method, const std::string& text) {
    if (method != "receiveGDT") return false;
    Debug::Log("AdManager receiveGDT " + PlatformMessages::ForLog(text));
    receiveGDT(text);
    return true;
}
