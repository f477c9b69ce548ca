#pragma once
// One stack of props in the backpack.
#include <memory>

#include "core/num/IdleNum.h"
#include "core/save/SaveClass.h"
#include "core/save/SharedString.h"
#include "data/tables/DataEnums.h"

namespace Nq::Game::Data {

struct PropBaseInfo;

class UserPropInfo {
public:
    SharedString PropUid;
    int PropId = 0;
    ::Nq::Game::Data::PropType PropType = ::Nq::Game::Data::PropType::Resource;
    bool IsNewGet = false;
    bool IsUsed = false;
    ::Nq::Game::Data::PropNumType PropNumType = ::Nq::Game::Data::PropNumType::None;
    int PropNum = 0;
    std::shared_ptr<NQ::Core::Num::IdleNum> PorpValue;

    UserPropInfo() = default;
    // A new stack with a new id; the value may be null.
    UserPropInfo(const PropBaseInfo& propBaseInfo, int porpNum, std::shared_ptr<NQ::Core::Num::IdleNum> porpValue);

    static const SaveClass<UserPropInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
