/*
 * Supplies the shared behaviour of UI graphics: finding their canvas, working out their colour,
 * fading their tint, answering raycasts and drawing a plain quad. Canvas, depth and draw order are
 * cached values: the canvas is looked up again when the UI service's hierarchy version moves on,
 * while the order getters have the service bring its order up to date before they read. A
 * cross-fade only records its end points and registers with the service, which then advances it
 * frame by frame through AdvanceFade. Changes that affect size go to LayoutRebuilder, and enabling
 * or disabling also marks the draw order dirty.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UICast.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIService.h"

#include <cmath>

namespace eng {

// The copy takes the tint as it stands but none of the fade state: copied halfway through a fade,
// it keeps that halfway tint and doesn't go on fading. The cached canvas and draw order start
// afresh too.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other), IRectTransformDimensionsListener(other), color(other.color), raycastTarget(other.raycastTarget),
      material(other.material), raycastPadding_(other.raycastPadding_), tint_(other.tint_) {}

Graphic::~Graphic() = default;

RectTransform* Graphic::rectTransform() const {
    return FastCast<RectTransform>(transform());
}

Canvas* Graphic::canvas() const {
    UIService* ui = UIService::Find();
    if (ui != nullptr && canvasVersion_ == ui->HierarchyVersion()) {
        return canvas_.Get();
    }
    Canvas* found = nullptr;
    for (const GameObject* go = gameObject(); go != nullptr && found == nullptr; go = go->Parent()) {
        for (const auto& comp : go->Components()) {
            if (Canvas* c = FastCast<Canvas>(comp.get()); c != nullptr && c->isActiveAndEnabled()) {
                found = c;
                break;
            }
        }
    }
    // A null result is cached as well, so a graphic without a canvas doesn't repeat the walk until
    // the hierarchy version changes.
    canvas_ = found;
    canvasVersion_ = ui != nullptr ? ui->HierarchyVersion() : 0;
    return found;
}

int Graphic::depth() const {
    if (UIService* ui = UIService::Current()) {
        ui->EnsureOrder();
    }
    return depth_;
}

uint64_t Graphic::DrawOrder() const {
    if (UIService* ui = UIService::Current()) {
        ui->EnsureOrder();
    }
    return drawOrder_;
}

Color Graphic::EffectiveColor() const {
    Color c = color * tint_;
    // With a color alpha of 0.8, a tint alpha of 0.5 and a group alpha of 0.5, the result is 0.2.
    c.a *= CanvasGroup::GroupAlpha(gameObject());
    return c;
}

Color Graphic::DrawColor(const UIDrawContext& context) const {
    Color c = color * tint_;
    c.a *= context.groupAlpha;
    return c;
}

bool Graphic::IsGrayscale() const {
    const Material* m = material.Get();
    return m != nullptr && m->IsGrayscale();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
    if (isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useAlpha && !useRGB) {
        return;
    }
    // Channels that aren't selected keep the tint they have at this moment, even if an earlier
    // fade was still moving them.
    Color to = tint_;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) {
        to.a = target.a;
    }
    // Also keeps zero and non-finite durations away from the division in AdvanceFade.
    if (!std::isfinite(duration) || duration <= 0.f) {
        tint_ = to;
        fading_ = false;
        return;
    }
    // Starting from the current tint lets a new fade take over from a running one without a jump.
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.f;
    fadeUnscaled_ = ignoreTimeScale;
    fading_ = true;
    if (UIService* ui = UIService::Current()) {
        ui->AddFading(this);
    }
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(1.f, 1.f, 1.f, alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::AdvanceFade(float scaledDt, float unscaledDt) {
    if (!fading_) {
        return false;
    }
    fadeElapsed_ += fadeUnscaled_ ? unscaledDt : scaledDt;
    // Half a second into a two-second fade t is 0.25, so an alpha going from 1 to 0 stands at
    // 0.75. The clamp makes a long last frame land on the target instead of overshooting.
    const float t = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    fading_ = t < 1.f;
    return fading_;
}

Rect Graphic::DrawRect() const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr ? rt->rect() : Rect{};
}

Rect Graphic::ScreenRect() const {
    const Canvas* c = canvas();
    return RectTransformUtility::ScreenRect(rectTransform(), c != nullptr ? c->EventCamera() : nullptr);
}

void Graphic::SetRaycastPadding(Vector4 padding) {
    raycastPadding_ = padding;
    if (RectTransform* rt = rectTransform()) {
        // Moves the stamp that GraphicRaycaster compares before it reuses a subtree's kept reach;
        // without this, a grown hit area could be passed over.
        rt->MarkSubtreeChanged();
    }
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    const Canvas* c = canvas();
    if (!RectTransformUtility::RectangleContainsScreenPoint(
            rectTransform(), screenPoint, c != nullptr ? c->EventCamera() : nullptr, raycastPadding_)) {
        return false;
    }
    bool ignoreParentGroups = false;
    for (const GameObject* go = gameObject(); go != nullptr;) {
        bool keepWalking = true;
        for (const auto& comp : go->Components()) {
            if (const auto* cv = FastCast<const Canvas>(comp.get());
                cv != nullptr && cv->isActiveAndEnabled() && cv->overrideSorting) {
                // Only the step to the parent is dropped: the remaining components of this object
                // are still asked.
                keepWalking = false;
            }
            const auto* filter = FastCast<const ICanvasRaycastFilter>(comp.get());
            if (filter == nullptr) {
                continue;
            }
            bool valid = true;
            if (const auto* group = FastCast<const CanvasGroup>(comp.get())) {
                if (!group->enabled()) {
                    continue;
                }
                // A group that ignores its parents is still asked itself; the groups met after it
                // are not, while other filters, such as masks, keep their say.
                if (!ignoreParentGroups) {
                    valid = filter->IsRaycastLocationValid(screenPoint);
                    ignoreParentGroups = group->ignoreParentGroups();
                }
            } else {
                valid = filter->IsRaycastLocationValid(screenPoint);
            }
            if (!valid) {
                return false;
            }
        }
        go = keepWalking ? go->Parent() : nullptr;
    }
    return true;
}

void Graphic::Draw(UIDrawContext& context) const {
    const Transform* t = transform();
    if (t == nullptr) {
        return;
    }
    context.DrawLocalQuad(WorldFrame::Of(*t), DrawRect(), 0, Rect(0.f, 0.f, 1.f, 1.f), DrawColor(context),
                          IsGrayscale());
}

void Graphic::OnRectTransformDimensionsChange() {
    UIService* ui = UIService::Find();
    // A layout rebuild resizes rects itself, so marking during one would ask for another rebuild
    // in answer to its own work.
    if (ui != nullptr && !ui->IsRebuildingLayout()) {
        SetLayoutDirty();
    }
}

void Graphic::OnEnable() {
    if (UIService* ui = UIService::Current()) {
        ui->MarkOrderDirty(gameObject());
    }
    SetAllDirty();
}

void Graphic::OnDisable() {
    if (UIService* ui = UIService::Find()) {
        ui->MarkOrderDirty(this);
        // Called directly because SetLayoutDirty does nothing for a graphic that isn't active and
        // enabled, yet the layout must still close the gap.
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void Graphic::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("color", color);
    fields.Field("raycastTarget", raycastTarget);
    // Kept to tell whether the field call changed the padding; when it didn't, as when values are
    // only written out, the subtree isn't marked.
    const Vector4 padding = raycastPadding_;
    fields.Field("raycastPadding", raycastPadding_);
    if (!(raycastPadding_ == padding)) {
        SetRaycastPadding(raycastPadding_); // a load into a live graphic is a change like any other
    }
    fields.Field("material", material);
}

} // namespace eng
