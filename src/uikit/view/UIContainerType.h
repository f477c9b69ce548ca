#pragma once
// The five screen containers a view is placed in.
enum class UIContainerType : int {
    UICT_Top = 0,
    UICT_Left = 1,
    UICT_Center = 2,
    UICT_Right = 3,
    UICT_Botoom = 4,
};
