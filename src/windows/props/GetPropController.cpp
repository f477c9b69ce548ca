/*
 * Carries the granted props from the board to the view. Enabling reads the lists and lays them
 * out, the show-complete step starts the reveal, and disabling empties the lists and resets the
 * cells.
 */
#include "windows/props/GetPropController.h"

#include <vector>

#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "world/common/WindowTools.h"

void GetPropController::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
}

void GetPropController::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetTexts();
}

void GetPropController::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    std::vector<int> ids, nums;
    int mapId = 0;
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::GET_PROPS_VIEW_INFO)) {
        // A missing dictionary or entry ends as an empty list or a map id of 0, so Init runs in
        // either case.
        ids = PlayerprefsMg::Entry<std::vector<int>>(*info, "List_propID").value_or(std::vector<int>{});
        nums = PlayerprefsMg::Entry<std::vector<int>>(*info, "List_number").value_or(std::vector<int>{});
        mapId = PlayerprefsMg::Entry<int>(*info, "mapID").value_or(0);
    }
    GetInterface()->Init(ids, nums, mapId);
}

void GetPropController::onViewShowComplete() {
    GetInterface()->StartReveal();
}

void GetPropController::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // Only the two lists are emptied; mapID and other entries stay. Showing the window again
    // without a new grant therefore does not repeat the old props.
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::GET_PROPS_VIEW_INFO)) {
        (*info)["List_propID"] = std::vector<int>{};
        (*info)["List_number"] = std::vector<int>{};
        PlayerprefsMg::Set(PlayerprefsStr::GET_PROPS_VIEW_INFO, *info);
    }
    GetInterface()->ResetCells();
}

void GetPropController::ExitClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
}
