/*
 * Fills in the data that turns the shared reward control into the upgrade reward window.
 */
#include "windows/reward/UpgradeRewardControl.h"

#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"

// Built on the first call and then reused. The values are positional and must follow the field
// order of RewardWindowSpec; two swapped strings would still compile.
const RewardWindowSpec& UpgradeRewardControl::Spec() {
    static const RewardWindowSpec spec{PlayerprefsStr::UPGRADE_REWADR_INFO,
                                       kMultiplier,
                                       LanguageDefine::UpgradeRewardTitle, LanguageDefine::UpgradeRewardClaim, LanguageDefine::UpgradeRewardThank,
                                       "没有升级奖励信息",
                                       "Upgrade Reward_Popup",
                                       "Upgrade Reward*3_Adstoget",
                                       "Upgrade Reward*3_Ads_Play",
                                       "Upgrade Reward*3_Ads_Impression",
                                       "Upgrade Reward_NOTHX_Cilck",
                                       "Upgrade Reward_Close"};
    return spec;
}
