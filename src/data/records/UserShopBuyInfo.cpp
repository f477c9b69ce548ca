/*
 * Describes the purchase record for saving, joining its list and four flags to the UserBaseInfo
 * part.
 */
#include "data/records/UserShopBuyInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// Each name is spelled exactly like its member, odd spellings included; keep both in step when
// adding a field. The description is built once, on the first call.
const SaveClass<UserShopBuyInfo>& UserShopBuyInfo::SaveClassInfo() {
    static const SaveClass<UserShopBuyInfo> d =
        SaveClass<UserShopBuyInfo>("Nq.Game.Data.UserShopBuyInfo", SaveLibrary::Game)
            .Field("AlreadyBuyGitBag_List", &UserShopBuyInfo::AlreadyBuyGitBag_List)
            .Field("IsDobleIcome", &UserShopBuyInfo::IsDobleIcome)
            .Field("IsCleanForever", &UserShopBuyInfo::IsCleanForever)
            .Field("IsCollectMoneyForever", &UserShopBuyInfo::IsCollectMoneyForever)
            .Field("IsAntAddSpeed", &UserShopBuyInfo::IsAntAddSpeed)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
