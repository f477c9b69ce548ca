#pragma once
// Scene state shared by the parts of the game scene; lives for the whole run and keeps
// its values across scene changes.
#include <glm/vec3.hpp>

#include "core/app/UISceneType.h"

class GameGlobal {
public:
    static inline int MapId = 0;
    static inline int BranchId = 0;
    static inline glm::vec3 WaiterIconPos{0.0f, 0.0f, 0.0f};
    static inline UISceneType IntoUISceneType = UISceneType::All;
    static inline bool IsHideWindowShow = false;
    static inline bool IsHideEffect = false;
    static inline bool IsShopOpen = false;
    // The bottom menu's Map, Waiter and Garden tabs are unlocked (written by the bottom menu).
    static inline bool IsMapOpen = false;
    static inline bool IsWaiterOpen = false;
    static inline bool IsGardenOpen = false;

    // Back to the start values (for tests and a fresh run).
    static void Reset() {
        MapId = 0;
        BranchId = 0;
        WaiterIconPos = glm::vec3(0.0f);
        IntoUISceneType = UISceneType::All;
        IsHideWindowShow = false;
        IsHideEffect = false;
        IsShopOpen = false;
        IsMapOpen = false;
        IsWaiterOpen = false;
        IsGardenOpen = false;
    }
};
