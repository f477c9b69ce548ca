/*
 * Runs the ant distribution window between the stored ant record and a working copy. Enabling
 * loads the map's record and opens AntDistributionRules on it; the row presses change those rules
 * and redraw the view. Exit is the one path that commits the copy, after which the colony is told
 * and the window closes.
 */
#include "windows/ants/AntDistributionControl.h"

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfos.h"
#include "data/stores/UserAllAntData.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;

void AntDistributionControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
}

void AntDistributionControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetText("Title", WindowTools::Text(LanguageDefine::AntDistributionView_0));
    if (userAntInfos) UpdatePanel();
}

void AntDistributionControl::onViewControlEnable() {
    // Without saved scene information the previous ids stay; an entry missing from it becomes 1.
    if (auto scene = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        mapId = PlayerprefsMg::Entry<int>(*scene, "MapId").value_or(1);
        branchId = PlayerprefsMg::Entry<int>(*scene, "BranchId").value_or(1);
    }
    auto& store = UserDataRoot::Instance().GetData<UserAllAntData>();
    userAntInfos = store.GetInfo(mapId);
    // A new showing starts with no change pending.
    if (userAntInfos) {
        // Open settles the record it is given, so the record goes back to the store straight
        // after.
        distribution.Open(*userAntInfos);
        store.UpdateInfo(userAntInfos, mapId);
    }
    ViewBaseControl::onViewControlEnable();
    UpdatePanel();
}

void AntDistributionControl::UpdatePanel() {
    // The whole panel is redrawn, because one press changes the pool and with it which Add buttons
    // may be used.
    GetInterface()->SetInfo(
        distribution, [this](int row) { AddClickAction(row); }, [this](int row) { SubClickAction(row); });
}

void AntDistributionControl::AddClickAction(int row) {
    if (distribution.Add(row)) UpdatePanel();
}

void AntDistributionControl::SubClickAction(int row) {
    if (distribution.Sub(row)) UpdatePanel();
}

void AntDistributionControl::ExitClickAction() {
    // A press arriving when the view is no longer open must not commit or send the message again.
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    auto& store = UserDataRoot::Instance().GetData<UserAllAntData>();
    // Fetched afresh rather than reusing the record from the opening; Commit compares it with what
    // the window showed.
    userAntInfos = store.GetInfo(mapId);
    // 1. The shown counts, branches and pool together.
    if (userAntInfos && !distribution.Commit(*userAntInfos))
        TesselEngine::Debug::LogWarning(
            "AntDistributionControl: the ants changed while the window was open; nothing moved");
    // 2.
    if (userAntInfos) {
        // The counts come from the record, so after a refused Commit the event carries the stored
        // numbers, not the shown ones.
        CommonTool::NormalGameRecord("Distribute_{0}", AntDistributionRules::CountsText(*userAntInfos));
        // 3.
        store.UpdateInfo(userAntInfos, mapId);
    }
    // From here on the steps run even if there was no record or the commit was refused.
    CommonTool::NormalGameRecord("Distribute_close");
    // 4.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Map_Ant_Num_Allocation_Complete_Msg));
    // 5.
    WindowTools::CloseView(GetInterface()->GetView());
}
