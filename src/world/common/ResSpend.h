#pragma once
// The one spending step of every window that spends: check the currency, subtract it, stamp the
// store (written at the next pause or quit) and tell the counters (-3001 or -3005, bvalue false:
// no flight). A short currency changes nothing. Grants add and stamp; the window posts its own
// effect message.
#include "core/num/IdleNum.h"

namespace Nq::Game::Data {
class UserResInfo;
}
class Message;

class ResSpend {
public:
    using IdleNum = NQ::Core::Num::IdleNum;

    // The player's currencies (store UserResData, key -1), read on first use.
    static Nq::Game::Data::UserResInfo& Res();
    static IdleNum Gold();

    static bool SpendGold(const IdleNum& price);
    static bool SpendDiamond(int diamonds);
    // Adds the gold and stamps the store; posts nothing.
    static void AddGold(const IdleNum& gold);
    // Stamps the currency store as changed.
    static void StampRes();
    // Posts on the bus of the running application object (nothing without one).
    static void Post(Message msg);
};
