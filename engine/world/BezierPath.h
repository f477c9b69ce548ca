#pragma once
// A path of cubic Bezier segments authored in a template, sampled by distance along it and by
// fraction of its length. The arc-length table is built once (and again when the path or its
// transform changes); each look-up is a binary search in it followed by one exact evaluation.
//
// Authoring: either "controlPoints" (anchor, handle, handle, anchor, handle, handle, anchor...:
// 3n+1 points open, 3n closed) or "points" (anchors only; smooth handles are derived). Points
// are in the object's local space unless "space" is "World".
//
// Rotation along the path faces the tangent; its up is the tangent turned a quarter turn
// counter-clockwise about the view axis (a path running along +x has up +y).
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/base/Math3D.h"

namespace TesselEngine {

enum class EndOfPathInstruction { Stop = 0, Loop = 1, Reverse = 2 };

class BezierPath : public Behaviour {
public:
    enum class Space { Local, World };

    // Replaces the control points (see above). Fewer than two give an empty path at the
    // object's position.
    void SetControlPoints(std::vector<Vector3> points, bool closed = false, Space space = Space::Local);
    // Anchors only, with smooth derived handles.
    void SetAnchors(const std::vector<Vector3>& anchors, bool closed = false, Space space = Space::Local);
    const std::vector<Vector3>& controlPoints() const { return points_; }
    bool isClosed() const { return closed_; }
    Space space() const { return space_; }
    int segmentCount() const;

    // Total length in world units.
    float length() const;
    // Past either end the path stops there (Stop), starts over (Loop) or comes back (Reverse).
    Vector3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    Vector3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    Quaternion GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    // `time` is the fraction of the length, 0 at the start and 1 at the end.
    Vector3 GetPointAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    Quaternion GetRotationAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    Vector3 GetDirectionAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    // The distance along the path of the path point nearest to `point`.
    float GetClosestDistanceAlongPath(const Vector3& point) const;
    float GetClosestTimeOnPath(const Vector3& point) const;
    Vector3 GetClosestPointOnPath(const Vector3& point) const;

    // Number of table entries (for tests and diagnostics).
    size_t sampleCount() const;

    // {"controlPoints": [[x,y,z], ...] | "points": [[x,y,z], ...], "closed", "space": "Local" | "World"}
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<Component> Clone() const override;

private:
    struct Sample {
        float distance;  // from the start
        float param;     // segment index + local parameter 0..1
        Vector3 point;   // world
    };

    void Rebuild() const;
    void EnsureTable() const;
    Vector3 ControlWorld(int index) const;
    void SegmentPoints(int segment, Vector3 out[4]) const;  // world control points of a segment
    float WrapDistance(float distance, EndOfPathInstruction end) const;
    // Parameter (segment + u) at a distance already in 0..length.
    float ParamAtDistance(float distance) const;
    Vector3 PointAtParam(float param) const;
    Vector3 TangentAtParam(float param) const;

    std::vector<Vector3> points_;
    bool closed_ = false;
    Space space_ = Space::Local;

    mutable std::vector<Sample> table_;
    mutable std::vector<Vector3> worldPoints_;
    mutable bool dirty_ = true;
    mutable std::uint64_t builtAt_ = 0;  // transform epoch of the table
};

}  // namespace TesselEngine
