#pragma once
// The ad networks, keys of the ad manager's adapter table. The two spare keys have no
// adapter; only TesselAdsSdk is registered.
enum class AdType : int { TesselAdsSdk = 0, SpareAdSdkA = 1, UnionAdSdk = 2, GDTAdSdk = 3, SpareAdSdkB = 4 };

inline const char* AdTypeName(AdType t) {
    switch (t) {
        case AdType::TesselAdsSdk: return "TesselAdsSdk";
        case AdType::SpareAdSdkA: return "SpareAdSdkA";
        case AdType::UnionAdSdk: return "UnionAdSdk";
        case AdType::GDTAdSdk: return "GDTAdSdk";
        case AdType::SpareAdSdkB: return "SpareAdSdkB";
    }
    return "Unknown";
}
