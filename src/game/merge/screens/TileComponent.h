#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Material;
} // namespace eng

// Slides the texture of a background image diagonally, so a tiled pattern seems to drift behind a page.
class TileComponent : public eng::Behaviour {
public:
    enum class moveDir : int {
        LeftTop_To_RightBottom = 0,
        RightTop_To_LeftBottom = 1,
        LeftBottom_To_RightTop = 2,
        RightBottom_To_LeftlTop = 3
    };
    // The material properties that carry the main texture's offset.
    static constexpr const char* kOffsetX = "_MainTex_OffsetX";
    static constexpr const char* kOffsetY = "_MainTex_OffsetY";

    TileComponent() = default;
    TileComponent(const TileComponent& other)
        : eng::Behaviour(other), moveSpeed(other.moveSpeed), direction(other.direction) {}

    float moveSpeed = 0.1f;
    moveDir direction = moveDir::LeftTop_To_RightBottom;

    // The offset after t = seconds x speed, by direction.
    static eng::Vector2 OffsetAt(moveDir direction, float t);

    void Serialize(eng::Fields& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::Material> mat;
    eng::Ref<eng::Image> targetImg;
    double startTime = 0.0;
};
