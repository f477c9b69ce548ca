#pragma once
// How a view enters and leaves the screen (Center scales from zero).
enum class UIAnimType : int {
    UIAT_None = 0,
    UIAT_Left = 1,
    UIAT_Right = 2,
    UIAT_Center = 3,
    UIAT_Top = 4,
    UIAT_Bottom = 5,
};
