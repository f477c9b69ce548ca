/*
 * Collects the analytics event ids as compile-time strings, grouped by the part of the game they
 * belong to, with no state and no object needed. A caller picks an id, supplies one value for each
 * placeholder and sends the result through CommonTool::NormalGameRecord. The special-ant offers
 * put their "Antscar" and "Antsufo" ids together from a prefix instead of using the constants, so
 * a change to those ids has to be made in both places. Constant names do not always match the text
 * they hold; go by the text when looking for an event.
 */
#pragma once
// The analytics event ids, exactly as the servers receive them (misspellings included).
// Placeholders {0}, {1}, {2} are filled by the caller (CommonTool::NormalGameRecord).

class AllGameRecord {
public:
    // Start and pause
    static constexpr const char* Game_Enter = "Game_Enter";
    static constexpr const char* Game_Exit = "Game_Exit";
    // The order of the values matters: 1 and 2 give "BranchEnd_1_2", while 2 and 1 give a
    // different event.
    static constexpr const char* BranchEnd = "BranchEnd_{0}_{1}";
    // The text is shorter than the name suggests: a value of 4 is sent as "Ant_4".
    static constexpr const char* Ant_Branch_Num = "Ant_{0}";
    // Tutorial
    static constexpr const char* GuideStep = "GuideStep_{0}";
    // The value stands before the suffix: step 3 gives "GuideStep_3_Exit", next to the plain
    // "GuideStep_3".
    static constexpr const char* GuideStep_Exit = "GuideStep_{0}_Exit";
    static constexpr const char* GuideStep_Skip = "GuideStep_{0}_Skip";
    // Settings
    static constexpr const char* Main_Setting_Click = "Main_Setting_Click";
    static constexpr const char* Main_Setting_Close = "Main_Setting_Close";
    static constexpr const char* Main_Music_On = "Main_Music_On";
    static constexpr const char* Main_Music_Off = "Main_Music_Off";
    static constexpr const char* Main_Sound_On = "Main_Sound_On";
    static constexpr const char* Main_Sound_Off = "Main_Sound_Off";
    // The Ori and Set ids both end in their value, so each different value makes an event of its
    // own.
    static constexpr const char* Main_Language_Ori = "Main_Language_Ori_{0}";
    static constexpr const char* Main_Language_Set = "Main_Language_Set_{0}";
    // Ad manager
    static constexpr const char* Ads_Play = "Ads_Play";
    // This pair has no placeholder and so counts ads as a whole; the ids that tell one feature's
    // ads from another's stand in their own groups below.
    static constexpr const char* Ads_Impression = "Ads_Impression";
    // Main screen: publicity, coins, cleaning, upgrade shortcut, speed-up
    static constexpr const char* Increase_speed_Cilck = "Increase speed_{0}_Cilck";
    // The text has a space after "Reduce" where the name has an underscore. The space is part of
    // the id, as in the matching increase event.
    static constexpr const char* Reduce_speed_Cilck = "Reduce speed_{0}_Cilck";
    // "AutoPublicity" is one word in the text although the name splits it.
    static constexpr const char* Auto_Publicity_Cilck = "AutoPublicity_{0}_Cilck";
    static constexpr const char* Publicity_Cilck = "Publicity_Cilck";
    static constexpr const char* AutoPublicity_Close = "AutoPublicity_Close";
    static constexpr const char* Publicity_Close = "Publicity_Close";
    // The value sits between "Ads" and "Play": 2 gives "AutoPublicity_Ads_2_Play". Other groups
    // put it before "Ads", as in "Antscar_2_Ads_Play", so one pattern does not fit both.
    static constexpr const char* AutoPublicity_Ads_Play = "AutoPublicity_Ads_{0}_Play";
    static constexpr const char* AutoPublicity_Ads_Impression = "AutoPublicity_Ads_{0}_Impression";
    static constexpr const char* Main_AutoPublicity_icon_Appear = "Main_AutoPublicity_icon_Appear";
    static constexpr const char* Main_Publicity_icon_Appear = "Main_Publicity_icon_Appear";
    static constexpr const char* Main_Coins_Cilck = "Main_{0}_Coins_Cilck";
    static constexpr const char* Main_Cleantheroom_Cilck = "Main_Cleantheroom_Cilck";
    // Takes two values side by side: 1 and 4 give "Main_upgrade_1_4_room_Cilck".
    static constexpr const char* Main_upgrade_room_Cilck = "Main_upgrade_{0}_{1}_room_Cilck";
    static constexpr const char* Antspeedup_popup = "Antspeedup_{0}_popup";
    static constexpr const char* Antspeedup_click = "Antspeedup_{0}_click";
    // A separate event from the click above; both take one value in the same place, so
    // "Antspeedup_5_click" and "Antspeedup_5_clicktoget" can be matched.
    static constexpr const char* Antspeedup_clicktoget = "Antspeedup_{0}_clicktoget";
    // Boost menu: double profits, auto collect, auto clean
    static constexpr const char* Doubleprofits_Cilck = "Doubleprofits_Cilck";
    static constexpr const char* Autocollect_Cilck = "Autocollect_Cilck";
    static constexpr const char* Autoclean_Cilck = "Autoclean_Cilck";
    static constexpr const char* Main_Doubleprofits_icon_Appear = "Main_Doubleprofits_icon_Appear";
    static constexpr const char* Main_Autoclean_icon_Appear = "Main_Autoclean_icon_Appear";
    static constexpr const char* Main_Autocollect_icon_Appear = "Main_Autocollect_icon_Appear";
    // The ad events of this boost write "Double profits" with a space, while its click and
    // free-offer events write "Doubleprofits". A search for one spelling misses the other.
    static constexpr const char* Double_profits_Adstoget = "Double profits_{0}_Adstoget";
    static constexpr const char* Double_profits_Ads_Play = "Double profits_{0}_Ads_Play";
    static constexpr const char* Double_profits_Ads_Impression = "Double profits_{0}_Ads_Impression";
    // Again with a space, unlike "Autocollect_Cilck" above; the auto clean ids follow the same
    // pattern.
    static constexpr const char* Auto_collect_Adstoget = "Auto collect_{0}_Adstoget";
    static constexpr const char* Auto_collect_Ads_Play = "Auto collect_{0}_Ads_Play";
    static constexpr const char* Auto_collect_Ads_Impression = "Auto collect_{0}_Ads_Impression";
    static constexpr const char* Auto_clean_Adstoget = "Auto clean_{0}_Adstoget";
    static constexpr const char* Auto_clean_Ads_Play = "Auto clean_{0}_Ads_Play";
    static constexpr const char* Auto_clean_Ads_Impression = "Auto clean_{0}_Ads_Impression";
    // The free offer has four events, popup, click, close and reward, with the value in the same
    // position in each.
    static constexpr const char* Doubleprofits_Free_Popup = "Doubleprofits_{0}_Free_Popup";
    static constexpr const char* Doubleprofits_Free_Cilck = "Doubleprofits_{0}_Free_Cilck";
    static constexpr const char* Doubleprofits_Free_Close = "Doubleprofits_{0}_Free_Close";
    static constexpr const char* Doubleprofits_Freetoget = "Doubleprofits_{0}_Freetoget";
    // Ant skills
    static constexpr const char* Skill_Click = "Skill_Click";
    static constexpr const char* Skill_Popup = "Skill_Popup";
    static constexpr const char* Skill_Close = "Skill_Close";
    // The only id of this group that takes a value; the other three are sent as they stand.
    static constexpr const char* Skill_Unlock = "Skill_Unlock_{0}";
    // Rooms: digging, building, research, upgrade
    static constexpr const char* Unlock_room_Cilck = "Unlock room_{0}_Cilck_{1}_{2}";
    // One value comes before "Cilck" and two after it: 5, 1 and 2 give "Unlock room_5_Cilck_1_2".
    // This id has a space in it, while the popup and close ids below do not.
    static constexpr const char* Unlockroom_Popup = "Unlockroom_Popup";
    static constexpr const char* Unlockroom_Close = "Unlockroom_Close";
    // The first two values name the event's subject and the third closes the id: 1, 2 and 30 give
    // "Room_1_2_Digtime_30".
    static constexpr const char* Room_Digtime = "Room_{0}_{1}_Digtime_{2}";
    // The text ends in "Finish" although the name is spelled differently.
    static constexpr const char* Unlockroom_Finsh = "Unlockroom_{0}_{1}_Finish";
    static constexpr const char* RoomTime = "RoomTime_{0}";
    // Click, play and impression take the same three values in the same positions, so the steps of
    // one ad can be lined up by their filled parts.
    static constexpr const char* Room_Ads_Click = "Room_{0}_{1}_Ads_Click_{2}";
    static constexpr const char* Room_Ads_Play = "Room_{0}_{1}_Ads_Play_{2}";
    static constexpr const char* Room_Ads_Impression = "Room_{0}_{1}_Ads_Impression_{2}";
    // The first value follows the prefix and the other two come at the end: 10, 1 and 2 give
    // "DiaC_10_RoomSkip_1_2".
    static constexpr const char* DiaC_RoomSkip = "DiaC_{0}_RoomSkip_{1}_{2}";
    static constexpr const char* Develop_Click = "Develop_Click";
    static constexpr const char* Develop_Popup = "Develop_Popup";
    static constexpr const char* Develop_Close = "Develop_Close";
    static constexpr const char* Room_develop = "Room_develop_{0}";
    static constexpr const char* DiaC_DRoom = "DiaC_{0}_DRoom_{1}";
    static constexpr const char* RoomFreeLVUP_Popup = "RoomFreeLVUP_Popup";
    static constexpr const char* RoomFreeLVUP_Cilck = "RoomFreeLVUP_{0}_{1}_Cilck";
    static constexpr const char* RoomFreeLVUP_Ads_Play = "RoomFreeLVUP_{0}_{1}_Ads_Play";
    // Lower-case "impression" here, but "Impression" in the room ads above; a case-sensitive
    // search sees two different words.
    static constexpr const char* RoomFreeLVUP_Ads_impression = "RoomFreeLVUP_{0}_{1}_Ads_impression";
    static constexpr const char* RoomLVUP_ST_Cilck = "RoomLVUP_{0}_{1}_ST_Cilck";
    // The three RoomLVUP ids differ only in the middle part, ST, DChance or DLimit, and take the
    // same two values.
    static constexpr const char* RoomLVUP_DChance_Cilck = "RoomLVUP_{0}_{1}_DChance_Cilck";
    static constexpr const char* RoomLVUP_DLimit_Cilck = "RoomLVUP_{0}_{1}_DLimit_Cilck";
    static constexpr const char* DiaG_Mclick = "DiaG_{0}_Mclick";
    static constexpr const char* StageClear = "StageClear_{0}";
    // Customers
    static constexpr const char* Customer_List_Cilck = "Customer List_Cilck";
    // Written without a space, unlike the click event just above.
    static constexpr const char* CustomerList_Popup = "CustomerList_Popup";
    static constexpr const char* CustomerList_Close = "CustomerList_Close";
    static constexpr const char* Unlock_customers_Popup = "Unlock customers_Popup";
    static constexpr const char* Unlock_customers_OK_Click = "Unlock customers_OK_Click";
    static constexpr const char* Unlock_customers_Popup_Close = "Unlock customers_Popup_Close";
    // The name does not appear in the text: values 3 and 1 are sent as "Cus_3_Click_1".
    static constexpr const char* Dog_Click = "Cus_{0}_Click_{1}";
    static constexpr const char* levelup_click = "B_{0}_Cuslevelup_{1}_click";
    // Three values, the last one after "B": 10, 3 and 1 give "DiaC_10_UCus_3_B_1".
    static constexpr const char* DiaC_UCus = "DiaC_{0}_UCus_{1}_B_{2}";
    static constexpr const char* eagle_click = "eagle_click_{0}";
    // Reward windows: offline earning, upgrade reward, lucky chest
    static constexpr const char* Offline_earning_Popup = "Offline earning_Popup";
    // The "*3" is plain text and not a placeholder, so the id is sent unchanged; the name writes
    // it as "_3_".
    static constexpr const char* Offline_earning_3_Adstoget = "Offline earning*3_Adstoget";
    static constexpr const char* Offline_earning_3_Ads_Play = "Offline earning*3_Ads_Play";
    static constexpr const char* Offline_earning_3_Ads_Impression = "Offline earning*3_Ads_Impression";
    static constexpr const char* Offline_earning_Close = "Offline earning_Close";
    static constexpr const char* Offline_earning_NOTHX_Cilck = "Offline earning_NOTHX_Cilck";
    static constexpr const char* Upgrade_Reward_Popup = "Upgrade Reward_Popup";
    static constexpr const char* Upgrade_Reward_Close = "Upgrade Reward_Close";
    static constexpr const char* Upgrade_Reward_NOTHX_Cilck = "Upgrade Reward_NOTHX_Cilck";
    // Same form as the offline earning ids: a space and a literal "*3", with nothing to fill in.
    static constexpr const char* Upgrade_Reward_3_Adstoget = "Upgrade Reward*3_Adstoget";
    static constexpr const char* Upgrade_Reward_3_Ads_Play = "Upgrade Reward*3_Ads_Play";
    static constexpr const char* Upgrade_Reward_3_Ads_Impression = "Upgrade Reward*3_Ads_Impression";
    static constexpr const char* Luckychest_Popup = "Luckychest_Popup";
    static constexpr const char* Luckychest_Open_Cilck = "Luckychest_Open_Cilck";
    // Ends in "Cilck" after "Ads_Play", unlike the other ad play ids, which end in "Play" or in a
    // value.
    static constexpr const char* Luckychest_Open_Ads_Play_Cilck = "Luckychest_Open_Ads_Play_Cilck";
    static constexpr const char* Luckychest_Ads_Impression = "Luckychest_Ads_Impression";
    static constexpr const char* Luckychest_Open_Adstoget = "Luckychest_Open_{0}_Adstoget";
    static constexpr const char* Luckychest_Coins_Adstoget = "Luckychest_{0}_Coins_Adstoget";
    // Differs from the id above only in the first word, "Lucky" against "Luckychest", so the two
    // are easy to mix up.
    static constexpr const char* Lucky_Coins_Adstoget = "Lucky_{0}_Coins_Adstoget";
    static constexpr const char* Luckychest_Coins_Opentoget = "Luckychest_{0}_Coins_Opentoget";
    static constexpr const char* Luckychest_Close = "Luckychest_Close";
    static constexpr const char* Luckychest_NOTHX_Cilck = "Luckychest_NOTHX_Cilck";
    // Random events
    static constexpr const char* random_Popup = "random_{0}_Popup";
    static constexpr const char* random_Ads_click = "random_{0}_Ads_click";
    static constexpr const char* random_Ads_Play = "random_{0}_Ads_Play";
    // Spelled "mpression", as are the Antscar and Antsufo ids; the AntsFree and shop ids have
    // "impression".
    static constexpr const char* random_Ads_mpression = "random_{0}_Ads_mpression";
    static constexpr const char* random_close = "random_{0}_close";
    // Ants: hiring, merging, special ants, distribution, visiting car and saucer
    static constexpr const char* Hire_Coins_Cilck = "Hire_{0}_Coins_{1}_Cilck";
    // The id above with a third value added: 1, 2 and 3 give "Hire_1_Coins_2_Cilck_3", where the
    // shorter one gives "Hire_1_Coins_2_Cilck".
    static constexpr const char* Hire_N_Coins = "Hire_{0}_Coins_{1}_Cilck_{2}";
    // In the AntsFree ids the value comes last, after the action, and not in the middle.
    static constexpr const char* AntsFree_Ads_Popup = "AntsFree_Ads_Popup_{0}";
    static constexpr const char* AntsFree_Ads_click = "AntsFree_Ads_click_{0}";
    static constexpr const char* AntsFree_Ads_Play = "AntsFree_Ads_Play_{0}";
    static constexpr const char* AntsFree_Ads_impression = "AntsFree_Ads_impression_{0}";
    static constexpr const char* Mergeant_Click = "Mergeant_Click";
    static constexpr const char* Merge_ant = "Merge_ant_{0}";
    static constexpr const char* DiaC_Vunlock = "DiaC_{0}_Vunlock_{1}";
    static constexpr const char* DiaC_BAnt = "DiaC_{0}_BAnt_{1}";
    static constexpr const char* DiaC_Ant = "DiaC_{0}_Ant_{1}";
    static constexpr const char* Distribute_click = "Distribute_click";
    static constexpr const char* Distribute_close = "Distribute_close";
    static constexpr const char* Distribute = "Distribute_{0}";
    // The value stands before the action: 4 gives "Distribute_4_reduce", next to the plain
    // "Distribute_4".
    static constexpr const char* Distribute_reduce = "Distribute_{0}_reduce";
    static constexpr const char* Distribute_increase = "Distribute_{0}_increase";
    // A single placeholder can take a joined text: the offers code fills it with map, branch and
    // effect time, so "1_2_30" gives "Antscar_1_2_30_popup". These ids belong to the super ants.
    static constexpr const char* Antscar_popup = "Antscar_{0}_popup";
    static constexpr const char* Antscar_click = "Antscar_{0}_click";
    static constexpr const char* Antscar_Ads_Play = "Antscar_{0}_Ads_Play";
    static constexpr const char* Antscar_Ads_mpression = "Antscar_{0}_Ads_mpression";
    static constexpr const char* Antscar_Adstoget = "Antscar_{0}_Adstoget";
    // The same five steps for the ant team: popup, click, ad play, ad impression and reward.
    static constexpr const char* Antsufo_popup = "Antsufo_{0}_popup";
    static constexpr const char* Antsufo_click = "Antsufo_{0}_click";
    static constexpr const char* Antsufo_Ads_Play = "Antsufo_{0}_Ads_Play";
    static constexpr const char* Antsufo_Ads_mpression = "Antsufo_{0}_Ads_mpression";
    static constexpr const char* Antsufo_Adstoget = "Antsufo_{0}_Adstoget";
    // Waiter ants and skill books
    static constexpr const char* Waiterant_click = "Waiterant_click";
    static constexpr const char* Waiterant_unlock = "Waiterant_unlock";
    // Starts with the value after "B": 1, 2 and 3 give "B_1_WaiterAnt_2_train_3". The DiaC ids
    // below carry their "B" value at the end.
    static constexpr const char* Waiterant_train = "B_{0}_WaiterAnt_{1}_train_{2}";
    static constexpr const char* DiaC_Waiter = "DiaC_{0}_Waiter_{1}_B_{2}";
    static constexpr const char* DiaC_Books = "DiaC_{0}_Books_{1}_B_{2}";
    static constexpr const char* Skillbook_Get = "Skillbook_Get_{0}";
    // Branches
    static constexpr const char* Branch_click = "Branch_click";
    static constexpr const char* Branch_close = "Branch_close";
    // The 2 is fixed text, as is the 3 below, so these ids serve those two branches only;
    // "BranchSelect_{0}" takes its number from the caller.
    static constexpr const char* Branch_2_unlock = "Branch_2_unlock";
    static constexpr const char* Branch_3_unlock = "Branch_3_unlock";
    static constexpr const char* BranchSelect = "BranchSelect_{0}";
    // Garden
    static constexpr const char* Garden_click = "Garden_click";
    static constexpr const char* Garden_unlock = "Garden_unlock";
    static constexpr const char* Garden_buy = "Garden_buy_{0}";
    static constexpr const char* DiaC_Garden = "DiaC_{0}_Garden_{1}";
    // Backpack and props
    static constexpr const char* Backpack_ItemUse_B = "ItemUse_{0}_{1}_B_{2}";
    static constexpr const char* Backpack_Shop_open = "Shop_open_backpack";
    // Shop, daily diamonds and gift packs
    static constexpr const char* Main_libao_Click = "Main_libao_Click";
    static constexpr const char* Main_libao_Close = "Main_libao_Close";
    static constexpr const char* Shop_Open = "Shop_Open_(Type)";
    static constexpr const char* Shop_Ads_Popup = "Shop_Ads_Popup";
    static constexpr const char* Shop_Ads_Cilck = "Shop_Ads_Cilck";
    static constexpr const char* Shop_Ads_Play = "Shop_Ads_Play";
    static constexpr const char* Shop_Ads_impression = "Shop_Ads_impression";
    static constexpr const char* Shop_Ads_Dia_Adstoget = "Shop_Ads_Dia_Adstoget";
    static constexpr const char* Shop_Dia_freetoget = "Shop_Dia_freetoget";
    // The click and finish ids take the same two values but start differently, "Dia" and "DiaC".
    static constexpr const char* Dia_coins_click = "Dia_{0}_coins_{1}_click";
    static constexpr const char* DiaC_coins_finish = "DiaC_{0}_coins_{1}_finish";
    static constexpr const char* libao_099_popup = "libao_099_popup";
    static constexpr const char* libao_299_popup = "libao_299_popup";
    // The digits in these ids are fixed text. 099, 199, 299 and 499 each have a click, a finish
    // and a buff event, while popup events exist for 099 and 299 only.
    static constexpr const char* Buy_libao099_click = "Buy_libao099_click";
    static constexpr const char* Buy_libao099_finish = "Buy_libao099_finish";
    static constexpr const char* Get_libao099_buff = "Get_libao099_buff";
    static constexpr const char* Buy_libao199_click = "Buy_libao199_click";
    static constexpr const char* Buy_libao199_finish = "Buy_libao199_finish";
    static constexpr const char* Get_libao199_buff = "Get_libao199_buff";
    static constexpr const char* Buy_libao299_click = "Buy_libao299_click";
    static constexpr const char* Buy_libao299_finish = "Buy_libao299_finish";
    static constexpr const char* Get_libao299_buff = "Get_libao299_buff";
    static constexpr const char* Buy_libao499_click = "Buy_libao499_click";
    static constexpr const char* Buy_libao499_finish = "Buy_libao499_finish";
    static constexpr const char* Get_libao499_buff = "Get_libao499_buff";
    static constexpr const char* Buy_dia_click = "Buy_dia _{0}_click";
    static constexpr const char* Buy_dia_finish = "Buy_dia_{0}_finish";
    static constexpr const char* Buy_libao_click = "Buy_libao_({0}_click";
    static constexpr const char* Buy_libao_finish = "Buy_libao_{0}_finish";
    // Takes the pack as a value, where the ids above have it written in.
    static constexpr const char* Get_libao_buff = "Get_libao_{0}_buff";
    static constexpr const char* Buy_libao_Cilck = "Buy_libao_{0}_Cilck";
    // Differs from Buy_libao_finish only in the capital F, in the name as well as in the text.
    // Both compile, so a slip sends a different event without an error.
    static constexpr const char* Buy_libao_Finish = "Buy_libao_{0}_Finish";
    // Not-enough-resources window
    static constexpr const char* nomoney_ok_click = "nomoney_ok_click";
    // The money and diamond versions of this window have the same two buttons, each with its own
    // fixed id.
    static constexpr const char* nomoney_NOTHX_click = "nomoney_NOTHX_click";
    static constexpr const char* nodiamonds_ok_click = "nodiamonds_ok_click";
    static constexpr const char* nodiamonds_NOTHX_click = "nodiamonds_NOTHX_click";
};
