/*
 * Supplies the reward flights with a length unit and an origin taken from the current screen, and
 * with random points and rotations.
 */
#include "uikit/effect/EffectSpace.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/platform/Screen.h"
#include "uikit/view/UIManager.h"

float EffectSpace::Unit() {
    // A height of 1080 pixels gives a unit of 45.
    return static_cast<float>(TesselEngine::Screen::height()) / 24.0f;
}

TesselEngine::Vector3 EffectSpace::Origin() {
    // Without a UI manager the middle of the screen stands in.
    if (UIManager* ui = UIManager::Instance()) {
        TesselEngine::Vector3 o = ui->UIOrigin();
        o.z = 0.0f;
        return o;
    }
    return {static_cast<float>(TesselEngine::Screen::width()) * 0.5f,
            static_cast<float>(TesselEngine::Screen::height()) * 0.5f, 0.0f};
}

TesselEngine::Vector3 EffectSpace::InsideUnitSphere() {
    using TesselEngine::Random;
    for (int i = 0; i < 64; ++i) {
        const TesselEngine::Vector3 p(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                                      Random::Range(-1.0f, 1.0f));
        // Draws from the enclosing cube and keeps a point inside the sphere, about 52% of draws,
        // which keeps the spread uniform. After 64 misses the centre is returned, so the loop is
        // bounded.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
    return TesselEngine::Vector3(0.0f);
}

TesselEngine::Quaternion EffectSpace::RandomRotation() {
    using TesselEngine::Random;
    // Shoemake's uniform quaternion.
    const float u1 = Random::value(), u2 = Random::value() * 6.2831853f, u3 = Random::value() * 6.2831853f;
    // The squares of a and b sum to 1, so the quaternion already has unit length and normalizing
    // only removes rounding error.
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return glm::normalize(
        TesselEngine::Quaternion(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}
