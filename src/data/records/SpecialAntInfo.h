#pragma once
// A called ant team or super ant on a branch. The two flags are not stored: after a start
// they are false again.
#include <cstdint>

#include "core/save/SaveClass.h"
#include "core/save/SharedString.h"
#include "data/tables/DataEnums.h"

namespace Nq::Game::Data {

class SpecialAntInfo {
public:
    int BranchId = 0;
    SharedString Uid;
    int SourceType = 0;
    ::Nq::Game::Data::AntType AntType = ::Nq::Game::Data::AntType::AntTeam;
    int AntNum = 0;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    int TotalEffectTime = 0;
    int DigOnceNum = 0;
    bool IsLoadEnd = false;
    bool IsWaitLeave = false;

    static const SaveClass<SpecialAntInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
