#pragma once
// The use-prop window's rules without a view: the chosen count stays between 1 and the count
// owned, and a use takes its count off the record, which goes once it is used up.
namespace Nq::Game::Data {
class UserBackPackInfo;
class UserPropInfo;
}  // namespace Nq::Game::Data

class UsePropRules {
public:
    // The count held to 1..owned (1 when nothing is owned).
    static int Clamp(int count, int owned);
    static bool CanReduce(int count) { return count > 1; }
    static bool CanAdd(int count, int owned) { return count < owned; }
    // Whether a use of `count` may go ahead.
    static bool IsValid(int count, int owned) { return count >= 1 && count <= owned; }
    // Takes `used` off the prop; when none are left the record leaves the backpack. True when it left.
    static bool TakeUsed(Nq::Game::Data::UserBackPackInfo& pack, Nq::Game::Data::UserPropInfo& prop, int used);
};
