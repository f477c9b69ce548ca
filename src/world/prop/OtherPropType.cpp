/*
 * Raises two ant counters of the current map's record by the prop count, for one id only; another
 * id is refused with nothing changed.
 */
#include "world/prop/OtherPropType.h"

#include <climits>

#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfos.h"
#include "data/stores/UserAllAntData.h"

namespace Nq::Game::Prop {

namespace {
constexpr int kAntPlaces = 101;
}

bool OtherPropType::UseProp(int propId, int propNum) {
    if (!IsCanUseProp(propId, propNum) || propId != kAntPlaces) return false;
    auto& store = Data::UserDataRoot::Instance().GetData<Data::UserAllAntData>();
    const auto ants = store.GetInfo(MapId());
    // Tests before adding, because signed overflow is undefined. propNum is above 0 here, so the
    // subtraction itself cannot overflow.
    auto add = [&](int& v) { v = v > INT_MAX - propNum ? INT_MAX : v + propNum; };
    add(ants->CurWaitUnlockAntNum);
    add(ants->CurBuyHaveAntNum);
    store.UpdateInfo(ants, MapId());
    return true;
}

}  // namespace Nq::Game::Prop
