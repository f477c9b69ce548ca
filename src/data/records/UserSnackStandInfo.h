#pragma once
// The snack stand of one branch and its earning rhythm: twelve payments a minute from 12
// gold a minute on, else one gold at a time spread over the minute. Like a document it
// derives from UserBaseInfo, so its two save-time texts are stored with it.
#include <memory>

#include "core/num/IdleNum.h"
#include "core/save/SaveClass.h"
#include "data/tables/DataEnums.h"
#include "data/persist/UserBaseInfo.h"

namespace Nq::Game::Data {

struct SnackStandBaseInfo;

class UserSnackStandInfo : public UserBaseInfo {
public:
    int MapId = 0;
    int BranchId = 0;
    bool IsUnlock = false;
    bool IsNewUnlock = false;
    ::Nq::Game::Data::SnackStandType SnackStandType = ::Nq::Game::Data::SnackStandType::IceCreamShop;
    std::shared_ptr<NQ::Core::Num::IdleNum> CurEarnings = std::make_shared<NQ::Core::Num::IdleNum>();
    std::shared_ptr<NQ::Core::Num::IdleNum> ShowEarnings = std::make_shared<NQ::Core::Num::IdleNum>();
    float EarningIntervalTime = 5;

    UserSnackStandInfo() = default;
    // A closed stand from its row, with the row's basic earnings added.
    explicit UserSnackStandInfo(const SnackStandBaseInfo& snackStandBaseInfo);
    // Adds to the earnings per minute and sets the payment and its interval; null changes nothing.
    void AddEarning(const NQ::Core::Num::IdleNum* earning);
    void AddEarning(const NQ::Core::Num::IdleNum& earning) { AddEarning(&earning); }

    static const SaveClass<UserSnackStandInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
