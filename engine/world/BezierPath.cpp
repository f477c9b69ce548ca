/*
 * Turns authored points into world-space cubic segments and a table of samples that maps distance
 * along the curve to a curve parameter. Setters just mark the table dirty; queries rebuild it
 * through EnsureTable when the points have changed or, for a local path, the transform has. A
 * distance query runs WrapDistance, then ParamAtDistance, then PointAtParam or TangentAtParam.
 * Those last three read the cached table without checking it, so WrapDistance, which refreshes it
 * by way of length(), has to come first.
 */
#include "engine/world/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/object/JsonProps.h"
#include "engine/platform/Orientation.h"
#include "engine/object/Transform.h"

namespace TesselEngine {
namespace {

constexpr float kSampleSpacing = 0.05f;  // world units between table entries
// The minimum keeps short, strongly bent segments sampled; the maximum bounds the table, so past
// about 25.6 units (512 * 0.05) a segment's samples lie further apart.
constexpr int kMinSteps = 8, kMaxSteps = 512;

Vector3 bezier(const Vector3 p[4], float u) {
    const float v = 1.0f - u;
    return p[0] * (v * v * v) + p[1] * (3.0f * v * v * u) + p[2] * (3.0f * v * u * u) + p[3] * (u * u * u);
}

// Not normalised, and zero at an end whose handle coincides with its anchor; TangentAtParam deals
// with that case.
Vector3 bezierDerivative(const Vector3 p[4], float u) {
    const float v = 1.0f - u;
    return (p[1] - p[0]) * (3.0f * v * v) + (p[2] - p[1]) * (6.0f * v * u) + (p[3] - p[2]) * (3.0f * u * u);
}

bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::vector<Vector3> readPoints(const nlohmann::json& j, const char* key) {
    if (!j.is_array()) JsonProps::Bad(key, "an array of points");
    std::vector<Vector3> out;
    for (const auto& e : j) {
        Vector3 v(0.0f);
        if (!JsonProps::ReadVec<3>(e, v)) JsonProps::Bad(key, "an array of [x, y, z] points");
        out.push_back(v);
    }
    return out;
}

}  // namespace

void BezierPath::SetControlPoints(std::vector<Vector3> points, bool closed, Space space) {
    points_ = std::move(points);
    closed_ = closed;
    space_ = space;
    dirty_ = true;
}

void BezierPath::SetAnchors(const std::vector<Vector3>& anchors, bool closed, Space space) {
    // Handles a third of the way towards the neighbours' mean direction (Catmull-Rom like).
    const size_t n = anchors.size();
    std::vector<Vector3> cps;
    // One anchor has no neighbour to derive handles from, so the points go through as they are and
    // `closed` is dropped.
    if (n < 2) {
        SetControlPoints(anchors, false, space);
        return;
    }
    // Neighbours beyond the ends: a closed path wraps, so at(-1) is the last anchor; an open one
    // repeats its end anchor, so at(-1) is the first.
    auto at = [&](long i) -> const Vector3& {
        if (closed)
            return anchors[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                               static_cast<long>(n))];
        return anchors[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    const long segs = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long s = 0; s < segs; ++s) {
        const Vector3 &p0 = at(s - 1), &p1 = at(s), &p2 = at(s + 1), &p3 = at(s + 2);
        cps.push_back(p1);
        // A sixth of the span between the neighbours is a third of the Catmull-Rom tangent (p2 -
        // p0) / 2. For anchors at x = 0, 3, 6, 9 the segment from 3 to 6 gets handles at 4 and 5.
        cps.push_back(p1 + (p2 - p0) / 6.0f);
        cps.push_back(p2 - (p3 - p1) / 6.0f);
    }
    // A closed path leaves its end anchor out because Rebuild repeats the first point: n anchors
    // give 3n points closed and 3n - 2 open.
    if (!closed) cps.push_back(anchors.back());
    SetControlPoints(std::move(cps), closed, space);
}

int BezierPath::segmentCount() const {
    EnsureTable();
    // Neighbouring segments share an anchor, so 7 points make (7 - 1) / 3 = 2 segments.
    return worldPoints_.size() >= 4 ? static_cast<int>((worldPoints_.size() - 1) / 3) : 0;
}

Vector3 BezierPath::ControlWorld(int index) const {
    const Vector3& p = points_[static_cast<size_t>(index)];
    const Transform* t = transform();
    return space_ == Space::Local && t ? t->TransformPoint(p) : p;
}

void BezierPath::EnsureTable() const {
    const Transform* t = transform();
    // World-space points do not depend on the transform, so its changes matter to local paths
    // alone.
    if (dirty_ || (space_ == Space::Local && t && t->ChangedSince(builtAt_))) Rebuild();
}

void BezierPath::Rebuild() const {
    dirty_ = false;
    builtAt_ = Transform::changeEpoch();
    worldPoints_.clear();
    table_.clear();
    const int n = static_cast<int>(points_.size());
    std::vector<Vector3> wp;
    wp.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        const Vector3 p = ControlWorld(i);
        // A single NaN or infinity would spread through the running distance into every later
        // table entry, so such points are left out.
        if (finite(p)) wp.push_back(p);
    }
    const int m = static_cast<int>(wp.size());
    if (closed_ && m >= 3) {
        // Leftover points that do not fill a segment are cut, then the first point closes the
        // loop: 7 points become 6 plus the repeat, which is two segments.
        wp.resize(static_cast<size_t>(m / 3 * 3));
        wp.push_back(wp.front());
        worldPoints_ = std::move(wp);
    } else if (m >= 4) {
        // Keeps the largest 3k + 1 points: of 9, the first 7 stay.
        wp.resize(static_cast<size_t>((m - 1) / 3 * 3 + 1));
        worldPoints_ = std::move(wp);
    } else if (m >= 2) {
        // Too few for a curve: a straight line from the first to the last point.
        const Vector3 a = wp.front(), b = wp.back();
        // Handles at the thirds make the curve parameter proportional to distance along the line.
        worldPoints_ = {a, a + (b - a) / 3.0f, a + (b - a) * (2.0f / 3.0f), b};
    }

    const int segs = worldPoints_.size() >= 4 ? static_cast<int>((worldPoints_.size() - 1) / 3) : 0;
    if (segs == 0) {
        const Transform* t = transform();
        // `wp` still holds its points here, because having no segments means that none of the
        // branches above moved it away.
        const Vector3 at = m >= 1 ? wp.front() : (t ? t->position() : Vector3(0.0f));
        // The table gets an entry even for an empty path; length() and PointAtParam take back()
        // and front() without testing for emptiness.
        table_.push_back(Sample{0.0f, 0.0f, at});
        worldPoints_ = {at};
        return;
    }
    float dist = 0.0f;
    table_.push_back(Sample{0.0f, 0.0f, worldPoints_[0]});
    for (int s = 0; s < segs; ++s) {
        Vector3 p[4];
        SegmentPoints(s, p);
        const float chord = glm::length(p[3] - p[0]);
        const float net = glm::length(p[1] - p[0]) + glm::length(p[2] - p[1]) + glm::length(p[3] - p[2]);
        // The arc length lies between the chord and the control polygon, so their mean is a fair
        // guess. A chord of 3 and a polygon of 5 give 4 units, about 80 steps.
        const float estimate = (chord + net) * 0.5f;
        const int steps = std::clamp(static_cast<int>(std::ceil(estimate / kSampleSpacing)), kMinSteps, kMaxSteps);
        Vector3 prev = p[0];
        for (int j = 1; j <= steps; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(steps);
            const Vector3 q = bezier(p, u);
            dist += glm::length(q - prev);
            // The end of segment 0 is stored as 1.0, the same value as the start of segment 1;
            // both name the same shared anchor.
            table_.push_back(Sample{dist, static_cast<float>(s) + u, q});
            prev = q;
        }
    }
}

void BezierPath::SegmentPoints(int segment, Vector3 out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = worldPoints_[static_cast<size_t>(segment * 3 + i)];
}

size_t BezierPath::sampleCount() const {
    EnsureTable();
    return table_.size();
}

float BezierPath::length() const {
    EnsureTable();
    return table_.back().distance;
}

float BezierPath::WrapDistance(float d, EndOfPathInstruction end) const {
    const float len = length();
    // Written as a negated test so that a NaN length is caught too. A path without length gives 0,
    // which keeps zero out of the fmod calls below, and a non-finite distance gives the start.
    if (!(len > 0.0f) || !std::isfinite(d)) return std::isfinite(d) && d > 0.0f ? len : 0.0f;
    switch (end) {
        case EndOfPathInstruction::Loop: {
            float r = std::fmod(d, len);
            // fmod keeps the sign of `d`: with length 10, -3 becomes 7. A distance of exactly 10
            // gives 0, the start and not the end.
            if (r < 0.0f) r += len;
            return r;
        }
        case EndOfPathInstruction::Reverse: {
            float r = std::fmod(std::fabs(d), 2.0f * len);
            // One period is there and back. With length 10, 13 gives 7 and 23 gives 3; the sign is
            // dropped, so -3 gives 3.
            return r > len ? 2.0f * len - r : r;
        }
        case EndOfPathInstruction::Stop:
        default:
            return std::clamp(d, 0.0f, len);
    }
}

float BezierPath::ParamAtDistance(float d) const {
    // Finds the first entry beyond `d`, so a.distance <= d < b.distance below. At the full length
    // there is no such entry and the last parameter is returned.
    auto it =
        std::upper_bound(table_.begin(), table_.end(), d, [](float v, const Sample& s) { return v < s.distance; });
    if (it == table_.begin()) return table_.front().param;
    if (it == table_.end()) return table_.back().param;
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    const float span = b.distance - a.distance;
    const float f = span > 0.0f ? (d - a.distance) / span : 0.0f;
    // Linear between the two entries: from (0.05, param 0.1) to (0.10, param 0.2), a distance of
    // 0.08 gives 0.16.
    return a.param + f * (b.param - a.param);
}

Vector3 BezierPath::PointAtParam(float param) const {
    const int segs = worldPoints_.size() >= 4 ? static_cast<int>((worldPoints_.size() - 1) / 3) : 0;
    if (segs == 0) return table_.front().point;
    // The path's end has param == segs, one past the last index. With 2 segments, param 2 is
    // clamped to segment 1 and evaluated at u = 1.
    const int s = std::clamp(static_cast<int>(std::floor(param)), 0, segs - 1);
    Vector3 p[4];
    SegmentPoints(s, p);
    return bezier(p, std::clamp(param - static_cast<float>(s), 0.0f, 1.0f));
}

Vector3 BezierPath::TangentAtParam(float param) const {
    const int segs = worldPoints_.size() >= 4 ? static_cast<int>((worldPoints_.size() - 1) / 3) : 0;
    if (segs == 0) return Vector3(0, 0, 1);
    const int s = std::clamp(static_cast<int>(std::floor(param)), 0, segs - 1);
    Vector3 p[4];
    SegmentPoints(s, p);
    const float u = std::clamp(param - static_cast<float>(s), 0.0f, 1.0f);
    Vector3 d = bezierDerivative(p, u);
    if (!(glm::length(d) > 1e-9f)) {
        // Coinciding handles: take the direction to a nearby point instead.
        const float u2 = u < 0.5f ? u + 1e-3f : u - 1e-3f;
        // Ordering the two parameters keeps the difference pointing forward, whichever side u2
        // lies on.
        d = (bezier(p, std::max(u, u2)) - bezier(p, std::min(u, u2)));
        if (!(glm::length(d) > 1e-12f)) d = p[3] - p[0];
    }
    const float len = glm::length(d);
    return len > 0.0f ? d / len : Vector3(0, 0, 1);
}

Vector3 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    const float d = WrapDistance(distance, end);
    return PointAtParam(ParamAtDistance(d));
}

Vector3 BezierPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    const float d = WrapDistance(distance, end);
    return TangentAtParam(ParamAtDistance(d));
}

Quaternion BezierPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    const Vector3 t = GetDirectionAtDistance(distance, end);
    return Orientation::LookRotation(t, glm::cross(t, Vector3(0, 0, -1)));
}

Vector3 BezierPath::GetPointAtTime(float time, EndOfPathInstruction end) const {
    // `time` is not clamped here, so `end` applies to it as well: 1.25 with Loop is a quarter of
    // the way along.
    return GetPointAtDistance(time * length(), end);
}

Quaternion BezierPath::GetRotationAtTime(float time, EndOfPathInstruction end) const {
    return GetRotationAtDistance(time * length(), end);
}

Vector3 BezierPath::GetDirectionAtTime(float time, EndOfPathInstruction end) const {
    return GetDirectionAtDistance(time * length(), end);
}

// Projects the point onto each straight piece between samples and keeps the smallest squared
// distance; the strict comparison lets the earliest of equal matches win. This visits the whole
// table, so its cost grows with the path's length, unlike a look-up by distance.
float BezierPath::GetClosestDistanceAlongPath(const Vector3& point) const {
    EnsureTable();
    if (table_.size() < 2 || !finite(point)) return 0.0f;
    float best = std::numeric_limits<float>::infinity(), bestDist = 0.0f;
    for (size_t i = 0; i + 1 < table_.size(); ++i) {
        const Vector3 a = table_[i].point, ab = table_[i + 1].point - a;
        const float len2 = glm::dot(ab, ab);
        // Clamping keeps the foot of the projection on the piece; a piece of zero length, from
        // coinciding samples, uses its start.
        const float f = len2 > 0.0f ? std::clamp(glm::dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const Vector3 q = a + ab * f;
        const float e = glm::dot(point - q, point - q);
        if (e < best) {
            best = e;
            bestDist = table_[i].distance + f * (table_[i + 1].distance - table_[i].distance);
        }
    }
    return bestDist;
}

float BezierPath::GetClosestTimeOnPath(const Vector3& point) const {
    const float len = length();
    return len > 0.0f ? GetClosestDistanceAlongPath(point) / len : 0.0f;
}

Vector3 BezierPath::GetClosestPointOnPath(const Vector3& point) const {
    // Evaluates the curve again at the distance found, so the result lies on the curve and not on
    // a chord between samples.
    return GetPointAtDistance(GetClosestDistanceAlongPath(point));
}

void BezierPath::ReadProperties(const nlohmann::json& p) {
    // Starts from the current settings, so members absent from the JSON keep their values.
    bool closed = closed_;
    JsonProps::Read(p, "closed", closed);
    Space space = space_;
    std::string s;
    if (JsonProps::Read(p, "space", s)) {
        if (s == "Local")
            space = Space::Local;
        else if (s == "World")
            space = Space::World;
        else
            JsonProps::Bad("space", "\"Local\" or \"World\"");
    }
    // "controlPoints" wins when both lists are present; with neither, the existing points stay and
    // take the new flags.
    if (const auto* cp = JsonProps::Find(p, "controlPoints"))
        SetControlPoints(readPoints(*cp, "controlPoints"), closed, space);
    else if (const auto* ap = JsonProps::Find(p, "points"))
        SetAnchors(readPoints(*ap, "points"), closed, space);
    else
        SetControlPoints(points_, closed, space);
}

std::unique_ptr<Component> BezierPath::Clone() const {
    auto c = std::make_unique<BezierPath>(*this);
    // The copied table holds world points made with the source's transform, so the clone has to
    // build its own.
    c->dirty_ = true;
    return c;
}

}  // namespace TesselEngine
