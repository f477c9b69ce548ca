/*
 * Supplies the constant table of board key, multiplier, texts and record names that the
 * constructor hands to the base control.
 */
#include "windows/reward/OutLineRewardControl.h"

#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"

const RewardWindowSpec& OutLineRewardControl::Spec() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the entries are positional and must keep this order.
    static const RewardWindowSpec spec{PlayerprefsStr::OUT_LINE_REWADR_INFO,
                                       kMultiplier,
                                       LanguageDefine::OutLineTitle, LanguageDefine::OutLineClaim, LanguageDefine::OutLineThank,
                                       "没有离线奖励信息",
                                       "Offline earning_Popup",
                                       "Offline earning*3_Adstoget",
                                       "Offline earning*3_Ads_Play",
                                       "Offline earning*3_Ads_Impression",
                                       "Offline earning_NOTHX_Cilck",
                                       "Offline earning_Close"};
    return spec;
}
