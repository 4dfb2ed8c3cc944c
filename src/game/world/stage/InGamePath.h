#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/BezierPath.h"
#include "engine/render/PathCreator.h"

// Position, rotation and vertex queries along a Bezier path, by time (over totalTime) or by ratio.
class InGamePath : public eng::Behaviour {
public:
    eng::Ref<eng::PathCreator> mainPath;
    float totalTime = 0.5f;

    void SetPath(eng::PathCreator* path) { mainPath = path; }
    void SetTime(float time) { totalTime = time; }
    float TotalDuration() const { return totalTime; }

    // The point at a normalised position along the path; inst maps ratios outside 0 to 1.
    eng::Vector3 GetPathByRatio(float ratio, eng::EndOfPathInstruction inst) const;
    eng::Vector3 GetPathByTime(float time, eng::EndOfPathInstruction inst) const;
    // time / totalTime; 0 for a total time of 0 or less.
    float GetPathRatioByTime(float time) const;
    // The rotation about z of the path at distance time (looping).
    eng::Quaternion GetPathRotate(float time) const;
    eng::Quaternion GetBoneRotate(float time) const { return GetPathRotate(time); }
    // The vertex that follows the point at that time or ratio.
    int GetPathIdxAtTime(float time, eng::EndOfPathInstruction inst) const;
    int GetPathIdxAtRatio(float ratio, eng::EndOfPathInstruction inst) const;
    // Vertex idx; (5000, 0, 0) for an index outside the path.
    eng::Vector3 GetPathIndex(int idx) const;
    int GetPathIndexMax() const;
    eng::Vector3 GetPathFirst() const;
    eng::Vector3 GetPathLast() const;
    // The normalised time of vertex idx; 0 outside the path.
    float GetTimebyIdx(int idx) const;
    // The vertex nearest the point (the first of equals); 0 for an empty path.
    int GetRatioByIdx(eng::Vector3 point) const;

    void Serialize(eng::Fields& f) override;
};
