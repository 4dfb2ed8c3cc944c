/*
 * Answers world-space queries along a curve stored in the object's space. Data flows one way
 * through two caches: the points build the Bezier path, and that path with vertexSpacing builds
 * the sampled vertices. The const getters refresh these mutable caches on demand, so even a read
 * may rebuild them. World points are converted to local space before a search, and positions and
 * directions are converted back on the way out.
 */
#include "engine/render/PathCreator.h"

#include "engine/core/Transform.h"

namespace eng {

// Staleness is found by comparing the points with the copy last built from, so a writer need not
// set a flag. The returned reference shows new contents after a later rebuild.
const BezierPath& PathCreator::bezierPath() const {
    // Data may have been written through Serialize since the last build.
    if (!bezierBuilt_ || builtAuto_ != autoControls_ || builtPoints_ != points_) {
        bezier_ = autoControls_ ? BezierPath(points_) : BezierPath::FromPoints(points_);
        builtPoints_ = points_;
        builtAuto_ = autoControls_;
        bezierBuilt_ = true;
        // The vertices were sampled from the old curve, so path() has to sample again.
        verticesBuilt_ = false;
    }
    return bezier_;
}

void PathCreator::SetBezierPath(BezierPath path) {
    // The points are copied out before the path is moved from. They include the controls, so
    // automatic placement is switched off, and the built copies are updated to keep the next query
    // from rebuilding the same curve.
    points_ = path.Points();
    autoControls_ = false;
    bezier_ = std::move(path);
    builtPoints_ = points_;
    builtAuto_ = false;
    bezierBuilt_ = true;
    verticesBuilt_ = false;
}

const VertexPath& PathCreator::path() const {
    // This has to come before the test below, since refreshing the curve may clear verticesBuilt_.
    // The spacing is compared as well because it is a public field that can change unannounced.
    const BezierPath& bezier = bezierPath();
    if (!verticesBuilt_ || builtSpacing_ != vertexSpacing) {
        vertices_ = VertexPath(bezier, vertexSpacing);
        builtSpacing_ = vertexSpacing;
        verticesBuilt_ = true;
    }
    return vertices_;
}

Vector3 PathCreator::ToWorld(Vector3 local) const {
    return transform() != nullptr ? transform()->TransformPoint(local) : local;
}

Vector3 PathCreator::ToLocal(Vector3 world) const {
    return transform() != nullptr ? transform()->InverseTransformPoint(world) : world;
}

Vector3 PathCreator::DirectionToWorld(Vector3 local) const {
    return transform() != nullptr ? transform()->TransformDirection(local) : local;
}

Vector3 PathCreator::GetVertex(int index) const {
    return index >= 0 && index < vertexCount() ? ToWorld(path().GetPoint(index)) : Vector3::Zero();
}

Vector3 PathCreator::GetPointAtTime(float t, EndOfPathInstruction end) const {
    return ToWorld(path().GetPointAtTime(t, end));
}

// The distance is measured in the object's own units, as length() is; the transform is applied to
// the resulting point afterwards.
Vector3 PathCreator::GetPointAtDistance(float d, EndOfPathInstruction end) const {
    return ToWorld(path().GetPointAtDistance(d, end));
}

Vector3 PathCreator::GetDirectionAtDistance(float d, EndOfPathInstruction end) const {
    return DirectionToWorld(path().GetDirectionAtDistance(d, end));
}

Quaternion PathCreator::GetRotationAtDistance(float d, EndOfPathInstruction end) const {
    const VertexPath& p = path();
    // Distance becomes normalised time: 1 along a path of length 4 is 0.25, and 5 is 1.25, which
    // the end instruction then resolves. A path without length uses 0 to avoid the division.
    const float t = p.length() > 0.f ? d / p.length() : 0.f;
    return Quaternion::LookRotation(DirectionToWorld(p.GetDirection(t, end)), DirectionToWorld(p.GetNormal(t, end)));
}

int PathCreator::GetNextVertexIndexAtTime(float t, EndOfPathInstruction end) const {
    return path().CalculatePercentOnPathData(t, end).nextIndex;
}

// Nearness is judged in the object's space, and the point found is then taken back to world space.
Vector3 PathCreator::GetClosestPointOnPath(Vector3 worldPoint) const {
    return ToWorld(path().GetClosestPointOnPath(ToLocal(worldPoint)));
}

float PathCreator::GetClosestTimeOnPath(Vector3 worldPoint) const {
    return path().GetClosestTimeOnPath(ToLocal(worldPoint));
}

float PathCreator::GetClosestDistanceAlongPath(Vector3 worldPoint) const {
    return path().GetClosestDistanceAlongPath(ToLocal(worldPoint));
}

int PathCreator::GetClosestVertexIndex(Vector3 worldPoint) const {
    return path().GetClosestVertexIndex(ToLocal(worldPoint));
}

// No cache is reset here; the comparisons in bezierPath() and path() notice loaded values at the
// next query.
void PathCreator::Serialize(Fields& f) {
    Component::Serialize(f);
    f.Field("points", points_);
    f.Field("autoControls", autoControls_);
    f.Field("vertexSpacing", vertexSpacing);
}

} // namespace eng
