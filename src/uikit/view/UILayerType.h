#pragma once
// The UI layers; each value is the sorting order its views are drawn and hit at.
enum class UILayerType : int {
    UILT_DefaultLayer = 0,
    UILT_Background = 10,
    UILT_Entity = 20,
    UILT_Function = 40,
    UILT_MainMenu = 50,
    UILT_OverView = 60,
    UILT_DialogView = 80,
    UILT_ComDialogView = 85,
    UILT_TipView = 100,
    UILT_GuideView = 120,
    UILT_ReceiveView = 130,
    UILT_ToastView = 140,
    UILT_LodingView = 160,
};
