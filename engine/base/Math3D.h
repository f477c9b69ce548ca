#pragma once
// Vector and rotation types of the engine (glm underneath) and the Euler-angle convention
// that templates and game code use: degrees, applied Z first, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace TesselEngine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

class Math3D {
public:
    // Rotation from Euler angles in degrees (roll about Z, then pitch about X, then yaw about Y).
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    // The inverse of Euler: each angle in [0, 360).
    static Vector3 ToEuler(const Quaternion& q);
    // Rotation of `degrees` about `axis` (normalised here; a zero axis gives identity).
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    static Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
    // Translation * rotation * scale.
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
    // Angle in degrees brought into [0, 360).
    static float Repeat360(float degrees);
};

}  // namespace TesselEngine
