/*
 * Names the keys that `PlayerprefsMg` accepts and gathers their texts in one list, which its key
 * check searches on each read and write. The constants and the list are kept in step by hand: a
 * constant left out of `All()` still compiles, but a `Set` with it is ignored and a `Get` with it
 * comes back empty.
 */
#pragma once
// The keys of the parameter board. Each constant's text is its own name, except
// PRO_ANT_VIEW_INFO, whose text is "PRO_ANT".
#include <string>
#include <vector>

// Callers pass these constants rather than typed text, since the check compares the text exactly,
// including spellings such as REWADR and ENOUGY.
struct PlayerprefsStr {
    static constexpr const char* GUIDE_INFO = "GUIDE_INFO";
    static constexpr const char* UNLOCK_ANIMAL_INFO = "UNLOCK_ANIMAL_INFO";
    static constexpr const char* UPGRADE_REWADR_INFO = "UPGRADE_REWADR_INFO";
    static constexpr const char* Treasure_REWADR_INFO = "Treasure_REWADR_INFO";
    static constexpr const char* OUT_LINE_REWADR_INFO = "OUT_LINE_REWADR_INFO";
    static constexpr const char* UNLOCK_SKILL_INFO = "UNLOCK_SKILL_INFO";
    static constexpr const char* RANDOM_EVENT_INFO = "RANDOM_EVENT_INFO";
    static constexpr const char* LOADING_INFO = "LOADING_INFO";
    static constexpr const char* UNLOCK_SNACK_STAND_INFO = "UNLOCK_SNACK_STAND_INFO";
    static constexpr const char* UNLOCK_WAITER_ANT_INFO = "UNLOCK_WAITER_ANT_INFO";
    static constexpr const char* LOAD_GAME_SCENE_INFO = "LOAD_GAME_SCENE_INFO";
    static constexpr const char* ROOM_UPGRADE_SHOW_INFO = "ROOM_UPGRADE_SHOW_INFO";
    static constexpr const char* ROOM_BUILD_SELECT_VIEW_INFO = "ROOM_BUILD_SELECT_VIEW_INFO";
    static constexpr const char* ANIMAL_UPGRADE_VIEW_INFO = "ANIMAL_UPGRADE_VIEW_INFO";
    static constexpr const char* HOUSE_RESEARCH_VIEW_INFO = "HOUSE_RESEARCH_VIEW_INFO";
    static constexpr const char* SHOP_VIEW_INFO = "SHOP_VIEW_INFO";
    static constexpr const char* UNLOCK_MERGE_ANT_VIEW_INFO = "UNLOCK_MERGE_ANT_VIEW_INFO";
    static constexpr const char* SHOP_SCENE_VIEW_INFO = "SHOP_SCENE_VIEW_INFO";
    static constexpr const char* NO_ENOUGY_RES_VIEW_INFO = "NO_ENOUGY_RES_VIEW_INFO";
    static constexpr const char* GET_PROPS_VIEW_INFO = "GET_PROPS_VIEW_INFO";
    // The board knows this entry by its text: "PRO_ANT" passes the key check, while the literal
    // "PRO_ANT_VIEW_INFO" is rejected as unlisted.
    static constexpr const char* PRO_ANT_VIEW_INFO = "PRO_ANT";
    static constexpr const char* STAGE_GIFT_VIEW_INFO = "STAGE_GIFT_VIEW_INFO";
    static constexpr const char* USE_PROP_VIEW_INFO = "USE_PROP_VIEW_INFO";
    static constexpr const char* UNLOCK_WAITER_DIMOND = "UNLOCK_WAITER_DIMOND";

    // The texts of all 24 keys, in declaration order.
    static const std::vector<std::string>& All() {
        // Built once, on the first call, and shared by reference afterwards. The elements are
        // `std::string`, so a search compares characters and not the addresses of the constants. A
        // new key needs its entry here as well as its constant above.
        static const std::vector<std::string> all{
            GUIDE_INFO,           UNLOCK_ANIMAL_INFO,       UPGRADE_REWADR_INFO,  Treasure_REWADR_INFO,
            OUT_LINE_REWADR_INFO, UNLOCK_SKILL_INFO,        RANDOM_EVENT_INFO,    LOADING_INFO,
            UNLOCK_SNACK_STAND_INFO, UNLOCK_WAITER_ANT_INFO, LOAD_GAME_SCENE_INFO, ROOM_UPGRADE_SHOW_INFO,
            ROOM_BUILD_SELECT_VIEW_INFO, ANIMAL_UPGRADE_VIEW_INFO, HOUSE_RESEARCH_VIEW_INFO, SHOP_VIEW_INFO,
            UNLOCK_MERGE_ANT_VIEW_INFO, SHOP_SCENE_VIEW_INFO, NO_ENOUGY_RES_VIEW_INFO, GET_PROPS_VIEW_INFO,
            PRO_ANT_VIEW_INFO,    STAGE_GIFT_VIEW_INFO,     USE_PROP_VIEW_INFO,   UNLOCK_WAITER_DIMOND};
        return all;
    }
};
