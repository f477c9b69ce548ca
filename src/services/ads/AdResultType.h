#pragma once
// What an ad callback receives: Play when the ad starts, then one final result. Only Reward
// grants anything.
#include <functional>

enum class AdResultType : int { Reward = 0, Close = 1, Skipped = 2, Click = 3, Failed = 4, Play = 5 };

using AdResultCallback = std::function<void(AdResultType)>;

inline const char* AdResultTypeName(AdResultType r) {
    switch (r) {
        case AdResultType::Reward: return "Reward";
        case AdResultType::Close: return "Close";
        case AdResultType::Skipped: return "Skipped";
        case AdResultType::Click: return "Click";
        case AdResultType::Failed: return "Failed";
        case AdResultType::Play: return "Play";
    }
    return "Unknown";
}
