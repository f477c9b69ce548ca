/*
 * Feeds the skills window from the stores each time it is enabled. UpdatePanel takes the map id
 * from the saved scene info, reads the medal rows, that map's ant record and the player's medal
 * count, and hands them to the view; afterwards it empties the record's list of new skills.
 * Closing posts a message first and then has the UI manager close the view.
 */
#include "windows/skill/SkillControl.h"

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserResData.h"
#include "data/tables/MedalData.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/view/UIManager.h"

void SkillControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
}

void SkillControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    UpdatePanel();
    CommonTool::NormalGameRecord("Skill_Popup");
}

void SkillControl::LanguageChange(TesselEngine::SystemLanguage language) {
    (void)language;
    if (LanguageManager* lang = LanguageManager::Instance())
        GetInterface()->TextChange("Title", lang->GetTextInfo(kTitleTextId));
}

void SkillControl::UpdatePanel() {
    using namespace Nq::Game::Data;
    // 1. The map of the game scene, as the scene was opened.
    const auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO);
    const auto map = info ? PlayerprefsMg::Entry<int>(*info, "MapId") : std::nullopt;
    // No saved entry, or an id below 1 such as 0, gives map 1, so the ant store is asked for an id
    // of at least 1.
    mapId = map && *map >= 1 ? *map : 1;
    // 2.
    medalBaseInfos = ModelDataRoot::Instance().GetData<MedalData>().GetInfo(-1);
    auto& antStore = UserDataRoot::Instance().GetData<UserAllAntData>();
    userAntInfos = antStore.GetInfo(mapId);
    const int medals = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1)->MedalNum;
    GetInterface()->SetGridInfo(*medalBaseInfos, *userAntInfos, medals);
    // 3. The new marks show once.
    if (!userAntInfos->NewSkill_List.empty()) {
        // Cleared after SetGridInfo, since the cards take their new marks from this very list.
        // With nothing new the store is not written.
        userAntInfos->NewSkill_List.clear();
        antStore.UpdateInfo(userAntInfos, mapId);
    }
}

void SkillControl::ExitClickAction() {
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Close_Skill_View));
    if (UIManager* ui = UIManager::Instance()) ui->CloseView(GetInterface()->GetView());
    CommonTool::NormalGameRecord("Skill_Close");
}
