/*
 * Each Refresh reads a material float, scales the fill's x by it and moves the fill so its left
 * end stays put; without the renderer, material or property the bar shows full.
 */
#include "ants/view/AntProgressBar.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/world/Renderer.h"

namespace Nq::Game {

void AntProgressBar::ReadProperties(const nlohmann::json& props) {
    Behaviour::ReadProperties(props);
    if (!props.is_object()) return;
    if (auto it = props.find("property"); it != props.end() && it->is_string()) property_ = it->get<std::string>();
    if (auto it = props.find("width"); it != props.end() && it->is_number()) width_ = it->get<float>();
}

void AntProgressBar::Awake() {
    // Captured once, before Refresh first writes the transform, since a later capture would take
    // an already shrunken pose.
    if (bound_) return;
    bound_ = true;
    restPosition_ = transform()->localPosition();
    restScale_ = transform()->localScale();
}

void AntProgressBar::Refresh() {
    Awake();
    auto* r = gameObject()->GetComponent<TesselEngine::Renderer>();
    auto m = r ? r->sharedMaterial() : nullptr;
    float v = m && m->HasFloat(property_) ? m->GetFloat(property_) : 1.0f;
    if (!std::isfinite(v)) v = 0.0f;
    shown_ = std::clamp(v, 0.0f, 1.0f);
    TesselEngine::Vector3 s = restScale_;
    s.x *= shown_;
    transform()->SetLocalScale(s);
    TesselEngine::Vector3 p = restPosition_;
    // With width 2, rest scale 1 and shown 0.25 the centre moves 0.75 left, so the left end stays
    // at -1.
    p.x -= width_ * restScale_.x * (1.0f - shown_) * 0.5f;
    transform()->SetLocalPosition(p);
}

}  // namespace Nq::Game
