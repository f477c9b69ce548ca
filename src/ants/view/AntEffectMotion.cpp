/*
 * Poses the children of an effect object as a function of elapsed time. Bind records each child's
 * placement and sprite colours once, Advance moves the clock, and Pose works out every value
 * afresh from that record and the time. Nothing accumulates from frame to frame, so setting the
 * time to zero is enough to replay the effect.
 */
#include "ants/view/AntEffectMotion.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/base/Debug.h"
#include "engine/base/SameBits.h"
#include "engine/loop/Time.h"
#include "engine/render/Drawing.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace Nq::Game {

using TesselEngine::Math3D;
using TesselEngine::SameBits;
using TesselEngine::Vector3;

namespace {

constexpr float kDegToRad = 0.017453292519943295f;

// Turns the x axis by the rotation and measures where it points, giving -180 to 180 degrees. A
// quarter turn takes (1, 0) to (0, 1), which reads as 90.
float ZAngle(const TesselEngine::Quaternion& q) {
    const Vector3 r = q * Vector3(1, 0, 0);
    return std::atan2(r.y, r.x) / kDegToRad;
}

}  // namespace

// A key that is absent or of the wrong type leaves its field as it was, and so does an unknown
// motion name, apart from the warning.
void AntEffectMotion::ReadProperties(const nlohmann::json& props) {
    Behaviour::ReadProperties(props);
    if (!props.is_object()) return;
    if (auto it = props.find("motion"); it != props.end() && it->is_string()) {
        const std::string m = it->get<std::string>();
        static const std::pair<const char*, Kind> kinds[] = {{"Burst", Kind::Burst}, {"Glow", Kind::Glow},
                                                             {"Rise", Kind::Rise},   {"Shake", Kind::Shake},
                                                             {"Spin", Kind::Spin},   {"Pulse", Kind::Pulse}};
        bool found = false;
        for (auto& [n, k] : kinds)
            if (m == n) {
                kind_ = k;
                found = true;
            }
        if (!found)
            TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Warning, "AntEffectMotion: unknown motion {0}", m);
    }
    auto num = [&](const char* key, float& out) {
        if (auto it = props.find(key); it != props.end() && it->is_number() && std::isfinite(it->get<float>()))
            out = it->get<float>();
    };
    num("lifetime", lifetime_);
    // Pose and the loop's wrap divide by the lifetime, so it must stay above zero.
    lifetime_ = std::max(0.01f, lifetime_);
    num("speed", speed_);
    num("gravity", gravity_);
    num("spread", spread_);
    num("direction", direction_);
    num("fadeFrom", fadeFrom_);
    num("scaleFrom", scaleFrom_);
    num("scaleTo", scaleTo_);
    num("amplitude", amplitude_);
    if (auto it = props.find("loop"); it != props.end() && it->is_boolean()) loop_ = it->get<bool>();
    if (auto it = props.find("whilePlaying"); it != props.end() && it->is_boolean()) whilePlaying_ = it->get<bool>();
}

void AntEffectMotion::Awake() {
    Bind();
}

void AntEffectMotion::OnEnable() {
    Restart();
}

// Runs once only: a second pass would take already posed values for the resting ones. Children
// added later are not moved.
void AntEffectMotion::Bind() {
    if (bound_ || !gameObject()) return;
    bound_ = true;
    clip_ = gameObject()->GetComponent<TesselEngine::Animation>();
    TesselEngine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        TesselEngine::Transform* c = root->GetChild(i);
        Part p;
        p.tf = c;
        p.position = c->localPosition();
        p.scale = c->localScale();
        p.angle = ZAngle(c->localRotation());
        for (auto* s : c->gameObject()->GetComponentsInChildren<TesselEngine::SpriteRenderer>(true))
            p.sprites.emplace_back(s, s->color());
        parts_.push_back(std::move(p));
    }
}

void AntEffectMotion::Restart() {
    Bind();
    // Posing at once keeps a reused object from showing the last moment of its previous run until
    // the next update.
    time_ = 0.0f;
    Pose();
}

void AntEffectMotion::Update() {
    Advance(TesselEngine::Time::deltaTime());
}

void AntEffectMotion::Advance(float dt) {
    Bind();
    if (!std::isfinite(dt) || dt <= 0.0f) return;
    if (whilePlaying_) {
        // Without an Animation component the clock stands still for good.
        TesselEngine::Animation* a = clip_.get();
        if (!a || !a->isPlaying()) return;
    }
    time_ += dt;
    // A looping clock stays below one lifetime. A one-shot clock runs on, and Pose holds it at the
    // end.
    if (loop_) time_ = std::fmod(time_, lifetime_);
    if (TesselEngine::Drawing::On()) Pose();  // the parts are only seen
}

void AntEffectMotion::Pose() {
    const float t = loop_ ? time_ : std::min(time_, lifetime_);
    const size_t n = parts_.size();
    for (size_t i = 0; i < n; ++i) {
        Part& p = parts_[i];
        TesselEngine::Transform* tf = p.tf.get();
        if (!tf) continue;
        // Looping effects stagger their parts over the cycle; one-shot ones start together.
        float local = t;
        // With four parts and a lifetime of 1 the offsets are 0, 0.25, 0.5 and 0.75.
        if (loop_ && n > 1) local = std::fmod(t + lifetime_ * static_cast<float>(i) / static_cast<float>(n), lifetime_);
        const float life = std::clamp(local / lifetime_, 0.0f, 1.0f);
        const float spreadStep = n > 1 ? spread_ / static_cast<float>(n - 1) : 0.0f;
        // Fans the parts evenly around the direction. Five parts with a spread of 160 around 90
        // head for 10, 50, 90, 130 and 170 degrees.
        const float dirDeg = direction_ - spread_ * 0.5f + spreadStep * static_cast<float>(i);
        const Vector3 dir(std::cos(dirDeg * kDegToRad), std::sin(dirDeg * kDegToRad), 0.0f);
        // Speeds differ a little per part so a burst does not look like a ring.
        const float speed = speed_ * (0.7f + 0.6f * std::fmod(0.618034f * static_cast<float>(i + 1), 1.0f));
        Vector3 pos = p.position;
        Vector3 scale = p.scale;
        float angle = p.angle;
        float alpha = 1.0f;
        switch (kind_) {
            case Kind::Burst:
                pos += dir * (speed * local) + Vector3(0.0f, -0.5f * gravity_ * local * local, 0.0f);
                angle += (i % 2 ? 1.0f : -1.0f) * 240.0f * local;
                scale *= scaleFrom_ + (scaleTo_ - scaleFrom_) * life;
                break;
            case Kind::Glow:
                // Grows fast and then settles: at half the life three quarters of the change is
                // done.
                scale *= scaleFrom_ + (scaleTo_ - scaleFrom_) * (1.0f - (1.0f - life) * (1.0f - life));
                angle += 40.0f * local * (i % 2 ? 1.0f : -1.0f);
                break;
            case Kind::Rise:
                pos += Vector3(amplitude_ * std::sin(6.0f * local + static_cast<float>(i)), speed_ * local, 0.0f);
                scale *= scaleFrom_ + (scaleTo_ - scaleFrom_) * life;
                break;
            case Kind::Shake:
                // The two axes swing at different rates, about 14 and 11 times a second, so the
                // part does not run back and forth on one line.
                pos += Vector3(amplitude_ * std::sin(90.0f * local), amplitude_ * std::sin(71.0f * local + 1.3f), 0.0f);
                break;
            case Kind::Spin:
                // Uses the plain speed_ in degrees per second, not the varied one. A loop joins
                // without a jump when speed times lifetime is a multiple of 360.
                angle += speed_ * local;
                break;
            case Kind::Pulse:
                // One full sine per lifetime, so the scale is back at its resting value where a
                // loop wraps.
                scale *= 1.0f + amplitude_ * std::sin(6.2831853f * local / lifetime_);
                break;
        }
        // Opaque up to fadeFrom_, then linear down to nothing at the end: with 0.5, a life of 0.75
        // gives half the alpha.
        if (kind_ == Kind::Burst || kind_ == Kind::Glow || kind_ == Kind::Rise)
            if (life > fadeFrom_) alpha = std::clamp((1.0f - life) / std::max(1e-3f, 1.0f - fadeFrom_), 0.0f, 1.0f);
        // Values that hold (a shake's scale, a rise's angle) are not set again.
        if (!SameBits(tf->localPosition(), pos)) tf->SetLocalPosition(pos);
        if (!SameBits(tf->localScale(), scale)) tf->SetLocalScale(scale);
        // The rotation is read back after setting and compared as stored, so a turn made by other
        // code is noticed and overwritten. The all-zero start value matches no real rotation,
        // which makes the first pose set it.
        if (!SameBits(p.turnedAngle, angle) || !SameBits(tf->localRotation(), p.turned)) {
            tf->SetLocalRotation(Math3D::AngleAxis(angle, Vector3(0, 0, 1)));
            p.turnedAngle = angle;
            p.turned = tf->localRotation();
        }
        for (auto& [sr, base] : p.sprites)
            if (auto* s = sr.get()) {
                // Starts from the colour recorded at binding; fading the current colour would
                // compound every frame.
                TesselEngine::Color c = base;
                c.a = base.a * alpha;
                s->SetColor(c);
            }
    }
}

}  // namespace Nq::Game
