/*
 * Does nothing when shown; loading reports success, yet readiness stays false.
 */
#include "services/ads/UnionAdSdk.h"

bool UnionAdSdk::IsReady(AdPlayType) { return false; }
void UnionAdSdk::OnInit() {}
bool UnionAdSdk::LoadAd() { return true; }
void UnionAdSdk::ShowAd() {}
