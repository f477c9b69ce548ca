#pragma once
// The arithmetic a value tween needs for each value type: interpolation, relative ends and
// the offset of incremental loops. Rotations interpolate on the sphere.
#include <glm/ext/quaternion_exponential.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace TesselEngine {

template <typename T>
struct TweenValueMath {
    static T Zero() { return T(0.f); }
    // Exactly `b` at t == 1, exactly `a` at t == 0.
    static T Lerp(const T& a, const T& b, float t) { return t == 1.f ? b : a + (b - a) * t; }
    static T Add(const T& base, const T& by) { return base + by; }
    static T Change(const T& from, const T& to) { return to - from; }
    static T Repeat(const T& value, const T& change, int times) { return value + change * static_cast<float>(times); }
};

template <>
struct TweenValueMath<glm::quat> {
    static glm::quat Zero() { return glm::quat(1.f, 0.f, 0.f, 0.f); }
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
        if (t == 1.f) return b;
        if (t == 0.f) return a;
        return glm::slerp(a, b, t);
    }
    // A relative end rotates further by `by`.
    static glm::quat Add(const glm::quat& base, const glm::quat& by) { return by * base; }
    static glm::quat Change(const glm::quat& from, const glm::quat& to) { return to * glm::inverse(from); }
    static glm::quat Repeat(const glm::quat& value, const glm::quat& change, int times) {
        return glm::normalize(glm::pow(change, static_cast<float>(times)) * value);
    }
};

}  // namespace TesselEngine
