#pragma once
// The main-menu tabs as the player record keeps them. In the save file this is the type
// nested in the main-menu view ("MainMenuView+TipType"); the view aliases it.
enum class MainMenuViewTipType : int { None = -1, Map = 1, Waiter = 2, Main = 3, Garden = 4, Shop = 5 };
