/*
 * Hands out an offered sum at most once: both takes clear the open flag before returning, so the
 * first one shuts out the other. Each new offer raises the serial, which turns away results meant
 * for an older one.
 */
#include "windows/reward/RewardClaim.h"

#include <memory>

void RewardClaim::Offer(const IdleNum& price, int multiplier) {
    m_price = price;
    m_multiplier = multiplier;
    ++m_serial;
    m_open = true;
}

std::optional<NQ::Core::Num::IdleNum> RewardClaim::TakePlain() {
    if (!m_open) return std::nullopt;
    m_open = false;
    return m_price;
}

std::optional<NQ::Core::Num::IdleNum> RewardClaim::TakeMultiplied(int serial) {
    if (!m_open || serial != m_serial) return std::nullopt;
    m_open = false;
    return m_price * m_multiplier;
}

std::optional<NQ::Core::Num::IdleNum> RewardClaim::PriceOf(const std::any& boxed) {
    // A null shared pointer counts as no price.
    if (const auto* shared = std::any_cast<std::shared_ptr<IdleNum>>(&boxed))
        return *shared ? std::optional<IdleNum>(**shared) : std::nullopt;
    if (const auto* plain = std::any_cast<IdleNum>(&boxed)) return *plain;
    return std::nullopt;
}
