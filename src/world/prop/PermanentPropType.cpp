/*
 * Sets one lasting flag in the shop record, chosen by prop id, stores the record, then posts a
 * message for the ids that have one.
 */
#include "world/prop/PermanentPropType.h"

#include "core/bus/GameMessageDefine.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/stores/UserShopBuyData.h"

namespace Nq::Game::Prop {

bool PermanentPropType::UseProp(int propId, int propNum) {
    // The count only has to be above 0: the effects are flags, so using 3 leaves the same state as
    // using 1.
    if (propNum <= 0) return false;
    auto& store = Data::UserDataRoot::Instance().GetData<Data::UserShopBuyData>();
    const auto shop = store.GetInfo(-1);
    // 0 stands for nothing to post; 44 leaves it at 0 and only sets its flag.
    int message = 0;
    switch (propId) {
        case 41:
            shop->IsDobleIcome = true;
            message = GameMessageDefine::DoubleProfitsTimeMsg;
            break;
        case 42:
            shop->IsCleanForever = true;
            message = GameMessageDefine::AutoCleanTimeMsg;
            break;
        case 43:
            shop->IsCollectMoneyForever = true;
            message = GameMessageDefine::AutoCollectTimeMsg;
            break;
        case 44:
            shop->IsAntAddSpeed = true;
            break;
        default:
            break;
    }
    store.UpdateInfo(shop, -1);
    if (message != 0) Post(message, true);
    return true;
}

}  // namespace Nq::Game::Prop
