/*
 * Answers position, rotation and vertex queries along mainPath. The ByTime and AtTime forms turn a
 * time into a ratio of totalTime and hand it to their ratio counterparts, which ask the path
 * creator. Without a path the queries return fixed fallback values instead of failing, so callers
 * need no null check of their own.
 */
#include "game/world/stage/InGamePath.h"

#include "engine/core/Fields.h"
#include "engine/render/PathCreator.h"

namespace {

// Where a query past the path's vertices lands: far off stage, so a mistake is visible.
const eng::Vector3 kOutside{5000.f, 0.f, 0.f};

} // namespace

void InGamePath::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("mainPath", mainPath);
    f.Field("totalTime", totalTime);
}

eng::Vector3 InGamePath::GetPathByRatio(float ratio, eng::EndOfPathInstruction inst) const {
    const eng::PathCreator* path = mainPath.Get();
    return path != nullptr ? path->GetPointAtTime(ratio, inst) : eng::Vector3{};
}

eng::Vector3 InGamePath::GetPathByTime(float time, eng::EndOfPathInstruction inst) const {
    return GetPathByRatio(GetPathRatioByTime(time), inst);
}

float InGamePath::GetPathRatioByTime(float time) const {
    // With totalTime 20, time 5 gives 0.25 and time 30 gives 1.5: the ratio is not clamped, and
    // inst decides what happens past the end. A totalTime of 0 or less gives 0.
    return totalTime > 0.f ? time / totalTime : 0.f;
}

eng::Quaternion InGamePath::GetPathRotate(float time) const {
    const eng::PathCreator* path = mainPath.Get();
    if (path == nullptr) {
        return eng::Quaternion::Identity();
    }
    const eng::Quaternion rotation = path->GetRotationAtDistance(time, eng::EndOfPathInstruction::Loop);
    // Moves the x part into z and drops y and z, so the result turns about the z axis only.
    return {0.f, 0.f, rotation.x, rotation.w};
}

int InGamePath::GetPathIdxAtTime(float time, eng::EndOfPathInstruction inst) const {
    return GetPathIdxAtRatio(GetPathRatioByTime(time), inst);
}

int InGamePath::GetPathIdxAtRatio(float ratio, eng::EndOfPathInstruction inst) const {
    const eng::PathCreator* path = mainPath.Get();
    return path != nullptr ? path->GetNextVertexIndexAtTime(ratio, inst) : 0;
}

eng::Vector3 InGamePath::GetPathIndex(int idx) const {
    const eng::PathCreator* path = mainPath.Get();
    // With 4 vertices, 0 to 3 are valid; 4 or -1 gives kOutside.
    if (path == nullptr || idx < 0 || idx >= path->vertexCount()) {
        return kOutside;
    }
    return path->GetVertex(idx);
}

// A count, so the last valid index is one less.
int InGamePath::GetPathIndexMax() const {
    const eng::PathCreator* path = mainPath.Get();
    return path != nullptr ? path->vertexCount() : 0;
}

eng::Vector3 InGamePath::GetPathFirst() const {
    const eng::PathCreator* path = mainPath.Get();
    return path != nullptr ? path->GetVertex(0) : eng::Vector3{};
}

eng::Vector3 InGamePath::GetPathLast() const {
    const eng::PathCreator* path = mainPath.Get();
    return path != nullptr ? path->GetVertex(path->vertexCount() - 1) : eng::Vector3{};
}

float InGamePath::GetTimebyIdx(int idx) const {
    const eng::PathCreator* path = mainPath.Get();
    if (path == nullptr || idx < 0 || idx >= path->vertexCount()) {
        // Unlike GetPathIndex, a bad index gives 0 here, which a caller cannot tell from a real
        // time of 0.
        return 0.f;
    }
    return path->GetVertexTime(idx);
}

// Returns the index of the vertex closest to point, not a ratio; without a path or vertices it is
// 0.
int InGamePath::GetRatioByIdx(eng::Vector3 point) const {
    const eng::PathCreator* path = mainPath.Get();
    return path != nullptr && path->vertexCount() > 0 ? path->GetClosestVertexIndex(point) : 0;
}
