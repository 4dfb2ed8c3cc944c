/*
 * Fits a canvas to the screen, finds the canvas that decides its sorting, and draws the graphics
 * below it. OnEnable registers it with the UIService and fits it; RefitIfChanged later repeats the
 * fit only when a key over its inputs has changed. Each sorting canvas is one drawing pass: Draw
 * sets up the view and the fade and clips from above, then DrawNode walks the hierarchy and leaves
 * nested canvases that override sorting to their own pass. The cached order belongs to the
 * service, which the queries that need it ask to refresh first.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIService.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

// 0 without an engine: the canvas then takes its sequence when it is enabled.
uint64_t NextCanvasSequence() {
    UIService* ui = UIService::Current();
    return ui != nullptr ? ui->NextCanvasSequence() : 0;
}

const Canvas* EnabledCanvasOn(const GameObject* go) {
    for (const auto& comp : go->Components()) {
        if (const Canvas* c = FastCast<const Canvas>(comp.get()); c != nullptr && c->isActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin());
    const float y0 = std::max(a.YMin(), b.YMin());
    // Rects that don't meet give an empty rect instead of a negative size: 0 to 10 and 20 to 30
    // give x0 = 20 and x1 = max(20, 10) = 20.
    const float x1 = std::max(x0, std::min(a.XMax(), b.XMax()));
    const float y1 = std::max(y0, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// The clip a mask or rect mask on go asks for, in screen pixels; false when there is none.
bool ClipOf(const GameObject* go, const UIDrawContext& context, Rect& out) {
    const auto* rt = FastCast<const RectTransform>(go->transform());
    if (rt == nullptr) {
        return false;
    }
    Rect local = rt->rect();
    bool clips = false;
    if (const Mask* m = ComponentOn<const Mask>(go); m != nullptr && m->MaskEnabled()) {
        clips = true;
    }
    if (const RectMask2D* m = ComponentOn<const RectMask2D>(go); m != nullptr && m->isActiveAndEnabled()) {
        clips = true;
        // Padding moves each edge inward: a width from 0 to 100 with x = 10 and z = 20 clips from
        // 10 to 80. A Mask on the same object shares this one smaller rect.
        local = Rect::MinMaxRect(local.XMin() + m->padding.x, local.YMin() + m->padding.y, local.XMax() - m->padding.z,
                                 local.YMax() - m->padding.w);
    }
    if (!clips) {
        return false;
    }
    out = context.ScreenRectOf(WorldFrame::Of(*rt), local);
    return true;
}

// Narrows the clip for as long as it lives. Scopes must end in reverse order of their creation,
// since each pops the renderer's top clip and puts back the state it saved.
class ClipScope {
public:
    ClipScope(UIDrawContext& context, const Rect& screen)
        : context_(context), saved_(context.clip), wasClipped_(context.clipped) {
        // Intersecting with the clip in force means an inner mask can't show what an outer one
        // hides.
        context_.clip = context_.clipped ? Intersect(context_.clip, screen) : screen;
        context_.clipped = true;
        context_.renderer.PushClip(context_.clip);
    }
    ~ClipScope() {
        context_.renderer.PopClip();
        context_.clip = saved_;
        context_.clipped = wasClipped_;
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    UIDrawContext& context_;
    Rect saved_;
    bool wasClipped_;
};
} // namespace

// A copy takes a sequence number of its own, so it ranks as a newer canvas than its source;
// settings and scale factor carry over.
Canvas::Canvas(const Canvas& other)
    : Behaviour(other), OverlayDrawer(other), renderMode(other.renderMode), worldCamera(other.worldCamera),
      planeDistance(other.planeDistance), sortingOrder(other.sortingOrder), overrideSorting(other.overrideSorting),
      sortingLayerName(other.sortingLayerName), pixelPerfect(other.pixelPerfect),
      referencePixelsPerUnit(other.referencePixelsPerUnit), sequence_(NextCanvasSequence()),
      scaleFactor_(other.scaleFactor_) {}

Canvas::~Canvas() {
    if (UIService* ui = UIService::Find()) {
        ui->RemoveCanvas(this);
    }
}

void Canvas::SetScaleFactor(float factor) {
    if (!std::isfinite(factor) || factor < 1e-4f) {
        Log::Warning("Canvas '" + Name() + "': scale factor " + std::to_string(factor) + " is not usable");
        // Positive factors that are too small become 1e-4; zero, negative and non-finite ones
        // become 1. FitToScreen divides by the factor, so it must never reach 0.
        factor = std::isfinite(factor) && factor > 0.f ? 1e-4f : 1.f;
    }
    scaleFactor_ = factor;
}

RectTransform* Canvas::rectTransform() const {
    return FastCast<RectTransform>(transform());
}

// Walks all the way up without stopping at the first hit, so the topmost enabled canvas wins.
// Without one above, the canvas is its own root, even when disabled.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    if (transform() == nullptr) {
        return const_cast<Canvas*>(root);
    }
    for (const Transform* t = transform()->Parent(); t != nullptr; t = t->Parent()) {
        if (const Canvas* c = EnabledCanvasOn(t->gameObject())) {
            root = c;
        }
    }
    return const_cast<Canvas*>(root);
}

bool Canvas::IsSortingCanvas() const {
    return isActiveAndEnabled() && (overrideSorting || isRootCanvas());
}

// The canvas whose order and layer count for this one: itself if it overrides sorting, else the
// nearest enabled ancestor that does, else the topmost. With A above B above C and only B
// overriding, C gets B.
Canvas* Canvas::SortingCanvas() const {
    if (overrideSorting || transform() == nullptr) {
        return const_cast<Canvas*>(this);
    }
    const Canvas* found = this;
    for (const Transform* t = transform()->Parent(); t != nullptr; t = t->Parent()) {
        if (const Canvas* c = EnabledCanvasOn(t->gameObject())) {
            found = c;
            if (c->overrideSorting) {
                break;
            }
        }
    }
    return const_cast<Canvas*>(found);
}

// The mode set on a nested canvas has no effect here; the root's counts.
RenderMode Canvas::EffectiveRenderMode() const {
    return rootCanvas()->renderMode;
}

int Canvas::EffectiveSortingOrder() const {
    return SortingCanvas()->sortingOrder;
}

// Null means the canvas is treated as lying directly in screen pixels, except in world space,
// where it means there is no camera to see it through.
Camera* Canvas::EventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->worldCamera.Get();
    case RenderMode::WorldSpace:
        return root->worldCamera ? root->worldCamera.Get() : Camera::main();
    }
    return nullptr;
}

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const {
    const Camera* cam = EventCamera();
    // Without a camera FitToScreen places the canvas in pixel units, so world x and y already are
    // screen coordinates.
    if (cam == nullptr) {
        return {world.x, world.y};
    }
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool Canvas::ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    const Camera* cam = EventCamera();
    if (cam == nullptr) {
        // Starts in front of the z = 0 plane on which such canvases are placed. A world-space
        // canvas without a camera returns false, though both outputs are written.
        origin = {screen.x, screen.y, -1.f};
        direction = Vector3::Forward();
        return EffectiveRenderMode() != RenderMode::WorldSpace;
    }
    const Ray ray = cam->ScreenPointToRay(screen);
    origin = ray.origin;
    direction = ray.direction;
    return true;
}

const std::vector<Graphic*>& Canvas::GraphicsInOrder() const {
    if (UIService* ui = UIService::Current()) {
        ui->EnsureOrder();
    }
    return graphics_;
}

const std::vector<Canvas::Node>& Canvas::PassNodes() const {
    if (UIService* ui = UIService::Current()) {
        ui->EnsureOrder();
    }
    // Shared empty list, since the function returns a reference and a canvas may have no pass.
    static const std::vector<Node> none;
    return pass_ != nullptr ? pass_->nodes_ : none;
}

// Doesn't refresh the order as PassNodes does, but returns what the last refresh left, so call
// PassNodes first.
const std::vector<int>& Canvas::ClipNodes() const {
    static const std::vector<int> none;
    return pass_ != nullptr ? pass_->clipNodes_ : none;
}

int Canvas::RenderOrder() const {
    if (UIService* ui = UIService::Current()) {
        ui->EnsureOrder();
    }
    return renderOrder_;
}

// Packs group, sorting layer and order into one int that compares in that order of weight. Group
// 1, layer 3, order 5 gives (67 << 17) + 65541 = 8847365.
int Canvas::OverlaySortKey() const {
    const Canvas* sorting = SortingCanvas();
    const Canvas* root = rootCanvas();
    int group = 2; // overlay and camera canvases without a camera draw last, over everything
    int layer = 0;
    if (root->renderMode == RenderMode::WorldSpace) {
        group = 0;
    } else if (root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera) {
        group = 1;
    }
    // Canvases in the last group keep layer 0, so only their order ranks them.
    if (group < 2) {
        layer = std::clamp(SortingLayer::GetLayerValueFromName(sorting->sortingLayerName), 0, 63);
    }
    // The shift maps the order to 0 to 131071, exactly 17 bits, so a large order can't spill into
    // the layer.
    const int order = std::clamp(sorting->sortingOrder, -65536, 65535) + 65536;
    return ((group * 64 + layer) << 17) + order;
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    UIService* ui = UIService::Current();
    return ui != nullptr ? ui->SortedCanvases() : std::vector<Canvas*>{};
}

void Canvas::ForceUpdateCanvases() {
    if (UIService* ui = UIService::Current()) {
        ui->UpdateScreenCanvases();
        ui->RebuildLayouts();
    }
}

namespace {
// Depends on the order of the calls, so the same values mixed in another order give another key.
uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ v) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
}
uint64_t Bits(float f) {
    // Copies the raw bits, so any change of the float counts, however small; a cast to an integer
    // would lose the fraction.
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
uint64_t Bits(Vector2 v) {
    return (Bits(v.x) << 32) | Bits(v.y);
}
} // namespace

// Hashes what FitToScreen reads and the rect it writes. A new input to the fit must be added here
// too, or changing it won't cause a refit.
uint64_t Canvas::FitKey(Vector2Int screen) const {
    uint64_t h = 0xcbf29ce484222325ull;
    h = Mix(h, (static_cast<uint64_t>(static_cast<uint32_t>(screen.x)) << 32) | static_cast<uint32_t>(screen.y));
    const bool fits = isActiveAndEnabled() && renderMode != RenderMode::WorldSpace && isRootCanvas();
    h = Mix(h, (fits ? 1u : 0u) | (static_cast<unsigned>(renderMode) << 1));
    // A canvas that isn't fitted needs no more than this, so moving a world-space canvas doesn't
    // change its key.
    if (!fits) {
        return h;
    }
    if (const CanvasScaler* scaler = ComponentOn<const CanvasScaler>(gameObject());
        scaler != nullptr && scaler->isActiveAndEnabled()) {
        // An active scaler decides the scale, so its result goes into the key in place of the
        // stored factor.
        h = Mix(h, Bits(scaler->ComputeScaleFactor(screen)));
        h = Mix(h, Bits(scaler->ComputeReferencePixelsPerUnit()));
    } else {
        h = Mix(h, Bits(scaleFactor_));
    }
    if (renderMode == RenderMode::ScreenSpaceCamera) {
        const Camera* cam = worldCamera.Get();
        h = Mix(h, reinterpret_cast<uintptr_t>(cam));
        if (cam != nullptr) {
            // The camera's placement and lens decide where the canvas plane lies and how large a
            // pixel is on it.
            h = Mix(h, cam->transform()->WorldChangeStamp());
            h = Mix(h, (Bits(cam->orthographicSize) << 32) | Bits(cam->fieldOfView));
            h = Mix(h, (Bits(planeDistance) << 32) | (cam->orthographic ? 1u : 0u));
            h = Mix(h, Bits(cam->rect.Position()) ^ (Bits(cam->rect.Size()) << 1));
        }
    }
    // Someone else moving or sizing the rect is undone by the next fit, as before.
    if (const RectTransform* rt = rectTransform()) {
        h = Mix(h, rt->WorldChangeStamp());
        h = Mix(h, Bits(rt->sizeDelta()));
        h = Mix(h, Bits(rt->pivot()));
        h = Mix(h, Bits(rt->anchorMin()) ^ (Bits(rt->anchorMax()) << 1));
    }
    return h | 1u; // never 0, which means "not fitted yet"
}

bool Canvas::RefitIfChanged(Vector2Int screen) {
    if (FitKey(screen) == fitKey_) {
        return false;
    }
    FitToScreen(screen);
    return true;
}

void Canvas::FitToScreen(Vector2Int screen) {
    // The key of what this fit is made for, taken once the fit has set the rect.
    struct Remember {
        // The destructor runs on every return, early ones included. The key covers the rect
        // itself, so one taken before the fit would differ at the next check and cause another
        // fit.
        Canvas& canvas;
        Vector2Int screen;
        ~Remember() { canvas.fitKey_ = canvas.FitKey(screen); }
    } remember{*this, screen};
    if (!isActiveAndEnabled() || !isRootCanvas() || renderMode == RenderMode::WorldSpace) {
        return;
    }
    RectTransform* rt = rectTransform();
    if (rt == nullptr || screen.x <= 0 || screen.y <= 0) {
        return;
    }
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->isActiveAndEnabled()) {
        SetScaleFactor(scaler->ComputeScaleFactor(screen));
        referencePixelsPerUnit = scaler->ComputeReferencePixelsPerUnit();
    }
    // Read after the scaler has gone through SetScaleFactor, so the limits there apply to its
    // result as well.
    const float scale = scaleFactor_;
    const Vector2 screenSize{static_cast<float>(screen.x), static_cast<float>(screen.y)};
    Vector3 position{screenSize.x * 0.5f, screenSize.y * 0.5f, 0.f};
    Quaternion rotation = Quaternion::Identity();
    float worldScale = scale;
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) {
        // In front of the camera at planeDistance, one canvas pixel covering one screen pixel.
        const CameraView view = worldCamera->View(screen);
        // At distance 0 from a perspective camera all pixels meet in one point and the pixel size
        // below would be 0, hence the small minimum.
        const float d = std::max(planeDistance, view.Orthographic() ? 0.f : 1e-3f);
        position = view.ScreenToWorldPoint({position.x, position.y, d});
        // Measures one screen pixel at that depth from two points a pixel apart: a step of 0.01
        // units and scale 2 give a world scale of 0.02.
        const Vector3 step = view.ScreenToWorldPoint({screenSize.x * 0.5f + 1.f, screenSize.y * 0.5f, d});
        worldScale = (step - position).Magnitude() * scale;
        rotation = view.Rotation();
    }
    // Here and below, setters run only when the value differs, so repeating a fit leaves a correct
    // rect untouched.
    if (!(rt->pivot() == Vector2{0.5f, 0.5f})) {
        rt->SetPivot({0.5f, 0.5f});
    }
    if (!(rt->anchorMin() == Vector2::Zero()) || !(rt->anchorMax() == Vector2::Zero())) {
        rt->SetAnchors(Vector2::Zero(), Vector2::Zero());
    }
    // A 1920 x 1080 screen at scale 2 gets a 960 x 540 rect, which its scale of 2 then stretches
    // over the whole screen.
    const Vector2 size{screenSize.x / scale, screenSize.y / scale};
    if (!(rt->sizeDelta() == size)) {
        rt->SetSizeDelta(size);
    }
    const Transform* parent = rt->Parent();
    const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    // Divides the parent's scale out so that the canvas ends up with the wanted world scale; a
    // parent axis of 0 can't be divided out and is skipped.
    auto safe = [](float w, float p) { return p != 0.f ? w / p : w; };
    const Vector3 localScale{safe(worldScale, parentScale.x), safe(worldScale, parentScale.y),
                             safe(worldScale, parentScale.z)};
    if (!(rt->LocalScale() == localScale)) {
        rt->SetLocalScale(localScale);
    }
    if (!(rt->Rotation() == rotation)) {
        rt->SetRotation(rotation);
    }
    // Placed last, so no change of pivot, anchors, size or scale made above can move the rect off
    // its spot.
    if (!(rt->Position() == position)) {
        rt->SetPosition(position);
    }
}

// Draws one pass. Canvases that don't sort for themselves return at once, because the pass of the
// canvas above reaches their graphics.
void Canvas::Draw(Renderer& renderer) const {
    if (!IsSortingCanvas()) {
        return;
    }
    if (UIService* ui = UIService::Current()) {
        ui->EnsureOrder();
    }
    UIDrawContext context(renderer);
    if (const Camera* cam = EventCamera()) {
        context.hasView = true;
        context.view = cam->View(renderer.ScreenSize());
    } else if (EffectiveRenderMode() == RenderMode::WorldSpace) {
        return; // nothing to see it through
    }
    // A nested pass still fades with the groups and clips with the masks above it.
    const GameObject* parent = gameObject()->Parent();
    context.groupAlpha = parent != nullptr ? CanvasGroup::GroupAlpha(parent) : 1.f;
    std::vector<const GameObject*> clippers;
    for (const GameObject* go = parent; go != nullptr; go = go->Parent()) {
        clippers.push_back(go);
    }
    std::vector<std::unique_ptr<ClipScope>> scopes;
    // The list runs from the parent upward, so going backward opens the outermost clip first and
    // nests the others inside it.
    for (auto it = clippers.rbegin(); it != clippers.rend(); ++it) {
        Rect clip;
        if (ClipOf(*it, context, clip)) {
            scopes.push_back(std::make_unique<ClipScope>(context, clip));
        }
    }
    DrawNode(gameObject(), context);
    // A vector doesn't promise to destroy its elements last to first, which the nested clips need,
    // so they are popped by hand.
    while (!scopes.empty()) {
        scopes.pop_back();
    }
}

// Draws an object's own graphics, then its children by index, so children cover their parent and
// later siblings cover earlier ones.
void Canvas::DrawNode(const GameObject* go, UIDrawContext& context) const {
    if (!go->activeInHierarchy()) {
        return;
    }
    if (go != gameObject()) {
        if (const Canvas* nested = EnabledCanvasOn(go); nested != nullptr && nested->overrideSorting) {
            return; // drawn in its own pass
        }
    }
    const float savedAlpha = context.groupAlpha;
    for (const auto& comp : go->Components()) {
        if (const CanvasGroup* g = FastCast<const CanvasGroup>(comp.get()); g != nullptr && g->enabled()) {
            // A group at 0.5 inside a fade of 0.5 gives 0.25, or 0.5 if it ignores its parents. An
            // alpha that isn't finite counts as 1.
            const float a = std::isfinite(g->alpha) ? Mathf::Clamp01(g->alpha) : 1.f;
            context.groupAlpha = g->ignoreParentGroups() ? a : context.groupAlpha * a;
        }
    }
    const Mask* mask = ComponentOn<const Mask>(go);
    // A mask can hide its own graphic and still clip the children below.
    const Graphic* hiddenMaskGraphic =
        mask != nullptr && mask->MaskEnabled() && !mask->showMaskGraphic ? mask->graphic() : nullptr;
    for (const auto& c : go->Components()) {
        const auto* g = FastCast<const Graphic>(c.get());
        if (g == nullptr || g == hiddenMaskGraphic || !g->isActiveAndEnabled()) {
            continue;
        }
        if (g->DrawColor(context).a > 0.f) {
            g->Draw(context);
        }
    }
    const int n = go->ChildCount();
    if (n > 0) {
        Rect clip;
        std::unique_ptr<ClipScope> scope;
        // Opened after the object's own graphics are drawn, so its mask clips only the children.
        if (ClipOf(go, context, clip)) {
            scope = std::make_unique<ClipScope>(context, clip);
        }
        for (int i = 0; i < n; ++i) {
            DrawNode(go->GetChild(i), context);
        }
    }
    // Restored so that this object's groups don't fade its siblings.
    context.groupAlpha = savedAlpha;
}

void Canvas::OnEnable() {
    // Still 0 if the canvas was made before there was an engine to number it.
    if (sequence_ == 0) {
        sequence_ = NextCanvasSequence();
    }
    if (UIService* ui = UIService::Current()) {
        ui->AddCanvas(this);
        FitToScreen(ui->ScreenSize());
    }
}

void Canvas::OnDisable() {
    if (UIService* ui = UIService::Find()) {
        ui->RemoveCanvas(this);
    }
}

// The strings are the names the values are stored under, so renaming one loses the data saved with
// it. The sequence, the cached order and the fit key are left out, as they are made anew at run
// time.
void Canvas::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("renderMode", renderMode);
    fields.Field("worldCamera", worldCamera);
    fields.Field("planeDistance", planeDistance);
    fields.Field("sortingOrder", sortingOrder);
    fields.Field("overrideSorting", overrideSorting);
    fields.Field("sortingLayerName", sortingLayerName);
    fields.Field("pixelPerfect", pixelPerfect);
    fields.Field("referencePixelsPerUnit", referencePixelsPerUnit);
    fields.Field("scaleFactor", scaleFactor_);
}

} // namespace eng
