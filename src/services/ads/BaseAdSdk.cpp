/*
 * Supplies the default behaviour of an ad adapter: a show stores its kind and callback, then runs
 * the adapter's own ShowAd, and results come back through Report.
 */
#include "services/ads/BaseAdSdk.h"

#include "engine/base/Debug.h"

bool BaseAdSdk::IsReady(AdPlayType type) { return type == AdPlayType::Reward ? _isReadyReward : _isReadyInsert; }

void BaseAdSdk::ShowAd() { Report(AdResultType::Play); }

void BaseAdSdk::PreLoadAd(AdPlayType) {}

void BaseAdSdk::AndroidEventBack(const std::string&) {}

void BaseAdSdk::ShowAd(AdPlayType adPlayType, AdResultCallback cb) {
    // Both fields are set before the virtual ShowAd, which reports Play through callBack and may
    // read the kind.
    callBack = std::move(cb);
    m_AdPlayType = adPlayType;
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Log, "ShowAd {0}", AdPlayTypeName(adPlayType));
    ShowAd();
}

void BaseAdSdk::Report(AdResultType result) {
    if (!callBack) return;
    // A copy: the callback may start the next show, which replaces `callBack`.
    AdResultCallback cb = callBack;
    cb(result);
}
