/*
 * Turns message ids into their names and lists the ids, both from one compile-time table. Name
 * searches the table directly, while All hands out a plain int array derived from it, so the two
 * cannot disagree about which ids exist. The data is constant and needs no setup call before use.
 * A new constant in the header needs a row here as well; without one it still works as a message
 * id, but Name returns an empty view for it and All leaves it out.
 */
#include "core/bus/GameMessageDefine.h"

#include <iterator>

namespace {

// The view points at a string literal, so it stays valid for the whole run.
struct Entry {
    int id;
    std::string_view name;
};

// Builds the id and the text from the same identifier, so a row cannot pair an id with another
// constant's name. For example, TW_MSG(Add_One_Ant) becomes {GameMessageDefine::Add_One_Ant,
// "Add_One_Ant"}, that is -554 with its name. Renaming a constant therefore breaks the build until
// its row is changed too, and it changes the logged text.
#define TW_MSG(n) {GameMessageDefine::n, #n}
// Rows follow the header's declaration order, which All promises to its callers; put a new row at
// the matching place.
constexpr Entry kEntries[] = {
    TW_MSG(Add_Pop_View_To_Show_Msg),
    TW_MSG(Close_Pop_View_Msg),
    TW_MSG(Ant_First_Arrived_Target),
    TW_MSG(Update_Ant_Dig_Pos),
    TW_MSG(Start_Build_House),
    TW_MSG(End_Build_House),
    TW_MSG(End_Change_House),
    TW_MSG(House_Status_Change),
    TW_MSG(Update_Build_House_Time),
    TW_MSG(Request_One_New_Stone),
    TW_MSG(One_Animal_Leave_Map),
    TW_MSG(Appera_Random_Animal),
    TW_MSG(Unlock_One_Animal),
    TW_MSG(Animal_Rent_Over_Drop_Gold),
    TW_MSG(One_Animal_Rent_Start_House),
    TW_MSG(Dig_End_Road_Of_House_2),
    TW_MSG(Dig_Road_Fouth_Stone_Of_House_1),
    TW_MSG(Dig_End_House),
    TW_MSG(Appera_Special_Type_Ant_N),
    TW_MSG(Unlock_One_Waiter_Ant),
    TW_MSG(Dinging_Stone_Add_Book_Of_Branch),
    TW_MSG(Unlock_Branch_Snackstand),
    TW_MSG(Unlock_One_Waiter_Dimond),
    TW_MSG(Unlock_One_House),
    TW_MSG(Upgrade_One_House_Success),
    TW_MSG(Change_One_House),
    TW_MSG(Add_One_Ant),
    TW_MSG(Recruit_View_Close),
    TW_MSG(Recruit_View_Open),
    TW_MSG(Open_House_Upgrade_View),
    TW_MSG(Unlock_One_Ant_Skill),
    TW_MSG(Close_House_Upgrade_View),
    TW_MSG(Message_View_Close),
    TW_MSG(Close_Skill_View),
    TW_MSG(Map_View_Close),
    TW_MSG(Open_One_Baoxiang),
    TW_MSG(Clear_Once_House_Dust),
    TW_MSG(Collect_Once_House_Rent_Gold),
    TW_MSG(Collect_House_Rent_Gold_Num),
    TW_MSG(House_Spawner_Once_Dust),
    TW_MSG(Close_Customer_View_Msg),
    TW_MSG(Skip_Build_House_Time),
    TW_MSG(Clear_Once_Dust_Of_MaxDust),
    TW_MSG(Close_Random_Event_View_Msg),
    TW_MSG(Open_Build_Select_View_Msg),
    TW_MSG(Close_Build_Select_View_Msg),
    TW_MSG(House_Research_Msg),
    TW_MSG(Add_Onec_Dust_Of_MaxDust),
    TW_MSG(Unlock_Map_Branch_Msg),
    TW_MSG(Unlock_Map_Branch_Success_Msg),
    TW_MSG(Swtich_Map_Branch_Success_Msg),
    TW_MSG(Active_Ant_Add_Speed_Msg),
    TW_MSG(Ant_Add_Speed_Buf_Over_Msg),
    TW_MSG(Map_Ant_Num_Allocation_Complete_Msg),
    TW_MSG(Normal_Publicity_Complete_Once_Msg),
    TW_MSG(Merge_Ant_Over_Msg),
    TW_MSG(Merge_One_High_Level_Ant),
    TW_MSG(Upgrade_Once_Waiter_Ant),
    TW_MSG(Upgrade_Once_Branch_Animal),
    TW_MSG(Check_Check_Gift_Button),
    TW_MSG(Garden_Buy_New_Item),
    TW_MSG(Open_Garden_Scene),
    TW_MSG(Close_Garden_Scene),
    TW_MSG(Open_Garden_Item_Buy_View),
    TW_MSG(Unlock_Merge_Ant_Msg),
    TW_MSG(Show_High_Ant_Msg),
    TW_MSG(Backpack_Use_Prop_Sucess),
    TW_MSG(UpdateUserPublicityInfoMsg),
    TW_MSG(UpdateUserInformationInfoMsg),
    TW_MSG(Open_Game_Guide_Msg),
    TW_MSG(Guide_Message_Show_Over_Msg),
    TW_MSG(Guide_Message_Skip_Guide_Msg),
    TW_MSG(LoadingValueMsg),
    TW_MSG(AutoPublicityStartMsg),
    TW_MSG(AutoPublicityEndMsg),
    TW_MSG(AutoPublicityCoolMsg),
    TW_MSG(DoubleProfitsTimeStartMsg),
    TW_MSG(DoubleProfitsTimeMsg),
    TW_MSG(DoubleProfitsTimeEndMsg),
    TW_MSG(AutoCleanTimeStartMsg),
    TW_MSG(AutoCleanTimeMsg),
    TW_MSG(AutoCleanTimeEndMsg),
    TW_MSG(AutoCollectTimeStartMsg),
    TW_MSG(AutoCollectTimeMsg),
    TW_MSG(AutoCollectTimeEndMsg),
    TW_MSG(MainViewButtonShowMsg),
    TW_MSG(RightMenuViewSpeedShowMsg),
    TW_MSG(RightMenuViewSuperShowMsg),
    TW_MSG(Change_Game_Res_View_Layer_Msg),
    TW_MSG(Reset_Game_Res_View_Layer_Msg),
    TW_MSG(Close_Map_Branch_View_Msg),
    TW_MSG(Right_Menu_View_Super_Close_Msg),
    TW_MSG(Main_Menu_Change_Msg),
    TW_MSG(Unlock_Main_Menu_Msg),
    TW_MSG(Update_User_Res_Gold),
    TW_MSG(Update_User_Res_Medal),
    TW_MSG(Update_User_Res_Gold_By_Box),
    TW_MSG(Update_User_All_Ant_Data_Msg),
    TW_MSG(Update_User_Res_Diamond),
    TW_MSG(Update_User_All_Shop_Info_Msg),
};
#undef TW_MSG

// Taken from the table, so adding a row also resizes the id array.
constexpr int kCount = static_cast<int>(std::size(kEntries));

// A span of int needs the ids side by side, but in the table each one sits next to a string view.
// This copies them out in table order: values[0] is -251, values[1] is -252, values[2] is -501.
struct Ids {
    int values[kCount];
    constexpr Ids() : values{} {
        for (int i = 0; i < kCount; ++i) values[i] = kEntries[i].id;
    }
};
constexpr Ids kIds;

} // namespace

std::string_view GameMessageDefine::Name(int id) {
    // A linear scan from the top. If two rows shared an id, the earlier name would be returned for
    // both.
    for (const auto& e : kEntries)
        if (e.id == id) return e.name;
    // Reached for positive server action ids and for unassigned numbers such as -518. The view is
    // empty and its data pointer is null, so test empty() before handing data() to a C function.
    return {};
}

// The span refers to static storage, so callers may keep it without copying.
std::span<const int> GameMessageDefine::All() { return kIds.values; }
