/*
 * Takes the board's offer from the stored player data each time the window is enabled, finds its
 * place in the pending list and shows it with a price handler tied to that offer's id. Paging
 * moves the index along the same list and shows the offer found there. A press on the price reads
 * the list again, grants the pack, removes and stores, then announces the change and closes.
 */
#include "windows/shop/StageGiftControl.h"

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/stores/UserShopData.h"
#include "data/tables/ShopBaseInfos.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/popup/WindowManager.h"
#include "windows/props/CloseLater.h"
#include "windows/props/GetPropRules.h"
#include "windows/shop/StageGiftRules.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "world/prop/PropManager.h"

using namespace Nq::Game::Data;

// These three handlers are bound once; the price handler is bound anew by Show for every offer
// displayed.
void StageGiftControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("Left", [this] { LeftClickAction(); });
    GetInterface()->ButtonAddAction("Right", [this] { RightClickAction(); });
}

void StageGiftControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetTexts();
}

void StageGiftControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    UpdatePanel();
}

void StageGiftControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // However the window went (its button, the grant, the end of the countdown), the queue moves on.
    WindowManager::PostClose(GetInterface()->GetView());
}

// An entry that is absent keeps the value held before, which is 1 for both until something is
// read.
void StageGiftControl::Init() {
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        mapId = PlayerprefsMg::Entry<int>(*info, "MapId").value_or(mapId);
        branchId = PlayerprefsMg::Entry<int>(*info, "BranchId").value_or(branchId);
    }
}

// Runs on each enable, and the old offer is dropped before reading so that a missing entry cannot
// bring back the one from last time. If the board's offer is not in the list, index becomes -1:
// the offer is still shown, left finds nothing and right starts from the first entry.
void StageGiftControl::UpdatePanel() {
    // 1.
    Init();
    // 2.
    userStageGiftInfo.reset();
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::STAGE_GIFT_VIEW_INFO))
        if (auto offer = PlayerprefsMg::Entry<std::shared_ptr<UserStageGiftInfo>>(*info, "UserStageGiftInfo"))
            userStageGiftInfo = *offer;
    // Leaving here on a first opening means userAllShopInfo is still null, which is why the paging
    // actions check it.
    if (!userStageGiftInfo) {
        TesselEngine::Debug::LogWarning("阶段礼包界面没有礼包信息");
        CloseLater::Start(GetInterface()->GetViewComponent());
        return;
    }
    // 3.
    userAllShopInfo = UserDataRoot::Instance().GetData<UserShopData>().GetInfo(-1);
    // 4.
    index = StageGiftRules::IndexOf(userAllShopInfo->UserStageGiftInfoList,
                                    userStageGiftInfo->Guid.IsNull() ? std::string() : userStageGiftInfo->Guid.str());
    // 5.
    Show(*userStageGiftInfo);
}

void StageGiftControl::Show(const UserStageGiftInfo& offer) {
    const std::string guid = offer.Guid.IsNull() ? std::string() : offer.Guid.str();
    // The id is copied into the handler, so a press names the offer that was on display when the
    // handler was made, wherever index has moved since.
    GetInterface()->SetPropBaseInfo(offer, [this, guid](const GiftBagBaseInfo* row) { PriceClickAction(row, guid); });
}

void StageGiftControl::Close() {
    WindowTools::CloseView(GetInterface()->GetView());
}

void StageGiftControl::ExitClickAction() {
    // A further press after the window has stopped being open does nothing.
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    Close();
}

void StageGiftControl::LeftClickAction() {
    if (!userAllShopInfo) return;
    const int to = StageGiftRules::StepLeft(userAllShopInfo->UserStageGiftInfoList, index);
    // With no stage offer on that side, both the index and the display stay as they are.
    if (to < 0) return;
    index = to;
    // The index came from this same list and StepLeft stops only at non-null entries, so both the
    // access and the dereference hold.
    Show(*userAllShopInfo->UserStageGiftInfoList[static_cast<size_t>(index)]);
}

void StageGiftControl::RightClickAction() {
    if (!userAllShopInfo) return;
    const int to = StageGiftRules::StepRight(userAllShopInfo->UserStageGiftInfoList, index);
    if (to < 0) return;
    index = to;
    Show(*userAllShopInfo->UserStageGiftInfoList[static_cast<size_t>(index)]);
}

// The click is recorded before the offer is checked and the finish only after the grant, so a
// refused press leaves a click record alone.
void StageGiftControl::PriceClickAction(const GiftBagBaseInfo* giftBagBaseInfo, const std::string& shownGuid) {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    // 1, 2.
    if (!giftBagBaseInfo) {
        TesselEngine::Debug::LogError("空礼包基础信息");
        return;
    }
    CommonTool::NormalGameRecord("Buy_libao_{0}_Cilck", giftBagBaseInfo->GiftBagId);
    // The shown offer must still be pending and have time left: the list is read afresh (which
    // drops ended offers), and the offer is found by its own id, not by its pack.
    auto& store = UserDataRoot::Instance().GetData<UserShopData>();
    userAllShopInfo = store.GetInfo(-1);
    // An offer that ended or was already taken closes the window with nothing granted.
    if (!StageGiftRules::Pending(*userAllShopInfo, shownGuid)) {
        Close();
        return;
    }
    // 3.
    Nq::Game::Prop::PropManager::Instance()->AddGiftToUser(giftBagBaseInfo->GiftBagId, 1);
    // 4.
    StageGiftRules::Remove(*userAllShopInfo, shownGuid);
    // Stored before the message goes out, so that a receiver reading the shop data sees the list
    // without this offer.
    store.UpdateInfo(userAllShopInfo, -1);
    // 5.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_All_Shop_Info_Msg));
    // 6.
    GetPropRules::Show(*giftBagBaseInfo, mapId);
    // 7.
    CommonTool::NormalGameRecord("Buy_libao_{0}_Finish", giftBagBaseInfo->GiftBagId);
    Close();
}
