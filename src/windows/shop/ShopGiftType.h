#pragma once
// The gift packs of the gift-pack shop window, as its openers name them on the parameter board
// (SHOP_VIEW_INFO, entry "GiftType"); the shop window's controller reads it.
enum class ShopGiftType : int {
    Null = 0,
    Ant = 1,
    libaoC = 2,
    libaoD = 3,
};
