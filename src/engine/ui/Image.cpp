/*
 * Draws a UI graphic as textured quads and works out the sizes a layout pass asks for. Draw
 * settles rect, colour and texture first, then picks a path by type: nine slices, a grid of tiles,
 * filled parts, or one quad, which also serves sliced and tiled images whose own path doesn't
 * apply. FillRects turns the fill settings into rectangles in 0..1 space, and Draw maps them onto
 * both the rect and the texture. Native size, preferred sizes, borders and tiles share the scale
 * from pixelsPerUnit, so they agree with one another.
 */
#include "engine/ui/Image.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawContext.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kPi = 3.14159265358979f;
// The most quads a tiled image may take in one draw, as many as a 64 by 64 grid; above it Draw
// falls back to a single quad.
constexpr int kMaxTiles = 4096;

// The material's main texture offset ("_MainTex" in the material's properties), each part taken to its
// fraction of a tile: a tiled image slides its pattern by it. Zero without a material.
Vector2 TextureOffset(const Material* m) {
    if (m == nullptr) {
        return {};
    }
    // Floor, unlike truncation, turns a negative offset into a positive fraction: 1.25 gives 0.25
    // and -0.25 gives 0.75. NaN and infinity count as 0 so they can't reach the tile arithmetic.
    const auto wrap = [](float v) { return std::isfinite(v) ? v - std::floor(v) : 0.f; };
    return {wrap(m->GetFloat("_MainTex_OffsetX")), wrap(m->GetFloat("_MainTex_OffsetY"))};
}

// Maps a rect in normalised space onto outer.
Rect Sub(const Rect& outer, const Rect& n) {
    return {outer.x + n.x * outer.width, outer.y + n.y * outer.height, n.width * outer.width, n.height * outer.height};
}

// A wedge in normalised rect space with y up. Angles are measured before the rect's shape is
// applied, so 45 degrees from the centre points at the top-right corner of a wide rect as well as
// of a square one.
struct Radial {
    Vector2 center;
    float start = 0.f; // degrees, where the fill begins
    float sweep = 360.f;
    float direction = 1.f; // +1 counter-clockwise
};

// Gives the wedge that a full fill covers; the callers scale its sweep by the fill amount. The
// tables are indexed by origin, in the order of Origin90, Origin180 and Origin360.
Radial RadialFor(Image::FillMethod method, int origin, bool clockwise) {
    // Folds any integer into 0..3 so it can index the tables: 5 becomes 1. The remainder keeps the
    // sign of a negative number, hence the added 4: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    Radial r;
    // The start angles below are the counter-clockwise ones; clockwise fills start at the other edge.
    switch (method) {
    case Image::FillMethod::Radial90: {
        static const Vector2 centers[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
        static const float starts[4] = {0.f, -90.f, -180.f, 90.f};
        r = {centers[origin], starts[origin], 90.f, 1.f};
        break;
    }
    case Image::FillMethod::Radial180: {
        static const Vector2 centers[4] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};
        static const float starts[4] = {0.f, -90.f, -180.f, 90.f};
        r = {centers[origin], starts[origin], 180.f, 1.f};
        break;
    }
    default: {
        static const float starts[4] = {-90.f, 0.f, 90.f, 180.f};
        r = {{0.5f, 0.5f}, starts[origin], 360.f, 1.f};
        // A full circle starts and ends on the same ray, so only the direction changes and the
        // start stays put.
        if (clockwise) {
            r.direction = -1.f;
        }
        return r;
    }
    }
    // A clockwise fill begins where the counter-clockwise one ends. Radial90 at origin 0 then
    // starts at 90 degrees and runs down to 0; half filled, it covers 90 to 45.
    if (clockwise) {
        r.start += r.sweep;
        r.direction = -1.f;
    }
    return r;
}

// Measures how far p lies from the start ray in the fill's direction, as 0..360 degrees, and
// compares that with the filled sweep. With start -90, direction -1 and half of 360 filled, the
// point (0.25, 0.5) around the centre (0.5, 0.5) is at 180 degrees: -270 wraps to 90, which is
// within 180, so it is inside.
bool InsideRadial(const Radial& r, float amount, Vector2 p) {
    const float dx = p.x - r.center.x;
    const float dy = p.y - r.center.y;
    // The centre has no meaningful angle, so it counts as filled.
    if (std::fabs(dx) < 1e-7f && std::fabs(dy) < 1e-7f) {
        return true;
    }
    const float a = std::atan2(dy, dx) * 180.f / kPi;
    float delta = std::fmod(r.direction * (a - r.start), 360.f);
    if (delta < 0.f) {
        delta += 360.f;
    }
    return delta <= r.sweep * amount + 1e-4f;
}
} // namespace

Sprite* Image::sprite() const {
    return sprite_.Get();
}

void Image::SetSprite(Sprite* sprite) {
    // A null sprite may still carry an address that didn't resolve. Setting null then has to go on
    // and clear the address, or Draw would keep showing the placeholder instead of the plain
    // rectangle.
    if (sprite_.Get() == sprite && (sprite != nullptr || sprite_.address.empty())) {
        return;
    }
    sprite_.asset = sprite;
    sprite_.address.clear();
    SetAllDirty();
}

std::string Image::SpriteLabel() const {
    if (const Sprite* s = sprite()) {
        return s->Name();
    }
    return sprite_.address.empty() ? Name() : sprite_.address;
}

void Image::SetType(Type type) {
    if (type_ != type) {
        type_ = type;
        SetAllDirty();
    }
}

// Nothing is marked dirty here: Draw reads fillAmount_ afresh on each call, and the preferred
// sizes don't depend on it.
void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.f : Mathf::Clamp01(amount);
}

float Image::pixelsPerUnit() const {
    const Sprite* s = sprite();
    float spritePpu = s != nullptr ? s->pixelsPerUnit() : 100.f;
    // Written as a negated comparison so that NaN is replaced too, along with zero and negative
    // values. The result of this method is used as a divisor, so both parts must be positive.
    if (!(spritePpu > 0.f)) {
        spritePpu = 100.f;
    }
    const Canvas* c = canvas();
    float reference = c != nullptr ? c->referencePixelsPerUnit : 100.f;
    if (!(reference > 0.f)) {
        reference = 100.f;
    }
    return spritePpu / reference;
}

void Image::SetNativeSize() {
    const Sprite* s = sprite();
    RectTransform* rt = rectTransform();
    if (s == nullptr || rt == nullptr) {
        return;
    }
    const float ppu = pixelsPerUnit();
    // With both anchors at one point the size delta is the size itself, so the anchors must meet
    // before it is set. A sprite 64 pixels wide at 2 pixels per unit gives a width of 32.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
}

float Image::preferredWidth() const {
    const Sprite* s = sprite();
    if (s == nullptr) {
        return 0.f;
    }
    // A stretched middle or a repeated tile has no natural size, so only the two borders count: 10
    // and 10 pixels at 1 pixel per unit with a multiplier of 2 ask for 10 units. Without borders
    // the answer is 0.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        const float m = pixelsPerUnitMultiplier > 0.f ? pixelsPerUnitMultiplier : 1.f;
        return (s->border().x + s->border().z) / (pixelsPerUnit() * m);
    }
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = sprite();
    if (s == nullptr) {
        return 0.f;
    }
    // Same rule as for the width, with the bottom (y) and top (w) borders.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        const float m = pixelsPerUnitMultiplier > 0.f ? pixelsPerUnitMultiplier : 1.f;
        return (s->border().y + s->border().w) / (pixelsPerUnit() * m);
    }
    return s->rect().height / pixelsPerUnit();
}

// Fits the sprite's proportions inside rect by shrinking one side, and shares the freed space out
// by the pivot. A 200 by 100 sprite in a 100 by 100 rect gets height 50, and with pivot 0.5 moves
// up by 25. Without a usable ratio the rect comes back unchanged.
Rect Image::AspectRect(const Rect& rect) const {
    const Sprite* s = sprite();
    if (!preserveAspect || s == nullptr || s->rect().width <= 0.f || s->rect().height <= 0.f || rect.height <= 0.f) {
        return rect;
    }
    const RectTransform* rt = rectTransform();
    const Vector2 pivot = rt != nullptr ? rt->pivot() : Vector2{0.5f, 0.5f};
    const float spriteRatio = s->rect().width / s->rect().height;
    Rect r = rect;
    if (spriteRatio > rect.width / rect.height) {
        const float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        const float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

std::vector<Rect> Image::FillRects(int columns) const {
    const float amount = fillAmount_;
    if (amount <= 0.f) {
        return {};
    }
    if (amount >= 1.f) {
        return {Rect(0.f, 0.f, 1.f, 1.f)};
    }
    switch (fillMethod) {
    case FillMethod::Horizontal:
        // The far origin keeps the far edge fixed: 0.25 filled from the right is x 0.75, width
        // 0.25.
        return {fillOrigin == 1 ? Rect(1.f - amount, 0.f, amount, 1.f) : Rect(0.f, 0.f, amount, 1.f)};
    case FillMethod::Vertical:
        return {fillOrigin == 1 ? Rect(0.f, 1.f - amount, 1.f, amount) : Rect(0.f, 0.f, 1.f, amount)};
    default:
        break;
    }
    const Radial r = RadialFor(fillMethod, fillOrigin, fillClockwise);
    const float end = r.start + r.direction * r.sweep * amount;
    // At least one column keeps the divisions below valid; the upper bound limits how many strips
    // a caller can ask for.
    columns = std::clamp(columns, 1, 512);
    std::vector<Rect> parts;
    for (int i = 0; i < columns; ++i) {
        const float u0 = static_cast<float>(i) / static_cast<float>(columns);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(columns);
        const float u = (u0 + u1) * 0.5f;
        // The cut rays cross this column's centre line at most once each; between those points (and the
        // centre's height) the column is either all in or all out.
        float cuts[5] = {0.f, 1.f, r.center.y, -1.f, -1.f};
        // Slots 0 to 2 are in use; the two rays can add one cut each, which just fills the array.
        int count = 3;
        for (const float angle : {r.start, end}) {
            const float c = std::cos(angle * kPi / 180.f);
            const float s = std::sin(angle * kPi / 180.f);
            // A vertical ray runs alongside the column's centre line, so it gives no single
            // crossing, and dividing by its cosine would blow up.
            if (std::fabs(c) < 1e-6f) {
                continue;
            }
            const float t = (u - r.center.x) / c;
            const float v = r.center.y + t * s;
            // A negative t lies on the ray's extension behind the centre, which isn't an edge of
            // the wedge. For a ray at 45 degrees from (0.5, 0.5) and u = 0.75, t is about 0.354
            // and v is 0.75.
            if (t >= 0.f && v > 0.f && v < 1.f) {
                cuts[count++] = v;
            }
        }
        std::sort(cuts, cuts + count);
        float from = 0.f;
        float to = -1.f; // the open stretch [from, to]; to < from when none
        for (int k = 0; k + 1 < count; ++k) {
            const float v0 = cuts[k];
            const float v1 = cuts[k + 1];
            // One test at the middle of the stretch settles the whole of it. Stretches of almost
            // no height, from cuts that coincide, are dropped.
            if (v1 - v0 <= 1e-6f || !InsideRadial(r, amount, {u, (v0 + v1) * 0.5f})) {
                continue;
            }
            // Filled stretches that touch are joined, so the extra cut at the centre's height
            // doesn't split a strip in two.
            if (to >= from && v0 <= to + 1e-6f) {
                to = v1;
                continue;
            }
            // A gap was passed, so the finished stretch goes out before a new one opens. Radial360
            // from the right, counter-clockwise at 0.9, leaves a notch: the column at u = 0.75
            // gives about 0 to 0.318 and 0.5 to 1.
            if (to >= from) {
                parts.push_back(Rect::MinMaxRect(u0, from, u1, to));
            }
            from = v0;
            to = v1;
        }
        if (to >= from) {
            parts.push_back(Rect::MinMaxRect(u0, from, u1, to));
        }
    }
    return parts;
}

void Image::Draw(UIDrawContext& context) const {
    const Transform* t = transform();
    if (t == nullptr) {
        return;
    }
    const WorldFrame frame = WorldFrame::Of(*t);
    const Rect rect = DrawRect();
    const Color c = DrawColor(context);
    const bool gray = IsGrayscale();
    const Sprite* s = sprite();
    // With neither sprite nor address the image is meant to be a plain rectangle, drawn with
    // texture id 0. A sprite that is named but absent goes on to the placeholder below.
    if (s == nullptr && sprite_.address.empty()) {
        context.DrawLocalQuad(frame, rect, 0, Rect(0.f, 0.f, 1.f, 1.f), c, gray);
        return;
    }
    Rect uv;
    const TextureInfo tex = s != nullptr ? s->Texture(context.renderer, uv) : TextureInfo{};
    // Also catches a null sprite, which was given an empty TextureInfo above; the code after this
    // relies on s being set.
    if (tex.id == 0) {
        context.DrawPlaceholder(frame, rect, SpriteLabel(), c);
        return;
    }
    const Vector4 border = s->border();
    const bool bordered = border.x > 0.f || border.y > 0.f || border.z > 0.f || border.w > 0.f;
    const float multiplier = pixelsPerUnitMultiplier > 0.f ? pixelsPerUnitMultiplier : 1.f;
    const Rect px = s->rect();

    if (type_ == Type::Sliced && bordered && px.width > 0.f && px.height > 0.f) {
        const float ppu = pixelsPerUnit() * multiplier;
        // Borders are left, bottom, right and top in sprite pixels; dividing by ppu turns them
        // into canvas units.
        float l = border.x / ppu, b = border.y / ppu, r = border.z / ppu, tp = border.w / ppu;
        // Borders that don't fit shrink together.
        if (l + r > rect.width && l + r > 0.f) {
            const float k = std::max(0.f, rect.width) / (l + r);
            l *= k;
            r *= k;
        }
        if (b + tp > rect.height && b + tp > 0.f) {
            const float k = std::max(0.f, rect.height) / (b + tp);
            b *= k;
            tp *= k;
        }
        const float xs[4] = {rect.XMin(), rect.XMin() + l, rect.XMax() - r, rect.XMax()};
        const float ys[4] = {rect.YMin(), rect.YMin() + b, rect.YMax() - tp, rect.YMax()};
        // The texture cuts use the full pixel borders even when the drawn ones were shrunk, so
        // corners are squeezed rather than cropped.
        const float us[4] = {uv.x, uv.x + uv.width * (border.x / px.width),
                             uv.x + uv.width * (1.f - border.z / px.width), uv.XMax()};
        const float vs[4] = {uv.y, uv.y + uv.height * (border.y / px.height),
                             uv.y + uv.height * (1.f - border.w / px.height), uv.YMax()};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Skips the centre when it is switched off, and cells without any area.
                if ((i == 1 && j == 1 && !fillCenter) || xs[i + 1] - xs[i] <= 0.f || ys[j + 1] - ys[j] <= 0.f) {
                    continue;
                }
                context.DrawLocalQuad(frame, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]), tex.id,
                                      Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), c, gray);
            }
        }
        return;
    }

    if (type_ == Type::Tiled && px.width > 0.f && px.height > 0.f && rect.width > 0.f && rect.height > 0.f) {
        const float ppu = pixelsPerUnit() * multiplier;
        const float tw = px.width / ppu;
        const float th = px.height / ppu;
        // The material's main texture offset slides the pattern (a drifting background): the grid of tiles
        // starts that fraction of a tile early, and the tiles at the edges are cut to the rect.
        const Vector2 offset = TextureOffset(material.Get());
        const float x0 = rect.XMin() - offset.x * tw;
        const float y0 = rect.YMin() - offset.y * th;
        // Counted in double before any drawing, so a tiny tile in a large rect can't overflow an
        // integer or start a huge loop.
        const double count = std::ceil((rect.XMax() - x0) / tw) * std::ceil((rect.YMax() - y0) / th);
        if (count <= kMaxTiles) {
            for (float y = y0; y < rect.YMax() - 1e-4f; y += th) {
                const float ya = std::max(y, rect.YMin());
                const float yb = std::min(y + th, rect.YMax());
                if (yb - ya <= 1e-4f) {
                    continue;
                }
                // The visible part of the tile as a fraction of it. With an offset of 0.25 the
                // first row starts a quarter tile below the rect, so v0 is 0.25 and the texture is
                // cut to match.
                const float v0 = (ya - y) / th;
                const float v1 = (yb - y) / th;
                for (float x = x0; x < rect.XMax() - 1e-4f; x += tw) {
                    const float xa = std::max(x, rect.XMin());
                    const float xb = std::min(x + tw, rect.XMax());
                    if (xb - xa <= 1e-4f) {
                        continue;
                    }
                    const float u0 = (xa - x) / tw;
                    const float u1 = (xb - x) / tw;
                    context.DrawLocalQuad(
                        frame, Rect::MinMaxRect(xa, ya, xb, yb), tex.id,
                        Rect(uv.x + uv.width * u0, uv.y + uv.height * v0, uv.width * (u1 - u0), uv.height * (v1 - v0)),
                        c, gray);
                }
            }
            return;
        }
        // Draw runs repeatedly, so the warning is given once per image; the flag is mutable
        // because Draw is const. Control then goes on to the single quad below.
        if (!warned_) {
            warned_ = true;
            Log::Warning("Image '" + Name() + "': " + std::to_string(static_cast<long long>(count)) +
                         " tiles are too many; drawn stretched");
        }
    }

    // preserveAspect takes effect from here on, so the sliced and tiled paths above fill the whole
    // rect whatever it says.
    const Rect area = AspectRect(rect);
    if (type_ == Type::Filled) {
        const float screenWidth = context.ScreenRectOf(frame, area).width;
        // About one strip per 3 units of screen width, so a radial edge looks even at different
        // sizes: 150 gives 50 strips. The bounds keep small images recognisable and large ones
        // affordable.
        const int columns = std::clamp(static_cast<int>(screenWidth / 3.f), 4, 96);
        for (const Rect& part : FillRects(columns)) {
            // The same part is applied to the rect and to the texture, so the fill uncovers the
            // picture instead of squeezing it.
            context.DrawLocalQuad(frame, Sub(area, part), tex.id, Sub(uv, part), c, gray);
        }
        return;
    }
    context.DrawLocalQuad(frame, area, tex.id, uv, c, gray);
}

void Image::Serialize(Fields& fields) {
    Graphic::Serialize(fields);
    fields.Field("sprite", sprite_);
    fields.Field("type", type_);
    fields.Field("fillMethod", fillMethod);
    fields.Field("fillOrigin", fillOrigin);
    fields.Field("fillAmount", fillAmount_);
    fields.Field("fillClockwise", fillClockwise);
    fields.Field("fillCenter", fillCenter);
    fields.Field("preserveAspect", preserveAspect);
    fields.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    // The field is written directly, past the setter, so it is put through it once more to bring
    // it into [0, 1].
    SetFillAmount(fillAmount_);
    SetLayoutDirty();
}

} // namespace eng
