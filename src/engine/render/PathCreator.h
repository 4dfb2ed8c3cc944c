#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/BezierPath.h"
#include "engine/render/VertexPath.h"

#include <cstdint>
#include <vector>

namespace eng {

// Holds a Bezier path in its object's space and answers queries along it in world space, through an
// evenly spaced vertex path sampled when first needed after a change. From data: "points" are the
// anchors (controls placed automatically) unless "autoControls" is false, when they are anchors and
// controls (3n + 1).
class PathCreator : public Component {
public:
    // The largest gap between the vertices of the sampled path, in the object's units.
    float vertexSpacing = 0.1f;

    const BezierPath& bezierPath() const;
    void SetBezierPath(BezierPath path);
    // The sampled path in the object's own space.
    const VertexPath& path() const;

    float length() const { return path().length(); }
    int vertexCount() const { return path().NumPoints(); }
    // World position of a vertex; the origin for an index out of range.
    Vector3 GetVertex(int index) const;
    // Normalised time of a vertex; 0 for an index out of range.
    float GetVertexTime(int index) const { return path().GetTime(index); }

    Vector3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetPointAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetDirectionAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Quaternion GetRotationAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The vertex that follows the point at time t (the end of its segment).
    int GetNextVertexIndexAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    Vector3 GetClosestPointOnPath(Vector3 worldPoint) const;
    float GetClosestTimeOnPath(Vector3 worldPoint) const;
    float GetClosestDistanceAlongPath(Vector3 worldPoint) const;
    int GetClosestVertexIndex(Vector3 worldPoint) const;

    void Serialize(Fields& f) override;

private:
    Vector3 ToWorld(Vector3 local) const;
    Vector3 ToLocal(Vector3 world) const;
    Vector3 DirectionToWorld(Vector3 local) const;

    std::vector<Vector3> points_;
    bool autoControls_ = true;
    // Rebuilt from the data above when it changes.
    mutable BezierPath bezier_;
    mutable VertexPath vertices_;
    mutable std::vector<Vector3> builtPoints_;
    mutable bool builtAuto_ = true;
    mutable float builtSpacing_ = -1.f;
    mutable bool bezierBuilt_ = false;
    mutable bool verticesBuilt_ = false;
};

} // namespace eng
