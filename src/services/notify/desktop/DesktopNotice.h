#pragma once
// One notification as the desktop shows it: valid UTF-8 texts of bounded length and the icon
// as a file path (or empty).
#include <string>

struct DesktopNotice {
    int Id = 0;
    std::string Title;
    std::string Body;
    std::string IconPath;
    std::string ChannelName;
    // The channel's importance: 4 and above is a pop-up.
    int Importance = 0;
};
