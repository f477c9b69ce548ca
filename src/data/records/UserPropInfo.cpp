/*
 * Builds a backpack stack from a prop's table row plus a count and an optional value, and
 * describes its fields for saving.
 */
#include "data/records/UserPropInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/tables/ShopBaseInfos.h"
#include "data/persist/UserSaveEnums.h"
#include "engine/base/Guid.h"

namespace Nq::Game::Data {

// PropUid is a fresh GUID in the N format, 32 hex digits without hyphens, so two stacks of the
// same PropId stay distinct. The value's pointer is moved in, not cloned, so a caller that kept a
// copy shares the same number. IsNewGet and IsUsed stay false.
UserPropInfo::UserPropInfo(const PropBaseInfo& propBaseInfo, int porpNum, std::shared_ptr<NQ::Core::Num::IdleNum> porpValue)
    : PropUid(TesselEngine::Guid::NewGuid().ToString(TesselEngine::Guid::Format::N)),
      PropId(propBaseInfo.PropId),
      PropType(propBaseInfo.PropType),
      PropNumType(propBaseInfo.PropNumType),
      PropNum(porpNum),
      PorpValue(std::move(porpValue)) {}

const SaveClass<UserPropInfo>& UserPropInfo::SaveClassInfo() {
    static const SaveClass<UserPropInfo> d =
        SaveClass<UserPropInfo>("Nq.Game.Data.UserPropInfo", SaveLibrary::Game)
            .Field("PropUid", &UserPropInfo::PropUid)
            .Field("PropId", &UserPropInfo::PropId)
            .Field("PropType", &UserPropInfo::PropType)
            .Field("IsNewGet", &UserPropInfo::IsNewGet)
            .Field("IsUsed", &UserPropInfo::IsUsed)
            .Field("PropNumType", &UserPropInfo::PropNumType)
            .Field("PropNum", &UserPropInfo::PropNum)
            .Field("PorpValue", &UserPropInfo::PorpValue);
    return d;
}

} // namespace Nq::Game::Data
