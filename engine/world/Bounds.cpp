/*
 * Tests and grows boxes held as centre and half sizes. Contains and Intersects compare centre
 * distances with extents axis by axis, so touching faces count as a hit, while IntersectRay and
 * both Encapsulate forms work from the min and max corners.
 */
#include "engine/world/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/world/Ray.h"

namespace TesselEngine {

Bounds Bounds::FromMinMax(const Vector3& mn, const Vector3& mx) {
    Bounds b;
    b.center = (mn + mx) * 0.5f;
    // abs keeps the extents non-negative for swapped corners: 4 and 0 give centre 2, extent 2.
    b.extents = glm::abs(mx - mn) * 0.5f;
    return b;
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 d = glm::abs(o.center - center);
    const Vector3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // t0..t1 is the stretch of the ray inside all axis slabs handled so far. Starting at 0 rules
    // out boxes behind the origin; distances count in lengths of `direction`.
    float t0 = 0.0f, t1 = std::numeric_limits<float>::infinity();
    const Vector3 mn = min(), mx = max();
    for (int i = 0; i < 3; ++i) {
        const float o = ray.origin[i], d = ray.direction[i];
        // A ray parallel to the slab is handled apart, since an origin on a face would give 0 / 0.
        if (d == 0.0f) {
            if (o < mn[i] || o > mx[i]) return false;
            continue;
        }
        float a = (mn[i] - o) / d, b = (mx[i] - o) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (!(t0 <= t1)) return false;
    }
    distance = t0;
    return true;
}

// A default box is a point at the origin, so growing one takes the origin in too.
void Bounds::Encapsulate(const Vector3& p) {
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

void Bounds::Encapsulate(const Bounds& o) {
    *this = FromMinMax(glm::min(min(), o.min()), glm::max(max(), o.max()));
}

Bounds Bounds::Transformed(const Bounds& local, const Matrix4x4& m) {
    // Centre moves with the matrix; extents spread over the absolute axes.
    const Vector3 c = Vector3(m * Vector4(local.center, 1.0f));
    const glm::mat3 r(m);
    Vector3 e(0.0f);
    // Summing absolute column contributions gives the farthest corner per axis without visiting
    // all eight: extents (1, 1, 0) turned 45 degrees about z give about 1.41 in x and y.
    for (int col = 0; col < 3; ++col) e += glm::abs(r[col]) * local.extents[col];
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
}

}  // namespace TesselEngine
