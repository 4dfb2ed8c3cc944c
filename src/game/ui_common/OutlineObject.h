#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace eng {
class GameObject;
class Material;
class Sprite;
class SpriteRenderer;
class Texture2D;
} // namespace eng

// A snapshot copy of a world object that can stand in for it in grey: Enable(false) hides the object and
// shows the grey copy in its place, Enable(true) the other way round. The picture is taken once, at the
// first update, through the root's snapshot camera; without that camera or a target it draws nothing.
class OutlineObject : public eng::Behaviour {
public:
    static constexpr int kSnapshotSide = 512;
    static constexpr float kSnapshotPixelsPerUnit = 45.f;
    static constexpr const char* kGreyMaterial = "GrayScaleFacility";

    OutlineObject();
    // A copy takes its own picture.
    OutlineObject(const OutlineObject& other);
    ~OutlineObject() override;

    eng::Ref<eng::SpriteRenderer> sRenderer;
    eng::Ref<eng::GameObject> target;
    float snapCamSize = 2.5f;
    eng::Ref<eng::Material> defaultMaterial;
    bool create = false;
    bool enable = false;

    void Enable(bool value);
    void SwitchOn(bool value);

    // The picture this copy took, or null.
    eng::Texture2D* Picture() const { return texture_.get(); }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<eng::Texture2D> texture_;
    std::unique_ptr<eng::Sprite> sprite_;
};
