#include "windows/research/BuildSelectControl.h"

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfos.h"
#include "data/stores/UserAllHouseData.h"
#include "data/tables/HouseTypeData.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "world/guide/GuideManager.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "windows/research/HouseResearchRules.h"
#include "windows/research/RoomBuildStart.h"

using namespace Nq::Game::Data;

namespace {
// The tutorial's step that points at a room type here.
constexpr int kRoomChoiceGuide = 12;
}  // namespace

void BuildSelectControl::onViewControlAwake() {
    GetInterface()->SetConfirmOnClick(WindowTools::Text(LanguageDefine::BuildSelectViewBtnConfirm),
                                      [this] { ConfirmClick(); });
    GetInterface()->SetCloseOnClick([this] { CloseClick(); });
}

void BuildSelectControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // Without an entry of its own the window lists the map on screen.
    if (auto scene = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        mapId = PlayerprefsMg::Entry<int>(*scene, "MapId").value_or(mapId);
        branchId = PlayerprefsMg::Entry<int>(*scene, "BranchId").value_or(branchId);
    }
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::ROOM_BUILD_SELECT_VIEW_INFO)) {
        mapId = PlayerprefsMg::Entry<int>(*info, "MapId").value_or(mapId);
        branchId = PlayerprefsMg::Entry<int>(*info, "BranchId").value_or(branchId);
        houseId = PlayerprefsMg::Entry<int>(*info, "HouseId").value_or(houseId);
    }
    if (mapId < 1) mapId = 1;
    auto houses = UserDataRoot::Instance().GetData<UserAllHouseData>().GetInfo(mapId);
    houseTypes = houses ? houses->DevelopedHouseType_List : std::vector<HouseType>{};
    // The list only grows: names are made again only when its length changed.
    if (houseNames.empty() || houseNames.size() != houseTypes.size()) {
        houseNames.clear();
        auto doc = ModelDataRoot::Instance().GetData<HouseTypeData>().GetInfo(mapId);
        for (HouseType t : houseTypes) {
            const auto* row = doc ? doc->GetHouseTypeBaseInfo(t) : nullptr;
            houseNames.push_back(row ? WindowTools::Text(row->HouseTypeNameNo) : ToName(t));
        }
    }
    GetInterface()->SetViewShow(WindowTools::Text(LanguageDefine::BuildSelectViewTitleName), houseNames, houseTypes);
}

void BuildSelectControl::onViewShowComplete() {
    if (GuideManager* guide = GuideManager::Instance()) guide->StartGuide(kRoomChoiceGuide, nullptr);
}

void BuildSelectControl::ConfirmClick() {
    const int index = GetInterface()->GetChoosedIndex();
    if (index < 0 || index >= static_cast<int>(houseTypes.size())) return;
    const HouseType type = houseTypes[static_cast<size_t>(index)];
    CommonTool::NormalGameRecord("Unlock room_{0}_Cilck_{1}_{2}", static_cast<int>(type), branchId, houseId);
    RoomBuildStart::Start(branchId, houseId, type);
}

void BuildSelectControl::CloseClick() {
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Close_Build_Select_View_Msg));
}
