#pragma once
// One opened branch of a map.
#include "core/save/SaveClass.h"

namespace Nq::Game::Data {

struct MapBranchBaseInfo;

class UserBanchInfo {
public:
    int MapId = 0;
    int BranchId = 0;

    UserBanchInfo() = default;
    explicit UserBanchInfo(const MapBranchBaseInfo& info);

    static const SaveClass<UserBanchInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
