/*
 * Moves the guide's tip panel and finger from elapsed frame time. The tip pops up to full size,
 * reports that once, and slides to a configured height when its Animator enters a listed state.
 * The finger loops a tap and takes only its pace from the Animator.
 */
#include "screens/guide/GuideAnims.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/JsonProps.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "screens/guide/GuideViewComplete.h"

namespace {
// Fast at first, then slowing: 0.5 gives 0.75.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
}  // namespace

// --- the tip panel ---

void GuideTipAnim::ReadProperties(const nlohmann::json& props) {
    // Maps state names to target heights; entries that aren't numbers are skipped.
    if (const auto* s = TesselEngine::JsonProps::Find(props, "states"); s && s->is_object())
        for (auto it = s->begin(); it != s->end(); ++it)
            if (it.value().is_number()) states[it.key()] = it.value().get<float>();
}

void GuideTipAnim::OnEnable() {
    m_pop = 0.0f;
    m_popDone = false;
    m_sliding = false;
    // Only states entered from now on move the panel.
    m_lastState = 0;
    m_lastTime = 0.0f;
    if (auto* anim = gameObject()->GetComponent<TesselEngine::Animator>()) {
        const TesselEngine::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
        m_lastState = info.shortNameHash;
        m_lastTime = info.normalizedTime;
    }
    // Sets the pop's starting size now, so the panel isn't seen at full size before the first
    // Update.
    transform()->SetLocalScale(TesselEngine::Vector3(0.7f));
}

void GuideTipAnim::Update() {
    const float dt = TesselEngine::Time::deltaTime();
    if (!m_popDone) {
        m_pop += dt;
        const float k = std::min(1.0f, m_pop / kPopTime);
        transform()->SetLocalScale(TesselEngine::Vector3(0.7f + 0.3f * EaseOut(k)));
        if (k >= 1.0f) {
            m_popDone = true;
            // m_popDone is set first, so the relay is called once per enabling.
            if (auto* relay = gameObject()->GetComponent<GuideViewComplete>()) relay->OnGuideViewComplete();
        }
    }
    TesselEngine::RectTransform* rect = TesselEngine::RectTransform::From(transform());
    TesselEngine::Animator* anim = gameObject()->GetComponent<TesselEngine::Animator>();
    if (!rect || !anim) return;
    const TesselEngine::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
    // A falling time means the same state was started again, for example from 0.8 back to 0.1.
    const bool entered = info.shortNameHash != m_lastState || info.normalizedTime < m_lastTime;
    m_lastState = info.shortNameHash;
    m_lastTime = info.normalizedTime;
    if (entered)
        for (const auto& [name, y] : states)
            if (info.IsName(name)) {
                m_sliding = true;
                m_slideT = 0.0f;
                // Starts at the current height, so a slide interrupted by another goes on without
                // a jump.
                m_fromY = rect->anchoredPosition().y;
                m_toY = y;
            }
    if (!m_sliding) return;
    m_slideT += dt;
    const float k = std::min(1.0f, m_slideT / kSlideTime);
    rect->SetAnchoredPosition({rect->anchoredPosition().x, m_fromY + (m_toY - m_fromY) * EaseOut(k)});
    if (k >= 1.0f) m_sliding = false;
}

// --- the finger ---

void GuideFingerAnim::ReadProperties(const nlohmann::json& props) {
    TesselEngine::JsonProps::Read(props, "part", part);
    TesselEngine::JsonProps::Read(props, "ring", ring);
    TesselEngine::JsonProps::Read(props, "world", world);
}

void GuideFingerAnim::OnEnable() { m_t = 0.0f; }

void GuideFingerAnim::Update() {
    TesselEngine::Animator* anim = gameObject()->GetComponent<TesselEngine::Animator>();
    // An Animator speed of 0 freezes the tap.
    const float speed = anim ? anim->speed() : 1.0f;
    m_t += TesselEngine::Time::deltaTime() * speed;
    const float phase = std::fmod(m_t / kTapPeriod, 1.0f);
    // Down fast, up slow: the finger presses, then lifts.
    const float press = phase < 0.3f ? phase / 0.3f : 1.0f - (phase - 0.3f) / 0.7f;
    // Press peaks at phase 0.3: phases 0.15 and 0.65 both give 0.5.
    if (TesselEngine::GameObject* hand = gameObject()->FindChild(part)) {
        // The rest position is taken once, before the first move; taking it again later would add
        // earlier lifts to it.
        if (!m_rest) {
            m_handRest = hand->transform()->localPosition();
            m_rest = true;
        }
        const float lift = (1.0f - press) * (world ? 0.35f : 22.0f);
        // The hand points up at the target from below, so a lift moves it down and away.
        hand->transform()->SetLocalPosition(m_handRest + TesselEngine::Vector3(0.0f, -lift, 0.0f));
    }
    // The ring grows with the press, from 0.55 to 1.1.
    if (TesselEngine::GameObject* r = gameObject()->FindChild(ring))
        r->transform()->SetLocalScale(TesselEngine::Vector3(0.55f + 0.55f * press));
}
