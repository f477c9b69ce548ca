#pragma once
// How the desktop video-ad service behaves, for trying every path of the ad flow by hand and
// in tests: Ready plays ads normally; Never has none to show; Fail fails every show; Skip
// skips every ad by itself as soon as skipping is allowed.
#include <optional>
#include <string_view>

enum class DesktopAdMode : int { Ready = 0, Never = 1, Fail = 2, Skip = 3 };

inline const char* DesktopAdModeName(DesktopAdMode m) {
    switch (m) {
        case DesktopAdMode::Ready: return "ready";
        case DesktopAdMode::Never: return "never";
        case DesktopAdMode::Fail: return "fail";
        case DesktopAdMode::Skip: return "skip";
    }
    return "ready";
}

// "ready", "never", "fail" or "skip"; nothing for any other text.
inline std::optional<DesktopAdMode> ParseDesktopAdMode(std::string_view text) {
    if (text == "ready") return DesktopAdMode::Ready;
    if (text == "never") return DesktopAdMode::Never;
    if (text == "fail") return DesktopAdMode::Fail;
    if (text == "skip") return DesktopAdMode::Skip;
    return std::nullopt;
}
