/*
 * Declares the medal record, a list searched by source on top of the common record base.
 */
#pragma once
// Medals per source (store UserMedalData, key -1).
#include <memory>
#include <vector>

#include "core/save/SaveClass.h"
#include "data/persist/UserBaseInfo.h"
#include "data/records/UserMedalInfo.h"

namespace Nq::Game::Data {

class UseMedalInfos : public UserBaseInfo {
public:
    // Entries may be null; the lookup below tolerates them.
    std::vector<std::shared_ptr<UserMedalInfo>> UseMedalInfo_List;

    UserMedalInfo* GetUserMedalInfo(::Nq::Game::MedalGetWay getWay) const;

    static const SaveClass<UseMedalInfos>& SaveClassInfo();
};

} // namespace Nq::Game::Data
