#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector.h"
#include "engine/render/BezierPath.h"

#include <vector>

namespace eng {

// Where a time (0 = start, 1 = end, by distance) falls between two vertices.
struct TimeOnPathData {
    int previousIndex = 0;
    int nextIndex = 0;
    float percentBetweenIndices = 0.f;
};

// A Bezier path sampled into evenly spaced vertices, for moving along it at constant speed. Times are
// normalised distances (vertex i of n + 1 sits at time i / n). A path in the XY plane has its normals
// in that plane, so rotations turn about z.
class VertexPath {
public:
    VertexPath() = default;
    // spacing: the largest distance between neighbouring vertices (all gaps come out equal).
    explicit VertexPath(const BezierPath& path, float spacing = 0.1f);

    int NumPoints() const { return static_cast<int>(points_.size()); }
    // Out-of-range indices answer the origin (and time 0).
    Vector3 GetPoint(int index) const;
    float GetTime(int index) const;
    Vector3 GetTangent(int index) const;
    Vector3 GetNormal(int index) const;
    float length() const { return length_; }

    TimeOnPathData CalculatePercentOnPathData(float t, EndOfPathInstruction end) const;
    Vector3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetPointAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetDirection(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetDirectionAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetNormal(float t, EndOfPathInstruction end) const;
    // Facing along the path (forward) with the path's normal as up.
    Quaternion GetRotation(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Quaternion GetRotationAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    TimeOnPathData CalculateClosestPointOnPathData(Vector3 point) const;
    Vector3 GetClosestPointOnPath(Vector3 point) const;
    float GetClosestTimeOnPath(Vector3 point) const;
    float GetClosestDistanceAlongPath(Vector3 point) const;
    // The vertex nearest the point (the first of equals); 0 for an empty path.
    int GetClosestVertexIndex(Vector3 point) const;

private:
    float TimeForDistance(float d) const { return length_ > 0.f ? d / length_ : 0.f; }

    std::vector<Vector3> points_;
    std::vector<Vector3> tangents_;
    std::vector<Vector3> normals_;
    std::vector<float> times_;
    float length_ = 0.f;
};

} // namespace eng
