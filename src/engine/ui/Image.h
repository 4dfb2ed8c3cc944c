#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <string>
#include <vector>

namespace eng {

class Sprite;

// A sprite (or a plain coloured rectangle) drawn into the rect: simple, nine-sliced, tiled or filled.
// A sprite that is named but missing, or whose image is missing, draws a placeholder labelled with its
// name, so screens stay readable without art.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() = default;

    Sprite* sprite() const;
    void SetSprite(Sprite* sprite);
    // The address a template named (kept when it didn't resolve, for the placeholder's label).
    const std::string& spriteAddress() const { return sprite_.address; }
    // The placeholder's label: the sprite's name, else its address, else the object's name.
    std::string SpriteLabel() const;

    Type type() const { return type_; }
    void SetType(Type type);
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount);
    bool fillCenter = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1.f;

    // Sprite pixels per canvas unit (the sprite's pixels per unit over the canvas's reference).
    float pixelsPerUnit() const;
    // Sizes the rect to the sprite's pixel size in canvas units (point anchors kept where they are).
    void SetNativeSize();

    // ILayoutElement: a sprite asks for its native size (sliced and tiled: their borders).
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.f; }
    float minHeight() const override { return 0.f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.f; }
    int layoutPriority() const override { return 0; }

    // The filled part as rectangles in normalised rect space (0..1 on both axes), for the current fill
    // settings. Radial fills come as vertical strips of width 1/columns whose ends follow the cut.
    std::vector<Rect> FillRects(int columns) const;

    void Draw(UIDrawContext& context) const override;

    void Serialize(Fields& fields) override;

private:
    Rect AspectRect(const Rect& rect) const;

    AssetRef<Sprite> sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.f;
    mutable bool warned_ = false;
};

} // namespace eng
