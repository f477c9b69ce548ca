/*
 * Connects the adapter interface to the installed video-ad service. Construction registers this
 * object as a listener and starts loading both placements; a show then asks the service to play
 * the placement for the stored kind. The service answers through the OnVideoAd methods, where the
 * finish notification becomes the final result for the callback.
 */
#include "services/ads/TesselAdsSdk.h"

#include "engine/base/Debug.h"
#include "services/PlatformService.h"
#include "services/ServicesConfig.h"
#include "services/ads/IVideoAdService.h"

using TesselEngine::Debug;
using TesselEngine::LogKind;

// OnInit is virtual, but a call from the constructor runs this class's version. _gameId is already
// set by then, which matters because OnInit passes it on.
TesselAdsSdk::TesselAdsSdk() : _gameId(ServicesConfig::TesselAdsGameId) { OnInit(); }

// The service is given a raw pointer to this listener, so it must be taken out before the object
// goes.
TesselAdsSdk::~TesselAdsSdk() {
    if (IVideoAdService* s = service()) s->RemoveListener(this);
}

IVideoAdService* TesselAdsSdk::service() { return PlatformService<IVideoAdService>::Get(); }

void TesselAdsSdk::OnInit() {
    IVideoAdService* s = service();
    if (!s) {
        Debug::LogError("TesselAdsSdk: no video-ad service is installed");
        return;
    }
    // Listening starts before initialisation so that no early notification is missed. The loads
    // come last because the desktop service answers a load before initialisation with an error.
    s->AddListener(this);
    Debug::LogFormat(LogKind::Log, "TesselAdsSdk init, game id {0}", _gameId);
    s->Initialize(_gameId, testMode);
    LoadRewardAd();
    LoadInsertAd();
}

bool TesselAdsSdk::LoadAd() {
    LoadRewardAd();
    return true;
}

bool TesselAdsSdk::IsReady(AdPlayType type) { return type == AdPlayType::Reward ? RewardedIsReady() : InsertIsReady(); }

void TesselAdsSdk::ShowAd() {
    BaseAdSdk::ShowAd();
    if (m_AdPlayType == AdPlayType::Insert) {
        if (InsertIsReady()) ShowInsertAd();
    } else if (m_AdPlayType == AdPlayType::Reward) {
        if (RewardedIsReady()) ShowRewardAd();
    }
}

void TesselAdsSdk::PreLoadAd(AdPlayType type) {
    if (type == AdPlayType::Reward) {
        if (!RewardedIsReady()) LoadRewardAd();
    } else if (type == AdPlayType::Insert) {
        if (!InsertIsReady()) LoadInsertAd();
    }
}

void TesselAdsSdk::LoadRewardAd() {
    if (IVideoAdService* s = service()) s->Load(rewoardedId);
}
void TesselAdsSdk::LoadInsertAd() {
    if (IVideoAdService* s = service()) s->Load(insertId);
}
void TesselAdsSdk::ShowRewardAd() {
    if (IVideoAdService* s = service()) s->Show(rewoardedId);
}
void TesselAdsSdk::ShowInsertAd() {
    if (IVideoAdService* s = service()) s->Show(insertId);
}
bool TesselAdsSdk::RewardedIsReady() const {
    const IVideoAdService* s = service();
    return s && s->IsReady(rewoardedId);
}
bool TesselAdsSdk::InsertIsReady() const {
    const IVideoAdService* s = service();
    return s && s->IsReady(insertId);
}

void TesselAdsSdk::OnVideoAdReady(const std::string& placementId) {
    // A ready "video" leaves the flag alone; only the rewarded placement clears an earlier
    // failure.
    if (placementId != rewoardedId) return;
    m_LoadAdFail = false;
    Debug::LogFormat(LogKind::Log, "TesselAdsSdk ready: {0}", placementId);
}

// There is no placement argument, so an error on either one sets the flag. No result is reported
// here: a failed show gets its result from OnVideoAdFinish.
void TesselAdsSdk::OnVideoAdError(const std::string& message) {
    Debug::LogFormat(LogKind::Log, "TesselAdsSdk error: {0}", message);
    m_LoadAdFail = true;
}

void TesselAdsSdk::OnVideoAdStart(const std::string& placementId) {
    Debug::LogFormat(LogKind::Log, "TesselAdsSdk start: {0}", placementId);
}

void TesselAdsSdk::OnVideoAdFinish(const std::string& placementId, VideoAdShowResult result) {
    Debug::LogFormat(LogKind::Log, "TesselAdsSdk finish: {0} {1}", placementId, VideoAdShowResultName(result));
    switch (result) {
        case VideoAdShowResult::Failed:
            Debug::LogWarning("TesselAdsSdk: the ad failed to show");
            Report(AdResultType::Failed);
            break;
        case VideoAdShowResult::Skipped:
            Report(AdResultType::Close);
            break;
        case VideoAdShowResult::Finished:
            Report(placementId == rewoardedId ? AdResultType::Reward : AdResultType::Close);
            break;
    }
}
