#pragma once
// One offer of a reward window: a sum of gold taken plain or multiplied after a rewarded ad.
// It is granted exactly once: after the first grant, or once the offer is closed, every later
// take (a repeated press, an ad result that arrives late or twice, a result for an earlier
// showing) gives nothing.
#include <any>
#include <optional>

#include "core/num/IdleNum.h"

class RewardClaim {
public:
    using IdleNum = NQ::Core::Num::IdleNum;

    // A new offer; earlier serials are stale from now on.
    void Offer(const IdleNum& price, int multiplier);
    // No further grant of the current offer (the window closed without one).
    void Close() { m_open = false; }

    bool IsOpen() const { return m_open; }
    int Serial() const { return m_serial; }
    const IdleNum& Price() const { return m_price; }
    int Multiplier() const { return m_multiplier; }

    // The plain sum, once.
    std::optional<IdleNum> TakePlain();
    // The multiplied sum for the offer of that serial, once.
    std::optional<IdleNum> TakeMultiplied(int serial);

    // A payload's sum, boxed as a shared big number or as one; none for anything else.
    static std::optional<IdleNum> PriceOf(const std::any& boxed);

private:
    IdleNum m_price = IdleNum::zero;
    int m_multiplier = 1;
    int m_serial = 0;
    bool m_open = false;
};
