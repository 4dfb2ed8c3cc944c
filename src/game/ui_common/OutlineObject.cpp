/*
 * Renders a target object into a texture once and shows that texture through a sprite renderer at
 * the target's position. Awake keeps the renderer's own material, Start takes the picture, and
 * Enable and SwitchOn then decide which material and which of the two objects is visible. The
 * renderer holds a plain pointer to the sprite owned here, so OnDestroy detaches it before freeing
 * anything.
 */
#include "game/ui_common/OutlineObject.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/framework/Materials.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/root/SnapshotCamera.h"

OutlineObject::OutlineObject(const OutlineObject& other)
    : eng::Behaviour(other), sRenderer(other.sRenderer), target(other.target), snapCamSize(other.snapCamSize) {}

OutlineObject::OutlineObject() = default;

// Defined here because the header merely forward-declares Sprite and Texture2D, and unique_ptr
// needs the complete types to delete them.
OutlineObject::~OutlineObject() = default;

void OutlineObject::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("sRenderer", sRenderer);
    f.Field("target", target);
    f.Field("snapCamSize", snapCamSize);
}

void OutlineObject::Awake() {
    if (eng::SpriteRenderer* renderer = sRenderer.Get()) {
        defaultMaterial = renderer->material();
    }
}

void OutlineObject::Start() {
    GameRoot& root = Root();
    SnapshotCamera* camera = root.SnapshotCam.Get();
    eng::GameObject* copied = target.Get();
    eng::SpriteRenderer* renderer = sRenderer.Get();
    if (camera == nullptr || copied == nullptr || renderer == nullptr) {
        eng::Log::Warning("[OutlineObject] '" + gameObject()->Name() +
                          "' has no snapshot camera, target or renderer; its grey copy draws nothing");
        return;
    }
    camera->SetSize(snapCamSize);
    transform()->SetPosition(copied->transform()->Position());
    texture_ = camera->ObjectSnapshot(copied, kSnapshotSide, kSnapshotSide, copied->transform()->LossyScale());
    if (texture_ == nullptr) {
        return;
    }
    // The pivot is the centre, so the picture sits on the copied position; 512 pixels at 45 per
    // unit span about 11.4 units.
    sprite_ = std::make_unique<eng::Sprite>(
        "Outline_" + copied->Name(), "",
        eng::Rect(0.f, 0.f, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())),
        eng::Vector2(0.5f, 0.5f), kSnapshotPixelsPerUnit);
    sprite_->SetTexture(texture_->texture());
    renderer->SetSprite(sprite_.get());
    create = true;
}

void OutlineObject::OnDestroy() {
    if (!create) {
        return;
    }
    if (eng::SpriteRenderer* renderer = sRenderer.Get(); renderer != nullptr && renderer->sprite() != nullptr) {
        renderer->SetSprite(nullptr);
    }
    // The sprite refers to the texture, so it goes first.
    sprite_.reset();
    texture_.reset();
}

void OutlineObject::Enable(bool value) {
    eng::SpriteRenderer* renderer = sRenderer.Get();
    if (renderer != nullptr) {
        Materials* materials = Materials::Instance();
        // Without a Materials instance the grey state gets a null material.
        renderer->SetMaterial(value ? defaultMaterial.Get()
                                    : (materials != nullptr ? materials->GetMaterial(kGreyMaterial) : nullptr));
    }
    if (eng::GameObject* copied = target.Get()) {
        copied->SetActive(value);
    }
    enable = value;
    if (renderer != nullptr) {
        renderer->SetEnabled(!value);
    }
}

void OutlineObject::SwitchOn(bool value) {
    if (!enable) {
        return;
    }
    if (eng::SpriteRenderer* renderer = sRenderer.Get()) {
        renderer->SetEnabled(value);
    }
}
