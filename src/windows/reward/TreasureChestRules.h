#pragma once
// One chest of the treasure chest window: a free chest pays when it is shown (its OK only
// acknowledges), an ad chest pays after a completed rewarded ad and may be declined. Either
// pays exactly once per showing; a declined or closed chest pays nothing afterwards.
#include <optional>

#include "core/num/IdleNum.h"

class TreasureChestRules {
public:
    using IdleNum = NQ::Core::Num::IdleNum;

    // A new showing; the free chest's gold is returned to credit now.
    std::optional<IdleNum> Open(const IdleNum& price, bool ad);
    // The ad chest's gold after a completed ad of that showing, once.
    std::optional<IdleNum> TakeAfterAd(int serial);
    // No more pay for this showing.
    void Close() { m_open = false; }

    bool IsAd() const { return m_ad; }
    bool IsOpen() const { return m_open; }
    bool Paid() const { return m_paid; }
    int Serial() const { return m_serial; }
    const IdleNum& Price() const { return m_price; }

private:
    IdleNum m_price = IdleNum::zero;
    bool m_ad = false;
    bool m_open = false;
    bool m_paid = false;
    int m_serial = 0;
};
