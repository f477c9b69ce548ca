/*
 * On start, stores the last map and branch ids under LOAD_GAME_SCENE_INFO and then asks the scene
 * loader for GameScene_1; without a loader the ids are still stored but no load starts.
 */
#include "uikit/load/LoginSceneManager.h"

#include "data/persist/UserDataRoot.h"
#include "data/stores/UserMapData.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/load/SceneDefine.h"
#include "uikit/load/SceneLoadManager.h"

void LoginSceneManager::Start() {
    auto maps = Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserMapData>().GetInfo(-1);
    PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO,
                       PlayerprefsDic{{"MapId", maps->LastInfoMapId}, {"BranchId", maps->LastInfoBranchId}});
    if (SceneLoadManager* loader = SceneLoadManager::Instance()) loader->AsyneLoadScene(SceneDefine::GameScene_1);
}
