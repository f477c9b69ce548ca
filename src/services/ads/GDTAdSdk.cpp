/*
 * Turns adapter calls into named messages for the phone side, and its text answers into ad results
 * for the stored callback.
 */
#include "services/ads/GDTAdSdk.h"

#include "services/ads/AdManager.h"

GDTAdSdk::GDTAdSdk() { OnInit(); }

void GDTAdSdk::OnInit() {}

bool GDTAdSdk::LoadAd() { return true; }

bool GDTAdSdk::IsReady(AdPlayType type) {
    // Other kinds give false without asking the phone side, because && stops at the first test.
    return type == AdPlayType::Reward && AdManager::sendToAndroidBool("IsReadyGDTRewardVideo", "");
}

void GDTAdSdk::PreLoadAd(AdPlayType type) {
    if (type == AdPlayType::Reward && !IsReady(type)) AdManager::sendToAndroid("LoadGDTAds", "");
}

void GDTAdSdk::ShowAd() {
    // Play is reported before the request goes out, so it precedes the final result.
    BaseAdSdk::ShowAd();
    AdManager::sendToAndroid("ShowGDTAds", "");
}

void GDTAdSdk::AndroidEventBack(const std::string& dataStr) {
    if (dataStr == "reward")
        Report(AdResultType::Reward);
    else if (dataStr == "close")
        Report(AdResultType::Close);
    else if (dataStr == "Skipped")
        Report(AdResultType::Skipped);
    else if (dataStr == "click")
        Report(AdResultType::Click);
    else
        Report(AdResultType::Failed);
}
