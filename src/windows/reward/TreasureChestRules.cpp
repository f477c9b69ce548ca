/*
 * Keeps a chest's payment state. A free chest starts out as paid, so an ad result can never pay it
 * again.
 */
#include "windows/reward/TreasureChestRules.h"

std::optional<NQ::Core::Num::IdleNum> TreasureChestRules::Open(const IdleNum& price, bool ad) {
    m_price = price;
    m_ad = ad;
    m_open = true;
    m_paid = !ad;
    ++m_serial;
    if (ad) return std::nullopt;
    return price;
}

std::optional<NQ::Core::Num::IdleNum> TreasureChestRules::TakeAfterAd(int serial) {
    if (!m_ad || !m_open || m_paid || serial != m_serial) return std::nullopt;
    m_paid = true;
    return m_price;
}
