#pragma once
// What the timed kinds share (instant gold, double profits, auto clean, auto collect, ant
// speed-up): a kind's base id (ten times its PropType value) carries its amount as it is, in
// seconds (collections for auto collect); every other id of the kind counts units of PropParam
// hours (PropParam collections). Their texts put PropParam into "{0}".
#include <functional>
#include <string>

#include "world/prop/PropTypeBase.h"

namespace Nq::Game::Data {
class UserBranchTimeInfo;
class UserTimeInfo;
}  // namespace Nq::Game::Data

namespace Nq::Game::Prop {

class TimedPropType : public PropTypeBase {
public:
    int BaseId() const { return 10 * static_cast<int>(PropType()); }
    bool IsBaseId(int propId) const { return propId == BaseId(); }

    std::string PropDesc(int propId) override;
    std::string PropUseDesc(int propId) override;
    // Base id: the hours of the seconds, "{0}h"; else the use text as it stands.
    std::string PropNum(int propId, int propNum) override;

protected:
    // The seconds (or collections, with unit 1) that propNum of the prop stands for.
    int Amount(const Data::PropBaseInfo& row, int propNum, long long unitPerParam) const;
    // Extends a running boost from its end, or starts a stopped one now; the start moves to now.
    static void ExtendBoost(Data::UserTimeInfo& boost, int seconds);
    // Changes the time record of the branch on screen and marks the time store; false (and
    // nothing changed) when the branch has no record.
    static bool ChangeShownBranchTime(const std::function<void(Data::UserBranchTimeInfo&)>& change);
};

}  // namespace Nq::Game::Prop
