/*
 * Pairs a medal source with a limit and a running count, filled from a table row or left at the
 * defaults.
 */
#pragma once
// Medals counted from one source.
#include "core/save/SaveClass.h"
#include "data/tables/DataEnums.h"

namespace Nq::Game::Data {

struct MedalGetBaseInfo;

class UserMedalInfo {
public:
    ::Nq::Game::MedalGetWay MedalGetWay = ::Nq::Game::MedalGetWay::BuildNormalHouse;
    int GetMedalMax = 0;
    // Starts at 0 through both constructors.
    int CurGetMedalNum = 0;

    UserMedalInfo() = default;
    explicit UserMedalInfo(const MedalGetBaseInfo& info);

    static const SaveClass<UserMedalInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
