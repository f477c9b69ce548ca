#pragma once
// The kind of ad asked for. Game code shows only Reward; Insert is preloaded, never shown.
enum class AdPlayType : int { None = 0, Banner = 1, Insert = 2, Reward = 3 };

inline const char* AdPlayTypeName(AdPlayType t) {
    switch (t) {
        case AdPlayType::None: return "None";
        case AdPlayType::Banner: return "Banner";
        case AdPlayType::Insert: return "Insert";
        case AdPlayType::Reward: return "Reward";
    }
    return "Unknown";
}
