#pragma once

#include "engine/base/Vector.h"

#include <cstdint>
#include <vector>

namespace eng {

// What a position past either end of a path maps to.
enum class EndOfPathInstruction {
    Loop = 0,    // wraps around to the start
    Reverse = 1, // runs back and forth
    Stop = 2,    // stays at the end
};

// An open chain of cubic Bezier segments. Points run anchor, control, control, anchor, ... (3n + 1 of
// them for n segments). Built from anchors alone, the controls are placed automatically so the path
// passes smoothly through every anchor (autoControlLength scales how far they reach).
class BezierPath {
public:
    BezierPath() = default;
    explicit BezierPath(std::vector<Vector3> anchors, float autoControlLength = 0.3f);
    // Anchors and controls given explicitly; a count that is not 3n + 1 drops the extra points (log line).
    static BezierPath FromPoints(std::vector<Vector3> points);

    int NumPoints() const { return static_cast<int>(points_.size()); }
    int NumAnchors() const { return points_.empty() ? 0 : NumSegments() + 1; }
    int NumSegments() const { return points_.size() < 4 ? 0 : static_cast<int>((points_.size() - 1) / 3); }
    const std::vector<Vector3>& Points() const { return points_; }
    // Out-of-range indices answer the origin.
    Vector3 GetPoint(int index) const;
    Vector3 GetAnchor(int anchorIndex) const { return GetPoint(anchorIndex * 3); }
    bool autoControls() const { return auto_; }

    // Appends an anchor; with automatic controls they are placed again.
    void AddAnchor(Vector3 anchor);

    // Position and derivative on a segment at t in [0, 1].
    Vector3 Evaluate(int segment, float t) const;
    Vector3 Derivative(int segment, float t) const;

    // Counts changes, so vertex paths know when to sample again.
    uint32_t Version() const { return version_; }

private:
    void PlaceControls();

    std::vector<Vector3> points_;
    std::vector<Vector3> anchors_; // with automatic controls
    float autoControlLength_ = 0.3f;
    bool auto_ = false;
    uint32_t version_ = 0;
};

} // namespace eng
