#pragma once
// Pop-up priorities: lower opens first. The value is also the identity of a request in the
// pop-up queue's pending set; senders may pass a value computed from a member.
enum class PopViewPriority : int {
    PVP_OfflineRewardView = 1,
    PVP_ShopView = 5,
    PVP_StageGiftA = 10,
    PVP_StageGiftB = 11,
    PVP_StageGiftC = 12,
    PVP_StageGiftD = 13,
    PVP_UpgradeRewardView = 20,
    PVP_UnlockAnimalView = 30,
    PVP_UnlockSkillView = 40,
    PVP_UnlockNewHouseView = 50,
    PVP_RandomEventViewView = 60,
    PVP_UnlockNewWaiterAntView = 70,
    PVP_CanDigNextHouseTipView = 75,
    PVP_PayBlackAntView = 78,
    PVP_UnlcokNewSnackView = 80,
    PVP_BaoxiangRewardView = 90,
};
