#pragma once
// One owned normal ant. isNew holds the real-clock moment it was made (the merge window
// lists ants newest first by it).
#include <cstdint>

#include "core/save/SaveClass.h"
#include "core/save/SharedString.h"
#include "data/tables/DataEnums.h"
#include "data/persist/UserBlankRecord.h"

namespace Nq::Game::Data {

class NormalAntInfo {
public:
    int CurBranchId = 0;
    SharedString Uid;
    ::Nq::Game::Data::AntType AntType = ::Nq::Game::Data::AntType::Normal;
    int AntLv = 1;
    std::int64_t isNew = 0;

    // A new level-1 normal ant: a new id, made now.
    NormalAntInfo();
    NormalAntInfo(int branchId, int level, ::Nq::Game::Data::AntType antType);
    explicit NormalAntInfo(UserBlankRecord) {}

    static const SaveClass<NormalAntInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
