#include "uikit/effect/GoldFlyCtrl.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "uikit/effect/EffectSpace.h"
#include "uikit/effect/FlightPulse.h"

using TesselEngine::Vector3;

void GoldFlyCtrl::Awake() {
    for (auto* img : gameObject()->GetComponentsInChildren<TesselEngine::Image>())
        if (img->gameObject() != gameObject()) goldIcons.emplace_back(img);
}

void GoldFlyCtrl::Init(const AnimParams& parms, std::function<void()> palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_startPos = Param<Vector3>(parms, "START_POS");
    m_endPos = Param<Vector3>(parms, "END_POS");
    transform()->SetPosition(m_startPos);
    transform()->SetLocalScale(Vector3(1.0f));
    for (auto& ref : goldIcons)
        if (auto* img = ref.get()) {
            TesselEngine::DOKill(*img->transform());
            img->transform()->SetPosition(m_startPos);
            img->transform()->SetLocalScale(Vector3(1.0f));
        }
}

void GoldFlyCtrl::Play(float /*time*/) {
    StopCoroutine("GoldFlyEff");
    StartCoroutine(GoldFlyEff(), "GoldFlyEff");
}

TesselEngine::Routine GoldFlyCtrl::GoldFlyEff() {
    const float unit = EffectSpace::Unit();
    for (auto& ref : goldIcons)
        if (auto* img = ref.get())
            TesselEngine::DOMove(*img->transform(),
                                 img->transform()->position() + EffectSpace::InsideUnitSphere() * (6.0f * unit), 0.2f);
    co_await TesselEngine::WaitForSeconds{0.3f};
    for (size_t i = 0; i < goldIcons.size(); ++i)
        if (auto* img = goldIcons[i].get())
            TesselEngine::DOMove(*img->transform(), m_endPos, 0.3f + 0.1f * static_cast<float>(i));
    co_await TesselEngine::WaitForSeconds{0.3f};
    for (auto& ref : goldIcons) {
        if (auto* img = ref.get()) FlightPulse::Pulse(*img->transform());
        co_await TesselEngine::WaitForSeconds{0.1f};
    }
    CallPlayOver();
}
