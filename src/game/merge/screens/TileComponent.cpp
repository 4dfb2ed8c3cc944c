/*
 * Drives two material properties from the time elapsed since Start. Start takes the image's
 * material and zeroes its offsets; each Update then works out the full offset through OffsetAt and
 * writes it, without adding to the previous one.
 */
#include "game/merge/screens/TileComponent.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

void TileComponent::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("moveSpeed", moveSpeed);
    f.Field("direction", direction);
}

eng::Vector2 TileComponent::OffsetAt(moveDir direction, float t) {
    switch (direction) {
    case moveDir::RightTop_To_LeftBottom:
        return {t, t};
    case moveDir::LeftBottom_To_RightTop:
        return {-t, -t};
    case moveDir::RightBottom_To_LeftlTop:
        return {t, -t};
    // Shares the default branch, so an unknown serialized direction drifts this way too.
    case moveDir::LeftTop_To_RightBottom:
    default:
        return {-t, t};
    }
}

void TileComponent::Start() {
    startTime = eng::Time::TimeSinceStart();
    targetImg = GetComponent<eng::Image>();
    eng::Image* image = targetImg.Get();
    mat = image != nullptr ? image->material.Get() : nullptr;
    if (eng::Material* m = mat.Get()) {
        m->SetFloat(kOffsetX, 0.f);
        m->SetFloat(kOffsetY, 0.f);
    }
}

void TileComponent::Update() {
    // The image may have been given another material since the start: follow the one it draws with.
    if (eng::Image* image = targetImg.Get(); image != nullptr && image->material.Get() != mat.Get()) {
        // The start time is kept, so the new material carries on at the current offset.
        mat = image->material.Get();
    }
    eng::Material* m = mat.Get();
    if (m == nullptr) {
        return;
    }
    // Subtracts in double before narrowing to float. At speed 0.1, 5 seconds give t = 0.5, which
    // is (-0.5, 0.5) for the default direction.
    const float t = static_cast<float>(eng::Time::TimeSinceStart() - startTime) * moveSpeed;
    const eng::Vector2 offset = OffsetAt(direction, t);
    m->SetFloat(kOffsetX, offset.x);
    m->SetFloat(kOffsetY, offset.y);
}
