/*
 * Describes the currency record for saving: its own three amounts plus what UserBaseInfo
 * describes.
 */
#include "data/records/UserResInfo.h"

#include "core/num/IdleNumSave.h"
#include "core/save/SaveField.h"

namespace Nq::Game::Data {

// The description is built on the first call and shared afterwards; the Base call adds the
// inherited part, which the Field calls here do not cover.
const SaveClass<UserResInfo>& UserResInfo::SaveClassInfo() {
    static const SaveClass<UserResInfo> d = SaveClass<UserResInfo>("Nq.Game.Data.UserResInfo", SaveLibrary::Game)
                                                .Field("Gold", &UserResInfo::Gold)
                                                .Field("Diamond", &UserResInfo::Diamond)
                                                .Field("MedalNum", &UserResInfo::MedalNum)
                                                .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
