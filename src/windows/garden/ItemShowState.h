#pragma once
// How a garden item's card shows: its content hidden, waiting for an earlier purchase, waiting
// for its branch, on sale, or sold out.

enum class ItemShowState : int { None = 0, UnCanUnlock = 1, UnCanBuy = 2, CanBuy = 3, SellOut = 4 };
