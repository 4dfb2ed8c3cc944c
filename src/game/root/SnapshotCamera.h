#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace eng {
class GameObject;
class Texture2D;
} // namespace eng

// The root's camera for pictures of single objects (the grey stand-ins of the outline effect). It draws
// nothing in the frame: an object is moved in front of it for one shot, drawn alone on a clear
// background, and put back.
class SnapshotCamera : public eng::Behaviour {
public:
    // Half the picture's height in world units.
    float orthographicSize = 2.5f;

    void SetSize(float size);
    // The object alone, at the given scale and unrotated, into a new width x height picture the caller
    // owns; the object's place, rotation, scale and active flag are put back afterwards. Null without an
    // object or with a size of 0 or less.
    std::unique_ptr<eng::Texture2D> ObjectSnapshot(eng::GameObject* target, int width, int height, eng::Vector3 scale);

    void Serialize(eng::Fields& f) override;
};
