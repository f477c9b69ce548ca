#pragma once
// The ad networks, keys of the ad manager's adapter table. GoogleAdSdk and VungleAdSdk have no
// adapter; only TesselAdsSdk is registered.
enum class AdType : int { TesselAdsSdk = 0, GoogleAdSdk = 1, UnionAdSdk = 2, GDTAdSdk = 3, VungleAdSdk = 4 };

inline const char* AdTypeName(AdType t) {
    switch (t) {
        case AdType::TesselAdsSdk: return "TesselAdsSdk";
        case AdType::GoogleAdSdk: return "GoogleAdSdk";
        case AdType::UnionAdSdk: return "UnionAdSdk";
        case AdType::GDTAdSdk: return "GDTAdSdk";
        case AdType::VungleAdSdk: return "VungleAdSdk";
    }
    return "Unknown";
}
