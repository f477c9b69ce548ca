#pragma once
// The text ids of the UI framework's own screens (the loading screen), in a block of their own
// beside the ids LanguageDefine names.
struct UITextDefine {
    static constexpr int GameTitle = 19500;
    static constexpr int LoadingTip = 19501;
};
