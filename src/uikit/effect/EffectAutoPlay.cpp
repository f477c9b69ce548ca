/*
 * Reads a motion description from the template and replays it from the start whenever the object
 * is enabled. `Awake` records the resting pose, `OnEnable` returns to it and starts the scale,
 * alpha and move tweens, and `OnDisable` kills them and returns to it again. The spin is separate:
 * `Update` turns the object each frame, without regard to delay, duration or easing.
 */
#include "uikit/effect/EffectAutoPlay.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiJson.h"
#include "engine/world/SpriteRenderer.h"

using TesselEngine::Vector3;

namespace {

bool ReadScale(const nlohmann::json& j, const char* key, Vector3& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    // A single number means a uniform scale: 1.5 becomes (1.5, 1.5, 1.5).
    if (it->is_number()) {
        out = Vector3(it->get<float>());
        return true;
    }
    return TesselEngine::UiJson::Read(j, key, out);
}

}  // namespace

void EffectAutoPlay::ReadProperties(const nlohmann::json& props) {
    using TesselEngine::UiJson;
    UiJson::Read(props, "duration", duration);
    UiJson::Read(props, "delay", delay);
    UiJson::Read(props, "loop", loop);
    // The flag is set by either end alone; the missing end keeps its default of 1.
    if (ReadScale(props, "scaleFrom", scaleFrom)) hasScale = true;
    if (ReadScale(props, "scaleTo", scaleTo)) hasScale = true;
    if (UiJson::Read(props, "alphaFrom", alphaFrom)) hasAlpha = true;
    if (UiJson::Read(props, "alphaTo", alphaTo)) hasAlpha = true;
    if (auto it = props.find("move"); it != props.end() && it->is_array() && it->size() >= 2) {
        // Two elements are enough, and z is then 0; a shorter array leaves the offset unchanged.
        move = Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), it->size() > 2 ? (*it)[2].get<float>() : 0.0f);
    }
    UiJson::Read(props, "spin", spin);
    std::string easeName;
    if (UiJson::Read(props, "ease", easeName))
        for (int e = 0; e <= static_cast<int>(TesselEngine::Ease::InOutBounce); ++e)
            if (easeName == TesselEngine::EaseName(static_cast<TesselEngine::Ease>(e)))
                ease = static_cast<TesselEngine::Ease>(e);
}

void EffectAutoPlay::Awake() {
    // Recorded once, so that a pooled object disabled in mid-flight does not take its displaced
    // pose as the new rest.
    restPosition_ = transform()->localPosition();
    restRotation_ = transform()->localRotation();
}

float EffectAutoPlay::Alpha() const {
    // Graphic, then sprite, then text: `SetAlpha` tests in the same order, so both work on the
    // same component. With none of them the alpha reads as 1.
    if (auto* g = GetComponent<TesselEngine::Graphic>()) return g->color().a;
    if (auto* s = GetComponent<TesselEngine::SpriteRenderer>()) return s->color().a;
    if (auto* t = GetComponent<TesselEngine::TextMesh>()) return t->color.a;
    return 1.0f;
}

void EffectAutoPlay::SetAlpha(float a) {
    if (auto* g = GetComponent<TesselEngine::Graphic>()) {
        auto c = g->color();
        c.a = a;
        g->SetColor(c);
    } else if (auto* s = GetComponent<TesselEngine::SpriteRenderer>()) {
        auto c = s->color();
        c.a = a;
        s->SetColor(c);
    } else if (auto* t = GetComponent<TesselEngine::TextMesh>()) {
        t->color.a = a;
    }
}

// Stops the tweens before resetting the pose, so none writes over it. Scale and alpha are not
// touched here; `OnEnable` sets their start values when they are animated.
void EffectAutoPlay::Restore() {
    for (auto& t : tweens_) t.Kill(false);
    tweens_.clear();
    transform()->SetLocalPosition(restPosition_);
    transform()->SetLocalRotation(restRotation_);
    spun_ = 0.0f;
}

void EffectAutoPlay::OnEnable() {
    Restore();
    auto* mgr = TesselEngine::TweenManager::Current();
    if (!mgr) return;
    // -1 repeats without end, 1 plays once.
    const int loops = loop ? -1 : 1;
    TesselEngine::Transform& tr = *transform();
    if (hasScale) {
        tr.SetLocalScale(scaleFrom);
        tweens_.push_back(TesselEngine::DOScale(tr, scaleTo, duration).SetDelay(delay).SetEase(ease).SetLoops(loops));
    }
    if (hasAlpha) {
        // Set at once so that the start value already shows during the delay, and so that the
        // tween's getter begins from it.
        SetAlpha(alphaFrom);
        // The tween manager holds these closures, so they test the reference rather than rely on
        // `this` still existing.
        TesselEngine::ObjectRef<EffectAutoPlay> self(this);
        tweens_.push_back(mgr->To([self] { return self ? self->Alpha() : 0.0f; },
                                  [self](float a) {
                                      if (self) self->SetAlpha(a);
                                  },
                                  alphaTo, duration)
                              .SetTarget(&tr, tr.Watch())
                              .SetDelay(delay)
                              .SetEase(ease)
                              .SetLoops(loops));
    }
    if (move != Vector3(0.0f))
        tweens_.push_back(TesselEngine::DOLocalMove(tr, restPosition_ + move, duration)
                              .SetDelay(delay)
                              .SetEase(ease)
                              .SetLoops(loops));
}

void EffectAutoPlay::OnDisable() {
    Restore();
}

void EffectAutoPlay::Update() {
    if (spin == 0.0f) return;
    spun_ += spin * TesselEngine::Time::deltaTime();
    // Rebuilt from the rest rotation and the summed angle, so rounding errors do not pile up in
    // the quaternion. At 90 degrees per second, half a second gives 45 degrees.
    transform()->SetLocalRotation(restRotation_ * TesselEngine::Math3D::AngleAxis(spun_, Vector3(0.0f, 0.0f, 1.0f)));
}
