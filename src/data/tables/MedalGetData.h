#pragma once
#include <string_view>
#include <vector>

#include "data/persist/FixedBaseData.h"
#include "data/tables/MedalGetBaseInfos.h"

namespace Nq::Game::Data {

// Medal sources (document MedalGetBaseInfos, key -1).
class MedalGetData : public FixedBaseData<MedalGetBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "MedalGetData";

    const MedalGetBaseInfo* GetMedalGetBaseInfo(::Nq::Game::MedalGetWay getWay) {
        return GetInfo(-1)->GetMedalGetBaseInfo(getWay);
    }
    const std::vector<MedalGetBaseInfo>& GetAllMedalGetBaseInfo() { return GetInfo(-1)->MedalGetBaseInfo_List; }
};

} // namespace Nq::Game::Data
