/*
 * Gives each in-process message a compile-time integer that travels in Message::what and is
 * matched against BindToMessage::Value during dispatch. Sender and receiver meet only through that
 * number: an id that no handler is tagged with passes through the receivers without an error. The
 * two lookups at the end read a table in the source file that has to be extended together with
 * this list.
 */
#pragma once
// The in-process message ids of the bus. Negative, so they never meet the positive
// server action ids that replies are posted under.
#include <span>
#include <string_view>

// Values must be unique. If two constants shared a number, the handlers of both would run for
// either message, and Name would report only the first. The values fall strictly from the first
// constant to the last, so a duplicate is easy to spot; keep that order when adding one. The
// constants are plain ints, so they can be used as case labels and passed directly to
// MessageFactory.
class GameMessageDefine {
public:
    // The ids come in four separate blocks: -251 to -252, -501 to -594, -1001 to -1028 and -3001
    // to -3006. Code that needs all of them should walk All() rather than count through a range,
    // because the blocks have gaps.
    static constexpr int Add_Pop_View_To_Show_Msg = -251;
    static constexpr int Close_Pop_View_Msg = -252;
    static constexpr int Ant_First_Arrived_Target = -501;
    static constexpr int Update_Ant_Dig_Pos = -502;
    static constexpr int Start_Build_House = -503;
    static constexpr int End_Build_House = -504;
    static constexpr int End_Change_House = -505;
    static constexpr int House_Status_Change = -506;
    static constexpr int Update_Build_House_Time = -507;
    static constexpr int Request_One_New_Stone = -508;
    static constexpr int One_Animal_Leave_Map = -509;
    static constexpr int Appera_Random_Animal = -510;
    static constexpr int Unlock_One_Animal = -511;
    static constexpr int Animal_Rent_Over_Drop_Gold = -512;
    static constexpr int One_Animal_Rent_Start_House = -513;
    // House_2 comes before House_1 here, so the number at the end of the name does not follow the
    // order of the values.
    static constexpr int Dig_End_Road_Of_House_2 = -514;
    static constexpr int Dig_Road_Fouth_Stone_Of_House_1 = -515;
    static constexpr int Dig_End_House = -516;
    static constexpr int Appera_Special_Type_Ant_N = -517;
    // No constant has the value -518; Name(-518) gives an empty view.
    static constexpr int Unlock_One_Waiter_Ant = -519;
    static constexpr int Dinging_Stone_Add_Book_Of_Branch = -520;
    static constexpr int Unlock_Branch_Snackstand = -521;
    static constexpr int Unlock_One_Waiter_Dimond = -522;
    static constexpr int Unlock_One_House = -550;
    // -551 is not assigned either; the value goes from -550 straight to -552.
    static constexpr int Upgrade_One_House_Success = -552;
    static constexpr int Change_One_House = -553;
    static constexpr int Add_One_Ant = -554;
    // Close comes before open for this pair, the reverse of the Open_Build_Select_View_Msg and
    // Close_Build_Select_View_Msg pair below. Do not derive one id of a pair from the other by
    // adding or subtracting one.
    static constexpr int Recruit_View_Close = -555;
    static constexpr int Recruit_View_Open = -556;
    // The matching close id is -559, two steps away, with an unrelated id between them.
    static constexpr int Open_House_Upgrade_View = -557;
    static constexpr int Unlock_One_Ant_Skill = -558;
    static constexpr int Close_House_Upgrade_View = -559;
    static constexpr int Message_View_Close = -560;
    static constexpr int Close_Skill_View = -561;
    static constexpr int Map_View_Close = -562;
    static constexpr int Open_One_Baoxiang = -563;
    static constexpr int Clear_Once_House_Dust = -564;
    static constexpr int Collect_Once_House_Rent_Gold = -565;
    static constexpr int Collect_House_Rent_Gold_Num = -566;
    static constexpr int House_Spawner_Once_Dust = -567;
    static constexpr int Close_Customer_View_Msg = -568;
    static constexpr int Skip_Build_House_Time = -569;
    static constexpr int Clear_Once_Dust_Of_MaxDust = -570;
    static constexpr int Close_Random_Event_View_Msg = -571;
    static constexpr int Open_Build_Select_View_Msg = -572;
    static constexpr int Close_Build_Select_View_Msg = -573;
    static constexpr int House_Research_Msg = -574;
    static constexpr int Add_Onec_Dust_Of_MaxDust = -575;
    static constexpr int Unlock_Map_Branch_Msg = -576;
    static constexpr int Unlock_Map_Branch_Success_Msg = -577;
    static constexpr int Swtich_Map_Branch_Success_Msg = -578;
    static constexpr int Active_Ant_Add_Speed_Msg = -579;
    static constexpr int Ant_Add_Speed_Buf_Over_Msg = -580;
    static constexpr int Map_Ant_Num_Allocation_Complete_Msg = -581;
    static constexpr int Normal_Publicity_Complete_Once_Msg = -582;
    static constexpr int Merge_Ant_Over_Msg = -583;
    static constexpr int Merge_One_High_Level_Ant = -584;
    static constexpr int Upgrade_Once_Waiter_Ant = -585;
    static constexpr int Upgrade_Once_Branch_Animal = -586;
    static constexpr int Check_Check_Gift_Button = -587;
    static constexpr int Garden_Buy_New_Item = -588;
    static constexpr int Open_Garden_Scene = -589;
    static constexpr int Close_Garden_Scene = -590;
    static constexpr int Open_Garden_Item_Buy_View = -591;
    static constexpr int Unlock_Merge_Ant_Msg = -592;
    static constexpr int Show_High_Ant_Msg = -593;
    // Last id of the block that starts at -501; the next constant jumps to -1001.
    static constexpr int Backpack_Use_Prop_Sucess = -594;
    static constexpr int UpdateUserPublicityInfoMsg = -1001;
    static constexpr int UpdateUserInformationInfoMsg = -1002;
    static constexpr int Open_Game_Guide_Msg = -1003;
    static constexpr int Guide_Message_Show_Over_Msg = -1004;
    static constexpr int Guide_Message_Skip_Guide_Msg = -1005;
    static constexpr int LoadingValueMsg = -1006;
    // This trio runs start, end, cool, so the id right after the start is the end message.
    static constexpr int AutoPublicityStartMsg = -1007;
    static constexpr int AutoPublicityEndMsg = -1008;
    static constexpr int AutoPublicityCoolMsg = -1009;
    // This trio and the next two run start, plain, end: -1010, -1011, -1012 here. The end message
    // is two below the start, unlike the AutoPublicity trio, so an offset that works for one group
    // is wrong for the other.
    static constexpr int DoubleProfitsTimeStartMsg = -1010;
    static constexpr int DoubleProfitsTimeMsg = -1011;
    static constexpr int DoubleProfitsTimeEndMsg = -1012;
    static constexpr int AutoCleanTimeStartMsg = -1013;
    static constexpr int AutoCleanTimeMsg = -1014;
    static constexpr int AutoCleanTimeEndMsg = -1015;
    static constexpr int AutoCollectTimeStartMsg = -1016;
    static constexpr int AutoCollectTimeMsg = -1017;
    static constexpr int AutoCollectTimeEndMsg = -1018;
    static constexpr int MainViewButtonShowMsg = -1019;
    static constexpr int RightMenuViewSpeedShowMsg = -1020;
    static constexpr int RightMenuViewSuperShowMsg = -1021;
    static constexpr int Change_Game_Res_View_Layer_Msg = -1022;
    static constexpr int Reset_Game_Res_View_Layer_Msg = -1023;
    static constexpr int Close_Map_Branch_View_Msg = -1024;
    // -1025 is not assigned; the value goes from -1024 to -1026.
    static constexpr int Right_Menu_View_Super_Close_Msg = -1026;
    static constexpr int Main_Menu_Change_Msg = -1027;
    static constexpr int Unlock_Main_Menu_Msg = -1028;
    // Start of the last block, far below -1028, which leaves room for the previous block to grow
    // without meeting it.
    static constexpr int Update_User_Res_Gold = -3001;
    static constexpr int Update_User_Res_Medal = -3002;
    static constexpr int Update_User_Res_Gold_By_Box = -3003;
    static constexpr int Update_User_All_Ant_Data_Msg = -3004;
    static constexpr int Update_User_Res_Diamond = -3005;
    static constexpr int Update_User_All_Shop_Info_Msg = -3006;

    // The constant's name, for logs; empty for an id that is not defined here.
    static std::string_view Name(int id);
    // Every id, in the order declared.
    static std::span<const int> All();
};
