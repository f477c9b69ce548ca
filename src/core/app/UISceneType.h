#pragma once
// The user-interface scene on screen (the bottom-menu tab).

enum class UISceneType : int { All = 0, Map = 1, Waiter = 2, Main = 3, Garden = 4, Shop = 5 };
