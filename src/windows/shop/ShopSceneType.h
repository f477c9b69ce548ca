#pragma once
// The sections of the shop page of the Shop tab, as its openers name them on the parameter
// board (SHOP_SCENE_VIEW_INFO, entry "ShopSceneType"); the shop page's controller reads it.
enum class ShopSceneType : int {
    Null = 0,
    Libao1 = 1,
    Libao2 = 2,
    Libao3 = 3,
    Libao4 = 4,
    Libao5 = 5,
    Libao6 = 6,
    Daily = 7,
    Diamond = 8,
    Gold = 9,
};
