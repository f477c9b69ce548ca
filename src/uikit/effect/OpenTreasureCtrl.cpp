#include "uikit/effect/OpenTreasureCtrl.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/tween/TransformTweens.h"
#include "uikit/effect/EffectSpace.h"
#include "uikit/effect/FlightPulse.h"

using TesselEngine::Math3D;
using TesselEngine::Vector3;

void OpenTreasureCtrl::Awake() {
    boxAnim = gameObject()->GetComponent<TesselEngine::Animation>();
    goldIconsTf = gameObject()->FindChild("GoldIcons");
    if (auto* group = goldIconsTf.get())
        for (auto* img : group->GetComponentsInChildren<TesselEngine::Image>())
            if (img->gameObject() != group) goldIcons.emplace_back(img);
}

void OpenTreasureCtrl::Init(const AnimParams& parms, std::function<void()> palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_startPos = Param<Vector3>(parms, "START_POS");
    m_endPos = Param<Vector3>(parms, "END_POS");
    transform()->SetPosition(m_startPos);
    transform()->SetLocalScale(Vector3(1.0f));
    for (auto& ref : goldIcons)
        if (auto* img = ref.get()) {
            TesselEngine::DOKill(*img->transform());
            img->transform()->SetLocalScale(Vector3(1.0f));
            img->transform()->SetPositionAndRotation(m_startPos, EffectSpace::RandomRotation());
        }
}

void OpenTreasureCtrl::Play(float /*time*/) {
    StopCoroutine("GoldFlyEff");
    StartCoroutine(GoldFlyEff(), "GoldFlyEff");
}

TesselEngine::Routine OpenTreasureCtrl::GoldFlyEff() {
    const float unit = EffectSpace::Unit();
    TesselEngine::GameObject* group = goldIconsTf.get();
    if (group) group->SetActive(false);
    if (auto* anim = boxAnim.get()) anim->Play();
    co_await TesselEngine::WaitForSeconds{1.0f};
    if (group) group->SetActive(true);
    const Vector3 groupPos = group ? group->transform()->position() : transform()->position();
    for (auto& ref : goldIcons)
        if (auto* img = ref.get()) {
            const Vector3 r = EffectSpace::InsideUnitSphere();
            TesselEngine::DOMove(*img->transform(),
                                 groupPos + Vector3(10.0f * r.x, 8.0f * std::abs(r.y) - 2.0f, 0.0f) * unit, 0.3f);
        }
    co_await TesselEngine::WaitForSeconds{0.3f};
    for (auto& ref : goldIcons)
        if (auto* img = ref.get()) {
            const float d = TesselEngine::Random::Range(-4.0f, -1.0f);
            auto& t = *img->transform();
            TesselEngine::DOMove(t, t.position() + Vector3(0.0f, d * unit, 0.0f), 0.5f);
            TesselEngine::DORotate(t, t.rotation() * Math3D::Euler(30.0f, 30.0f, 30.0f), 0.5f);
        }
    co_await TesselEngine::WaitForSeconds{0.5f};
    for (size_t i = 0; i < goldIcons.size(); ++i)
        if (auto* img = goldIcons[i].get()) {
            const float time = 0.3f + 0.1f * static_cast<float>(i / 2);
            TesselEngine::DOMove(*img->transform(), m_endPos, time);
            TesselEngine::DORotate(*img->transform(), Math3D::Identity(), time);
        }
    co_await TesselEngine::WaitForSeconds{0.3f};
    for (size_t i = 0; i < goldIcons.size(); ++i) {
        if (i % 2 == 0) continue;
        if (auto* img = goldIcons[i].get()) FlightPulse::Pulse(*img->transform());
        co_await TesselEngine::WaitForSeconds{0.1f};
    }
    CallPlayOver();
}
