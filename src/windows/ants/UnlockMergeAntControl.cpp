/*
 * Handles the early unlock of one ant place, from the request on the player prefs board to the
 * stored result. Opening reads the request, works out the price and shows both; m_read marks that
 * the fields belong to this showing, and the Unlock action and the level text depend on it. A
 * click fetches the user's records afresh and leaves the decision and the payment to
 * MergeAntRules::UnlockPlace. After that click the window closes whatever the result was.
 */
#include "windows/ants/UnlockMergeAntControl.h"

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/tables/ParamsData.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "windows/ants/AntWindowTexts.h"
#include "windows/ants/MergeAntRules.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;

namespace {
// Integer lookup in the parameter table by key; the place counts given to the price and unlock
// rules come from here.
int Param(const char* key) {
    return ModelDataRoot::Instance().GetData<ParamsData>().GetIntParam(key);
}
}  // namespace

void UnlockMergeAntControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("Unlock", [this] { UnlockClickAction(); });
}

void UnlockMergeAntControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetText("Tip", WindowTools::Text(LanguageDefine::UnlockMergeAntViewDiamond));
    GetInterface()->SetText("Title", WindowTools::Text(AntWindowTexts::PlaceTitle));
    // The level text needs houseId, which before the request is read would be 0 or left from an
    // earlier showing.
    if (m_read)
        GetInterface()->SetText(
            "Level", AntWindowTexts::Format(LanguageDefine::UnlockMergeAntViewLevel, std::to_string(houseId)));
}

void UnlockMergeAntControl::onViewControlEnable() {
    // 1.
    m_read = false;
    ViewBaseControl::onViewControlEnable();
    // 2. The request from the merge window, whole, or nothing.
    auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::UNLOCK_MERGE_ANT_VIEW_INFO);
    const auto rid = info ? PlayerprefsMg::Entry<int>(*info, "Id") : std::nullopt;
    const auto rhouse = info ? PlayerprefsMg::Entry<int>(*info, "HouseId") : std::nullopt;
    const auto rcan = info ? PlayerprefsMg::Entry<bool>(*info, "CanUnlock") : std::nullopt;
    // One missing entry refuses the whole request. The fields are not touched and m_read stays
    // false, so an Unlock click cannot act on an older place.
    if (!rid || !rhouse || !rcan) {
        TesselEngine::Debug::LogError(
            "UnlockMergeAntControl: no place to unlock on the board (UNLOCK_MERGE_ANT_VIEW_INFO)");
        WindowTools::CloseView(GetInterface()->GetView());
        return;
    }
    id = *rid;
    houseId = *rhouse;
    canUnlock = *rcan;
    m_read = true;
    // 3.
    if (auto scene = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        mapId = PlayerprefsMg::Entry<int>(*scene, "MapId").value_or(1);
        branchId = PlayerprefsMg::Entry<int>(*scene, "BranchId").value_or(1);
    }
    // 4.
    userInfo = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    // No user record and no table price both end as an empty optional, stored as kNoPrice (-1).
    const auto price = userInfo ? MergeAntRules::PlacePrice(*userInfo, id, Param("Init_Have_Ant_Num")) : std::nullopt;
    diamoid = price.value_or(kNoPrice);
    // 5.
    GetInterface()->SetText("Level",
                            AntWindowTexts::Format(LanguageDefine::UnlockMergeAntViewLevel, std::to_string(houseId)));
    // The button needs both conditions: a place that may be unlocked but has no price stays
    // disabled, and so does a priced place that is not next in turn.
    GetInterface()->SetPrice(diamoid, canUnlock && price.has_value());
}

void UnlockMergeAntControl::UnlockClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView()) || !m_read) return;
    // 1 - 8. The rules take the diamonds only for the first locked place at its table price.
    auto& users = UserDataRoot::Instance();
    userInfo = users.GetData<UserData>().GetInfo(-1);
    userResInfo = users.GetData<UserResData>().GetInfo(-1);
    userAntInfos = users.GetData<UserAllAntData>().GetInfo(mapId);
    if (userInfo && userAntInfos && canUnlock) {
        // Taken before UnlockPlace, which receives the record by reference and can move the index;
        // the game record wants the value the purchase started from. Price 50 at index 2 is
        // recorded as "DiaC_50_Vunlock_2".
        const int before = userInfo->UnlockDiamondIndex;
        const auto result = MergeAntRules::UnlockPlace(*userInfo, *userAntInfos, id, Param("Init_Have_Ant_Num"),
                                                       Param("Max_Have_Ant_Num"));
        if (result == MergeAntRules::Unlock::Short) {
            WindowTools::Toast(LanguageDefine::MainNoDiamond);
        } else if (result == MergeAntRules::Unlock::Done) {
            CommonTool::NormalGameRecord("DiaC_{0}_Vunlock_{1}", diamoid, before);
            // Both records are written back before the message goes out, so a handler that reads
            // the stores finds the new place.
            users.GetData<UserData>().UpdateInfo(userInfo, -1);
            users.GetData<UserAllAntData>().UpdateInfo(userAntInfos, mapId);
            ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Unlock_Merge_Ant_Msg));
        } else {
            TesselEngine::Debug::LogWarning("UnlockMergeAntControl: this place cannot be bought now");
        }
    }
    // 9.
    WindowTools::CloseView(GetInterface()->GetView());
}

void UnlockMergeAntControl::ExitClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
}
