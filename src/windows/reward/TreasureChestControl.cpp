/*
 * Runs a chest showing from the board payload to the close. Enabling opens the chest in its rules
 * object, which says whether gold is due at once, and sets the view's ad or plain face. OK then
 * either acknowledges a free chest or asks for an ad, whose result returns through OnAdResult. The
 * ways out close the chest and the view, while the queue message is sent from the disable handler
 * alone.
 */
#include "windows/reward/TreasureChestControl.h"

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "engine/base/Debug.h"
#include "services/ads/AdManager.h"
#include "uikit/popup/WindowManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "windows/reward/RewardClaim.h"

void TreasureChestControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("OK", [this] { OKClickAction(); });
    GetInterface()->ButtonAddAction("Cancel", [this] { CancelClickAction(); });
}

void TreasureChestControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetText("Title", WindowTools::Text(LanguageDefine::TreasurChestTitle));
    GetInterface()->SetText("Ad", WindowTools::Text(LanguageDefine::TreasurChestOpen));
    GetInterface()->SetText("NotAd", WindowTools::Text(LanguageDefine::TreasurChestOpen));
    GetInterface()->SetText("Cancel", WindowTools::Text(LanguageDefine::TreasurChestThank));
}

void TreasureChestControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // 1.
    std::optional<NQ::Core::Num::IdleNum> price;
    std::optional<bool> ad;
    if (auto payload = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::Treasure_REWADR_INFO)) {
        if (auto it = payload->find("Price"); it != payload->end()) price = RewardClaim::PriceOf(it->second);
        ad = PlayerprefsMg::Entry<bool>(*payload, "Ad");
    }
    // A missing Ad flag is as bad as a missing price, since without it the chest could be paid at
    // the wrong moment.
    if (!price || !ad) {
        TesselEngine::Debug::LogError("没有宝箱奖励信息");
        chest.Close();
        WindowTools::CloseView(GetInterface()->GetView());
        return;
    }
    // 2 - 5.
    const auto now = chest.Open(*price, *ad);
    CommonTool::NormalGameRecord("Luckychest_Popup");
    GetInterface()->SetAd(*ad);
    // Holds a value only for a free chest. Its gold is credited here, so the OK press must not add
    // it again.
    if (now) ResSpend::AddGold(*now);
    // 6, 7.
    GetInterface()->SetNum(*price);
    WindowTools::PlayLihua();
}

void TreasureChestControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    chest.Close();
    // However the window went, the queue moves on.
    WindowManager::PostClose(GetInterface()->GetView());
}

// Starts the coin flight from the chest's place on screen; it credits nothing itself, so callers
// have to do that separately.
void TreasureChestControl::PostBoxFlight() {
    ResSpend::Post(
        MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold_By_Box, std::any(GetInterface()->EffectPos())));
}

void TreasureChestControl::OKClickAction() {
    // Both tests make a repeated press harmless: the first press closes the chest and the view.
    if (!chest.IsOpen() || !WindowTools::IsOpen(GetInterface()->GetView())) return;
    if (!chest.IsAd()) {
        CommonTool::NormalGameRecord("Luckychest_Open_Cilck");
        PostBoxFlight();
        chest.Close();
        WindowTools::CloseView(GetInterface()->GetView());
        // The price can still be read after Close, which clears only the open flag.
        CommonTool::NormalGameRecord("Luckychest_{0}_Coins_Opentoget", chest.Price().ToString());
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The callback may outlive this control or this showing; the weak pointer guards the first
    // case, the serial the second.
    std::weak_ptr<int> alive = m_alive;
    const int serial = chest.Serial();
    ads->ShowAd(AdPlayType::Reward, [this, alive, serial](AdResultType r) {
        if (!alive.expired()) OnAdResult(serial, r);
    });
}

void TreasureChestControl::OnAdResult(int serial, AdResultType r) {
    if (r == AdResultType::Play) {
        if (serial == chest.Serial()) CommonTool::NormalGameRecord("Luckychest_Open_Ads_Play_Cilck");
        return;
    }
    if (r != AdResultType::Reward) return;
    // Empty for a repeated result, an older showing or a chest closed in the meantime, so the gold
    // below is added once per showing.
    const auto gold = chest.TakeAfterAd(serial);
    if (!gold) return;
    ResSpend::AddGold(*gold);
    CommonTool::NormalGameRecord("Lucky_{0}_Coins_Adstoget", gold->ToString());
    PostBoxFlight();
    chest.Close();
    WindowTools::CloseView(GetInterface()->GetView());
    CommonTool::NormalGameRecord("Luckychest_Ads_Impression");
    CommonTool::NormalGameRecord("Luckychest_{0}_Coins_Adstoget", gold->ToString());
}

// Declines the chest without paying. ExitClickAction does the same and differs only in the event
// it records.
void TreasureChestControl::CancelClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    CommonTool::NormalGameRecord("Luckychest_Close");
    chest.Close();
    WindowTools::CloseView(GetInterface()->GetView());
}

void TreasureChestControl::ExitClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    CommonTool::NormalGameRecord("Luckychest_NOTHX_Cilck");
    chest.Close();
    WindowTools::CloseView(GetInterface()->GetView());
}
