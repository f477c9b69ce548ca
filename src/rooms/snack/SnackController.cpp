/*
 * Takes the unlocked stand from the board when the window is enabled, fills the view and, on
 * confirmation, posts the unlock for that same stand. onViewControlEnable has to run before
 * ExitClick, since it sets the branchID and snackType that the message carries.
 */
#include "rooms/snack/SnackController.h"

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserSnackStandInfos.h"
#include "data/stores/UserSnackStandData.h"
#include "data/tables/SnackStandData.h"
#include "engine/base/Debug.h"
#include "uikit/popup/WindowManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "world/guide/GuideManager.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using Nq::Game::Data::SnackStandType;

void SnackController::onViewControlAwake() {
    GetInterface()->ButtonAddAction("OK", [this] { ExitClick(); });
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClick(); });
}

void SnackController::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    const auto board = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::UNLOCK_SNACK_STAND_INFO);
    // Without the board entry the stand's fields keep their values, and neither the text nor the
    // fireworks follow.
    if (!board) {
        TesselEngine::Debug::LogWarning("SnackController: no UNLOCK_SNACK_STAND_INFO on the board");
        return;
    }
    mapID = PlayerprefsMg::Entry<int>(*board, "UnlockMapId").value_or(0);
    branchID = PlayerprefsMg::Entry<int>(*board, "UnlockBranchId").value_or(0);
    // The type may be on the board as the enum or as a plain int; with neither, snackType keeps
    // its earlier value.
    if (auto t = PlayerprefsMg::Entry<SnackStandType>(*board, "UnlockSnackType"))
        snackType = *t;
    else if (auto raw = PlayerprefsMg::Entry<int>(*board, "UnlockSnackType"))
        snackType = static_cast<SnackStandType>(*raw);
    m_SnackAllInfos =
        Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserSnackStandData>().GetInfo(mapID);
    const Nq::Game::Data::UserSnackStandInfo* record =
        m_SnackAllInfos ? m_SnackAllInfos->GetUserSnackStandInfo(branchID) : nullptr;
    const Nq::Game::Data::SnackStandBaseInfo* row =
        Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::SnackStandData>().GetSnackStandBaseInfo(
            mapID, branchID);
    if (record && row) GetInterface()->SetText(*record, row->NameId);
    WindowTools::PlayLihua();
}

void SnackController::onViewShowComplete() {
    if (GuideManager* guide = GuideManager::Instance()) guide->StartGuide(71, {});
}

void SnackController::ExitClick() {
    // Both buttons end here, and a click that comes when the view no longer counts as open posts
    // no second unlock.
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    // std::any keeps the exact type, so a receiver must cast back to SnackStandType; an any_cast
    // to int would fail.
    ResSpend::Post(
        MessageFactory::CreateMessage(GameMessageDefine::Unlock_Branch_Snackstand, branchID, std::any(snackType)));
    WindowManager::PostClose(GetInterface()->GetView());
    WindowTools::CloseView(GetInterface()->GetView());
}
