#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace eng {

class Canvas;
class Material;
class Renderer;
struct UIDrawContext;
struct WorldFrame;

// Base of everything the UI draws: a coloured rectangle on a canvas. Graphics draw in hierarchy order
// within their canvas (children over parents) and are the targets of UI raycasts.
class Graphic : public Behaviour, public IRectTransformDimensionsListener {
public:
    Graphic() = default;
    Graphic(const Graphic& other);
    ~Graphic() override;

    Color color = Color::White();
    // Whether pointer raycasts can hit this graphic (the raycasters check it; Raycast below doesn't).
    bool raycastTarget = true;
    AssetRef<Material> material;

    // Insets (negative: grows) the hit area per side: left, bottom, right, top. Set through the setter: the
    // raycasters keep how far each part of the tree reaches and must hear of a change.
    Vector4 raycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(Vector4 padding);

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on this object or above; null when there is none.
    Canvas* canvas() const;
    // Index in its canvas pass's draw order (0 = drawn first); -1 when not drawn (inactive, no canvas).
    int depth() const;
    // Stable global draw order over all canvases: larger = drawn later (on top). 0 when not drawn.
    uint64_t DrawOrder() const;

    // Colour as drawn: color x cross-fade tint, alpha x the canvas groups above.
    Color EffectiveColor() const;
    float EffectiveAlpha() const { return EffectiveColor().a; }
    // The same inside a canvas pass, which carries the group alpha down the hierarchy.
    Color DrawColor(const UIDrawContext& context) const;
    // The material's grey shader asks for a desaturated picture.
    bool IsGrayscale() const;

    // Marks the layout around this graphic for rebuild (size-affecting change) and its look for redraw.
    // Drawing is immediate every frame, so only the layout part has work to do.
    void SetAllDirty();
    void SetLayoutDirty();
    void SetVerticesDirty() {}
    void SetMaterialDirty() {}

    // Tints towards the target over duration seconds (0: at once); the tint multiplies color, as
    // button transitions expect. useAlpha false keeps the tint's alpha, useRGB false its colour.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color CrossFadeTint() const { return tint_; }

    // Screen box of the rect, mapped through its canvas.
    Rect ScreenRect() const;
    // Whether a raycast at the screen point hits this graphic: enabled, inside the padded rect, and not
    // refused by any raycast filter above (masks, canvas groups that let raycasts through; the walk
    // stops at a canvas that overrides sorting).
    virtual bool Raycast(Vector2 screenPoint) const;

    // Draws the graphic's own content (not its children). The base draws a plain rectangle.
    virtual void Draw(UIDrawContext& context) const;

    void OnRectTransformDimensionsChange() override;

    void Serialize(Fields& fields) override;

protected:
    // Subclasses that override these call the base: they keep the draw order, layout and cross-fades.
    void OnEnable() override;
    void OnDisable() override;
    // The rect this graphic draws into, in local space.
    Rect DrawRect() const;

private:
    friend class UIService;
    // Draw bookkeeping, written by the order pass.
    mutable int depth_ = -1;
    mutable uint64_t drawOrder_ = 0;
    mutable Ref<Canvas> canvas_;
    mutable uint32_t canvasVersion_ = 0;
    Vector4 raycastPadding_{};
    // Moves a running cross-fade on by dt; false once it has ended. The UI service calls it each frame for
    // the graphics that are fading, so a still graphic costs the frame nothing.
    bool AdvanceFade(float scaledDt, float unscaledDt);
    // Cross-fade state.
    Color tint_ = Color::White();
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeDuration_ = 0.f;
    float fadeElapsed_ = 0.f;
    bool fadeUnscaled_ = false;
    bool fading_ = false;
};

} // namespace eng
