/*
 * Sells one locked waiter for diamonds. Enabling the window reads the stored offer, finds its
 * table row and fixes a price that depends on the player's medals; these stay in members for the
 * display and the purchase. Buying checks the lock and the diamonds, charges, unlocks and saves,
 * then queues the announcement and closes the window. The order matters: nothing is unlocked
 * before the charge has succeeded.
 */
#include "windows/ants/PayWaiterControll.h"

#include <any>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserResInfo.h"
#include "data/records/WaiterAntInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserResData.h"
#include "data/tables/AntData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/popup/PopViewInfo.h"
#include "windows/ants/WaiterUnlockOffer.h"
#include "world/common/PopRequest.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;

void PayWaiterControll::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClick(); });
    GetInterface()->ButtonAddAction("Buy", [this] { BuyForDimond(); });
}

void PayWaiterControll::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // Both are cleared first so that a missing or incomplete offer cannot leave the waiter of an
    // earlier opening on sale. An empty antWaiter is also what makes BuyForDimond and
    // LanguageChange do nothing.
    antWaiter.reset();
    AntInfos.reset();
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::UNLOCK_WAITER_DIMOND)) {
        auto map = PlayerprefsMg::Entry<int>(*info, "MapId");
        auto branch = PlayerprefsMg::Entry<int>(*info, "BranchId");
        auto type = PlayerprefsMg::Entry<WaiterAntType>(*info, "WaiterAntType");
        // The three values together identify the table row, so an offer lacking one of them counts
        // as no offer.
        if (map && branch && type) {
            mapID = *map;
            branchID = *branch;
            waiterType = *type;
            if (const AntWaiterEntity* row =
                    ModelDataRoot::Instance().GetData<AntData>().GetAntWaiterEntity(mapID, branchID, waiterType))
                antWaiter = *row;
        }
    }
    UserDataRoot& root = UserDataRoot::Instance();
    m_UserResInfo = root.GetData<UserResData>().GetInfo(-1);
    if (!antWaiter) {
        // Nothing to offer: the window does not stay.
        TesselEngine::Debug::LogError("PayWaiterView: no waiter to offer");
        WindowTools::CloseView(GetInterface()->GetView());
        return;
    }
    AntInfos = root.GetData<UserAllAntData>().GetInfo(mapID);
    // Without a resource record the price is worked out for 0 medals. It is not recalculated while
    // the window is open, so the amount charged is the amount shown.
    curWaiterPay = WaiterUnlockOffer::Price(m_UserResInfo ? m_UserResInfo->MedalNum : 0, *antWaiter);
    GetInterface()->SetUIInfo(*antWaiter, curWaiterPay);
}

void PayWaiterControll::LanguageChange(TesselEngine::SystemLanguage) {
    // The kept row and price are shown again, so a language change never alters the offer.
    if (antWaiter) GetInterface()->SetUIInfo(*antWaiter, curWaiterPay);
}

void PayWaiterControll::ExitClick() {
    WindowTools::CloseView(GetInterface()->GetView());
}

// Each early return comes before the waiter is changed. A vanished offer closes the window, while
// too few diamonds leave it open.
void PayWaiterControll::BuyForDimond() {
    if (!antWaiter || !WindowTools::IsOpen(GetInterface()->GetView())) return;
    // The waiter must still be locked before anything is charged: one unlocked by medals while
    // the window was open, or one the branch has no record of, is not sold (nor announced twice).
    WaiterAntInfo* waiter =
        WaiterUnlockOffer::LockedRecord(AntInfos ? AntInfos->GetAntInfoByBanchId(branchID) : nullptr, waiterType);
    if (!waiter) {
        TesselEngine::Debug::LogWarning("PayWaiterView: the waiter is no longer locked; nothing is charged");
        WindowTools::CloseView(GetInterface()->GetView());
        return;
    }
    // 1.
    if (!m_UserResInfo || m_UserResInfo->Diamond < curWaiterPay) {
        // Having exactly the price is enough: at a price of 50, 50 diamonds go on to the charge
        // and 49 end here.
        WindowTools::Toast(LanguageDefine::MainNoDiamond);
        return;
    }
    // 2.
    if (!ResSpend::SpendDiamond(curWaiterPay)) return;
    // 3.
    waiter->IsUnLock = true;
    // Both flags are set before UpdateInfo, so the record handed over already holds the unlock.
    waiter->IsNewUnLock = true;
    UserDataRoot::Instance().GetData<UserAllAntData>().UpdateInfo(AntInfos, mapID);
    // 4. A bought waiter's announcement waits for its turn rather than being dropped.
    PopRequest::PostOwed(std::make_shared<PopViewInfo>(PopViewPriority::PVP_UnlockNewWaiterAntView,
                                                       WindowTools::kMainScenePath, "UnlockWaiterAntView",
                                                       PlayerprefsStr::UNLOCK_WAITER_ANT_INFO,
                                                       PlayerprefsDic{{"UnlockMapId", mapID},
                                                                      {"UnlockBranchId", waiter->CurBranchId},
                                                                      {"UnlockWaiterAntType", waiter->WaiterAntType},
                                                                      {"UnlockResType", GameResType::Diamond}}));
    // 5.
    CommonTool::NormalGameRecord("DiaC_{0}_Waiter_{1}_B_{2}", curWaiterPay, static_cast<int>(waiterType), branchID);
    // 6.
    WindowTools::CloseView(GetInterface()->GetView());
    // 7.
    ResSpend::Post(
        MessageFactory::CreateMessage(GameMessageDefine::Main_Menu_Change_Msg, std::any(MainMenuViewTipType::Main)));
}
