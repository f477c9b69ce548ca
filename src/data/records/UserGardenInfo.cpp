/*
 * Searches one map's garden items by id or by type and registers the garden, with the UserBaseInfo
 * fields, for saving.
 */
#include "data/records/UserGardenInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// Skips null entries and returns the first match, or null; the caller gets no ownership.
UserGardenItemInfo* UserGardenInfo::GetUserGardenItemInfo(int itemId) const {
    for (const auto& i : UserGardenItemInfo_List)
        if (i && i->ItemId == itemId) return i.get();
    return nullptr;
}

// The returned vector is new but shares its items with the garden, so a change to an item shows in
// both, while adding or removing entries does not. Order follows the garden's list.
std::vector<std::shared_ptr<UserGardenItemInfo>> UserGardenInfo::GetUserItemInfoByType(GardenItemType itemtype) const {
    std::vector<std::shared_ptr<UserGardenItemInfo>> out;
    for (const auto& i : UserGardenItemInfo_List)
        if (i && i->ItemType == itemtype) out.push_back(i);
    return out;
}

const SaveClass<UserGardenInfo>& UserGardenInfo::SaveClassInfo() {
    static const SaveClass<UserGardenInfo> d =
        SaveClass<UserGardenInfo>("Nq.Game.Data.UserGardenInfo", SaveLibrary::Game)
            .Field("MapId", &UserGardenInfo::MapId)
            .Field("IsUnlock", &UserGardenInfo::IsUnlock)
            .Field("UserGardenItemInfo_List", &UserGardenInfo::UserGardenItemInfo_List)
            .Field("UnlockGardenSeq_List", &UserGardenInfo::UnlockGardenSeq_List)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
