/*
 * Flies one icon of the template per start position to a common end point, staggering the arrivals
 * and pulsing each icon as it lands. `Awake` gathers the icons once, `Init` resets them for each
 * play of the pooled object, and `Play` runs the routine that ends the effect.
 */
#include "uikit/effect/DiamondFlyCtrl.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "uikit/effect/FlightPulse.h"

using TesselEngine::Vector3;

void DiamondFlyCtrl::Awake() {
    // An image on the root is left out, since moving it would carry all the icons along.
    for (auto* img : gameObject()->GetComponentsInChildren<TesselEngine::Image>())
        if (img->gameObject() != gameObject()) diamondIcons.emplace_back(img);
}

size_t DiamondFlyCtrl::FlyingCount() const {
    // With 8 positions and 5 icons, 5 diamonds fly; with 3 positions, 3 fly and the other icons
    // are hidden.
    return std::min(m_startPos.size(), diamondIcons.size());
}

void DiamondFlyCtrl::Init(const AnimParams& parms, std::function<void()> palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_startPos.clear();
    if (const auto* list = Param<const std::vector<Vector3>*>(parms, "START_POS", nullptr)) m_startPos = *list;
    m_endPos = Param<Vector3>(parms, "END_POS");
    // The root moves before the icons are placed; moving it afterwards would shift them off their
    // start positions.
    if (!m_startPos.empty()) transform()->SetPosition(m_startPos.front());
    transform()->SetLocalScale(Vector3(1.0f));
    for (size_t i = 0; i < diamondIcons.size(); ++i) {
        auto* img = diamondIcons[i].get();
        if (!img) continue;
        // A move or pulse left from the previous play would otherwise fight the new placement.
        TesselEngine::DOKill(*img->transform());
        const bool flies = i < m_startPos.size();
        img->SetEnabled(flies);
        img->transform()->SetLocalScale(Vector3(1.0f));
        if (flies) img->transform()->SetPosition(m_startPos[i]);
    }
}

void DiamondFlyCtrl::Play(float /*time*/) {
    if (FlyingCount() == 0) {
        // Nothing to fly: the caller's end must not wait for a flight that never comes.
        CallPlayOver();
        return;
    }
    StopCoroutine("DiamondFlyEff");
    StartCoroutine(DiamondFlyEff(), "DiamondFlyEff");
}

TesselEngine::Routine DiamondFlyCtrl::DiamondFlyEff() {
    const size_t n = FlyingCount();
    for (size_t i = 0; i < n; ++i)
        if (auto* img = diamondIcons[i].get())
            TesselEngine::DOMove(*img->transform(), m_endPos, 1.0f + 0.1f * static_cast<float>(i));
    co_await TesselEngine::WaitForSeconds{1.0f};
    for (size_t i = 0; i < n; ++i) {
        if (auto* img = diamondIcons[i].get()) FlightPulse::Pulse(*img->transform());
        // For three diamonds the moves last 1.0, 1.1 and 1.2 s and the pulses start at those same
        // moments; the wait after the last puts the end at 1.3 s.
        co_await TesselEngine::WaitForSeconds{0.1f};
    }
    CallPlayOver();
}
