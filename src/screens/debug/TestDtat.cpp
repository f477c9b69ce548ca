/*
 * Polls two keys each frame, fills the parameters for the one pressed and posts the same message
 * as CallSpecialAnt in the debug panel, but without that method's check for an existing group.
 */
#include "screens/debug/TestDtat.h"

#include <any>
#include <utility>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/DataEnums.h"
#include "data/tables/ParamsData.h"
#include "engine/loop/Input.h"
#include "uikit/board/PlayerprefsMg.h"

using namespace Nq::Game::Data;
using TesselEngine::Input;
using TesselEngine::KeyCode;

void TestDtat::Update() {
    PlayerprefsDic call;
    // If both keys go down in one frame, A wins. Without either, the method returns before
    // posting.
    if (Input::GetKeyDown(KeyCode::A))
        call = {{"ANT_TYPE", AntType::AntTeam},
                {"ANT_NUM", ModelDataRoot::Instance().GetData<ParamsData>().GetIntParam("super_ants1_num")},
                {"EFFECT_TIME", 80},
                {"DIG_ONCE_NUM", 0},
                {"SOURCE_TYPE", 0}};
    else if (Input::GetKeyDown(KeyCode::B))
        call = {{"ANT_NUM", 1},
                {"DIG_ONCE_NUM", 10},
                {"EFFECT_TIME", 1},
                {"ANT_TYPE", AntType::SuperAnt},
                {"SOURCE_TYPE", 0}};
    else
        return;
    // The receiver has to cast the std::any back to PlayerprefsDic.
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(
            MessageFactory::CreateMessage(GameMessageDefine::Appera_Special_Type_Ant_N, 1, std::any(std::move(call))));
}
