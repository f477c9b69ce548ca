/*
 * Turns a used ant speed-up prop into one message that carries the boost's amount, and refuses an
 * unknown id or a count below one before anything is sent.
 */
#include "world/prop/AutoAntSpeedPropType.h"

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"

namespace Nq::Game::Prop {

bool AutoAntSpeedPropType::UseProp(int propId, int propNum) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    if (!row || propNum <= 0) return false;
    // -1: every branch's ants.
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Active_Ant_Add_Speed_Msg, -1,
                                                                Amount(*row, propNum, 3600)));
    // Reached without a GameMain instance too: nothing is sent then, yet the use counts as done.
    return true;
}

}  // namespace Nq::Game::Prop
