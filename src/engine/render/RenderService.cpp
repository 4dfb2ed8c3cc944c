/*
 * Runs the Render phase: it prepares the registered renderers, reports visibility changes against
 * the main camera, draws the cameras by depth and then the overlays. Registered objects are held
 * as plain pointers, so cameras and overlays that go during a frame are nulled in the frame lists,
 * and callback targets are looked up again through handles. Without sorting groups a camera's
 * order is kept between frames and only what changed is sorted; with groups the items are gathered
 * and sorted anew. Snapshot and RenderCamera draw through the same item lists into a recorder, so
 * they set the frame's lists and statistics aside and put them back.
 */
#include "engine/render/RenderService.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/IVisibilityReceiver.h"
#include "engine/render/OverlayDrawer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Lives outside the service so that it keeps counting when one service replaces another.
uint32_t textureEpoch = 1;
// One counter serves renderers, cameras and sorting groups, so equal serials mean the same
// registration, even if an address has been reused. Registering again takes a higher serial and so
// moves the object behind older ones in ties.
uint64_t nextSerial = 1;

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    // Keeps the order of the rest, which matters for cameras: MainCamera and equal depths go by
    // registration order. A value not in the list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// True when every object from 'object' up to (not including) 'root' is active itself: the subtree a
// snapshot draws even while its root is hidden.
bool ActiveBelow(const GameObject* object, const GameObject* root) {
    // The root's own flag is never read, so passing the root itself gives true.
    for (const GameObject* go = object; go != nullptr && go != root; go = go->Parent()) {
        if (!go->activeSelf()) {
            return false;
        }
    }
    return true;
}

} // namespace

RenderService::RenderService() {
    ++textureEpoch;
}

RenderService::~RenderService() {
    // Anything still registered outlives us (only during engine tear-down); let it forget us.
    for (WorldRenderer* r : renderers_) {
        r->service_ = nullptr;
        r->registryIndex_ = -1;
    }
    for (Camera* c : cameras_) {
        c->service_ = nullptr;
    }
    for (SortingGroup* g : groups_) {
        g->service_ = nullptr;
    }
    ++textureEpoch;
}

RenderService* RenderService::Current() {
    return Engine::CurrentService<RenderService>();
}

// The number moves on when a service is made or destroyed and when the renderer really changes,
// the moments after which texture ids obtained earlier may belong to another renderer.
uint32_t RenderService::TextureEpoch() {
    return textureEpoch;
}

// Setting the renderer already in use changes nothing. A new one gets every path asked for so far,
// since prefetches made on the old one, or before there was one, have not reached it.
void RenderService::SetRenderer(Renderer* renderer) {
    if (renderer_ != renderer) {
        renderer_ = renderer;
        ++textureEpoch;
        if (renderer_ != nullptr) {
            for (const std::string& path : prefetched_) {
                renderer_->PrefetchTexture(path);
            }
        }
    }
}

void RenderService::PrefetchTextures(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (std::find(prefetched_.begin(), prefetched_.end(), path) != prefetched_.end()) {
            continue;
        }
        // Remembered even without a renderer, so that SetRenderer can pass it on later.
        prefetched_.push_back(path);
        if (renderer_ != nullptr) {
            renderer_->PrefetchTexture(path);
        }
    }
}

Vector2Int RenderService::ScreenSize() const {
    return renderer_ != nullptr ? renderer_->ScreenSize() : nullRenderer_.ScreenSize();
}

void RenderService::SetDefaultScreenSize(Vector2Int size) {
    if (size.x <= 0 || size.y <= 0) {
        Log::Warning("RenderService: a screen size must be positive; keeping " +
                     std::to_string(nullRenderer_.ScreenSize().x) + "x" + std::to_string(nullRenderer_.ScreenSize().y));
        return;
    }
    // Only the null renderer's size changes, so ScreenSize shows it only while no renderer is set.
    nullRenderer_.SetScreenSize(size);
}

void RenderService::AddOverlay(OverlayDrawer* overlay) {
    if (overlay != nullptr && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end()) {
        overlays_.push_back(overlay);
    }
}

void RenderService::RemoveOverlay(OverlayDrawer* overlay) {
    EraseValue(overlays_, overlay);
    // An overlay may go while the overlays of this frame are being drawn.
    std::replace(frameOverlays_.begin(), frameOverlays_.end(), overlay, static_cast<OverlayDrawer*>(nullptr));
}

void RenderService::GetAllCameras(std::vector<Camera*>& out) const {
    out.clear();
    for (Camera* c : cameras_) {
        if (c->isActiveAndEnabled()) {
            out.push_back(c);
        }
    }
}

// The first active camera tagged MainCamera in registration order wins; without one the first
// active camera stands in, and with none active the result is null.
Camera* RenderService::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        if (!c->isActiveAndEnabled()) {
            continue;
        }
        if (c->CompareTag("MainCamera")) {
            return c;
        }
        if (first == nullptr) {
            first = c;
        }
    }
    return first;
}

void RenderService::Register(WorldRenderer* r) {
    r->service_ = this;
    r->serial_ = nextSerial++;
    r->registryIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(r);
}

void RenderService::Unregister(WorldRenderer* r) {
    // Kept orders hold raw pointers to renderers. The serial lets OrderKept drop the entry without
    // touching the renderer; with no orders there is no entry to drop.
    if (!orders_.empty()) {
        goneSerials_.push_back(r->serial_);
    }
    const int i = r->registryIndex_;
    if (i >= 0 && i < static_cast<int>(renderers_.size()) && renderers_[i] == r) {
        // The last entry fills the gap, so removal costs the same for a list of any length: out of
        // five, removing index 1 moves entry 4 there. The list order may change freely because
        // drawing breaks ties by serial.
        renderers_[i] = renderers_.back();
        renderers_[i]->registryIndex_ = i;
        renderers_.pop_back();
    }
    // Must come after the move: when r is itself the last entry, the block above has just written
    // its old index back.
    r->registryIndex_ = -1;
    r->service_ = nullptr;
}

void RenderService::Register(Camera* c) {
    c->service_ = this;
    c->serial_ = nextSerial++;
    cameras_.push_back(c);
}

void RenderService::Unregister(Camera* c) {
    EraseValue(cameras_, c);
    // An order names its camera by address, so it goes with the camera. frameCameras_ is nulled,
    // not shortened, because RenderFrame may be walking it by index.
    std::erase_if(orders_, [c](const CameraOrder& o) { return o.camera == c; });
    std::replace(frameCameras_.begin(), frameCameras_.end(), c, static_cast<Camera*>(nullptr));
    c->service_ = nullptr;
}

void RenderService::Register(SortingGroup* g) {
    g->service_ = this;
    g->serial_ = nextSerial++;
    groups_.push_back(g);
}

void RenderService::Unregister(SortingGroup* g) {
    EraseValue(groups_, g);
    g->service_ = nullptr;
}

void RenderService::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Render) {
        RenderFrame();
    }
}

void RenderService::PrepareRenderers() {
    // One pass over the renderers: geometry (a still renderer keeps last frame's: nothing in its chain moved
    // and its key is the same), its layer, and whether the main camera sees it.
    const uint64_t clock = Transform::StampClock();
    Camera* main = MainCamera();
    frameMain_ = main;
    const CameraView view = main != nullptr ? main->View(ScreenSize()) : CameraView();
    visibilityChanges_.clear();
    for (WorldRenderer* r : renderers_) {
        if (!r->shownNow_) {
            r->frameDrawable_ = false;
            // Forgetting the key makes the renderer prepare anew when it is shown again, whatever
            // happened to it meanwhile.
            r->preparedKeyed_ = false;
        } else {
            uint64_t key = 0;
            const bool keyed = r->GeometryKey(key);
            // Reuse needs four things: a key now, a key last time, the same key, and no transform
            // change since. A renderer that gives no key is prepared on each pass.
            if (!keyed || !r->preparedKeyed_ || key != r->preparedKey_ ||
                r->transform()->WorldChangeStamp() > r->preparedAt_) {
                r->frameDrawable_ = r->PrepareFrame(r->frameBounds_);
                r->preparedKeyed_ = keyed;
                r->preparedKey_ = key;
                // Holds the reading from before the pass, so a transform stamped above it counts
                // as moved the next time round.
                r->preparedAt_ = clock;
                ++preparedThisFrame_;
            }
            r->frameLayer_ = r->gameObject()->Layer();
        }
        // Without a main camera nothing counts as seen, so renderers visible until now get a
        // change to invisible.
        const bool seen =
            main != nullptr && r->frameDrawable_ && main->CullsLayer(r->frameLayer_) && view.Sees(r->frameBounds_);
        if (seen != r->visible_) {
            r->visible_ = seen;
            visibilityChanges_.emplace_back(r, seen);
        }
    }
}

void RenderService::UpdateVisibility() {
    if (visibilityChanges_.empty()) {
        return;
    }
    // Callbacks may create and destroy objects, so they run after the pass, and each target is
    // looked up again through its handle.
    const auto changes = std::move(visibilityChanges_);
    // The changes are now local, so a callback that calls RenderCamera, which refills
    // visibilityChanges_ in PrepareRenderers, doesn't disturb this loop.
    visibilityChanges_.clear();
    std::vector<Ref<Component>> receivers;
    for (const auto& [ref, seen] : changes) {
        WorldRenderer* r = ref.Get();
        GameObject* go = r != nullptr ? r->gameObject() : nullptr;
        if (go == nullptr || go->IsPendingDestroy()) {
            continue;
        }
        // Receivers are collected as handles first, since a callback may add or remove components
        // and upset a walk over Components(). A handle that no longer resolves gives null, which
        // the cast passes on and the test skips.
        receivers.clear();
        for (const auto& c : go->Components()) {
            if (dynamic_cast<IVisibilityReceiver*>(c.get()) != nullptr) {
                receivers.emplace_back(c.get());
            }
        }
        for (const auto& c : receivers) {
            if (auto* receiver = dynamic_cast<IVisibilityReceiver*>(c.Get())) {
                if (seen) {
                    receiver->OnBecameVisible();
                } else {
                    receiver->OnBecameInvisible();
                }
            }
        }
    }
}

// Preparing and reporting visibility come before the test for a renderer, so the callbacks run
// even when nothing is drawn. They also come before the cameras are gathered, so a camera made or
// removed by a callback is already accounted for.
void RenderService::RenderFrame() {
    preparedThisFrame_ = 0;
    PrepareRenderers();
    UpdateVisibility();
    stats_ = {};
    stats_.renderersPrepared = preparedThisFrame_;
    ++renderFrame_;
    if (renderer_ == nullptr && !drawWithNull_) {
        // With nothing drawn no order is walked, so both lists go together; orders kept without
        // the gone serials could lead to destroyed renderers.
        orders_.clear();
        goneSerials_.clear();
        return;
    }
    Renderer& target = ActiveRenderer();
    GetAllCameras(frameCameras_);
    // Lower depth draws first and equal depths keep registration order, so the front camera
    // decides the clear colour for the whole target.
    std::stable_sort(frameCameras_.begin(), frameCameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    Color clear = Color::Black();
    if (!frameCameras_.empty() && frameCameras_.front()->clearFlags == CameraClearFlags::SolidColor) {
        clear = frameCameras_.front()->backgroundColor;
    }
    target.BeginFrame(clear);
    for (size_t i = 0; i < frameCameras_.size(); ++i) {
        if (Camera* c = frameCameras_[i]) {
            DrawCamera(target, *c, i == 0);
            ++stats_.cameras;
        }
    }
    // Drawn from a copy, so an overlay added meanwhile waits for the next frame, and one removed
    // is nulled here by RemoveOverlay.
    frameOverlays_ = overlays_;
    std::stable_sort(frameOverlays_.begin(), frameOverlays_.end(), [](const OverlayDrawer* a, const OverlayDrawer* b) {
        return a->OverlaySortKey() < b->OverlaySortKey();
    });
    for (size_t i = 0; i < frameOverlays_.size(); ++i) {
        if (OverlayDrawer* o = frameOverlays_[i]) {
            o->DrawOverlay(target);
            ++stats_.overlays;
        }
    }
    frameOverlays_.clear();
    target.EndFrame();
    // A kept order not walked this frame may still name renderers gone meanwhile: it starts again.
    if (!goneSerials_.empty()) {
        std::erase_if(orders_, [this](const CameraOrder& o) { return o.usedFrame != renderFrame_; });
        goneSerials_.clear();
    }
}

void RenderService::DrawCamera(Renderer& target, Camera& camera, bool first) {
    const Vector2Int screen = ScreenSize();
    const CameraView view = camera.View(screen);
    const Rect pixels = view.PixelRect();
    const bool partial = pixels.x > 0.f || pixels.y > 0.f || pixels.width < static_cast<float>(screen.x) ||
                         pixels.height < static_cast<float>(screen.y);
    if (partial) {
        target.PushClip(pixels);
    }
    // BeginFrame has cleared the target for the first camera; a later one paints its own area over
    // what is already there. Other clear flags leave the earlier picture showing through.
    if (!first && camera.clearFlags == CameraClearFlags::SolidColor) {
        DrawQuad fill;
        fill.corners[0] = pixels.Min();
        fill.corners[1] = {pixels.XMax(), pixels.YMin()};
        fill.corners[2] = pixels.Max();
        fill.corners[3] = {pixels.XMin(), pixels.YMax()};
        fill.color = camera.backgroundColor;
        target.Draw(fill);
    }
    items_.clear();
    groupLevels_.clear();
    if (groups_.empty()) {
        const std::vector<DrawItem>& ordered = OrderKept(camera, view);
        RenderContext context(target, ActiveRenderer(), view);
        for (const DrawItem& item : ordered) {
            item.renderer->Draw(context);
        }
        stats_.renderersDrawn += static_cast<int>(ordered.size());
    } else {
        orders_.clear(); // sorting groups order by their chains; kept orders start again without them
        for (WorldRenderer* r : renderers_) {
            if (r->frameDrawable_ && camera.CullsLayer(r->gameObject()->Layer()) && view.Sees(r->frameBounds_)) {
                AddItem(r, view);
            }
        }
        stats_.renderersSorted += static_cast<int>(items_.size());
        DrawItems(target, view);
    }
    if (partial) {
        target.PopClip();
    }
}

// Matching the serial as well keeps a new camera created at an old one's address from inheriting
// its order. The reference holds only until orders_ next grows or shrinks.
RenderService::CameraOrder& RenderService::OrderOf(const Camera& camera) {
    for (CameraOrder& o : orders_) {
        if (o.camera == &camera && o.cameraSerial == camera.serial_) {
            return o;
        }
    }
    CameraOrder& o = orders_.emplace_back();
    o.camera = &camera;
    o.cameraSerial = camera.serial_;
    return o;
}

const std::vector<RenderService::DrawItem>& RenderService::OrderKept(const Camera& camera, const CameraView& view) {
    // Depth along the view direction from the world origin: the same order as from the camera, and it
    // stays put while the camera only moves, so kept entries compare with new ones.
    const Vector3 forward = view.Rotation() * Vector3::Forward();
    CameraOrder& order = OrderOf(camera);
    // A turned camera changes the depths the old sequence was built on, so all members are sorted
    // again.
    if (!(order.forward == forward)) {
        order.valid = false;
        order.forward = forward;
    }
    std::sort(goneSerials_.begin(), goneSerials_.end());
    auto gone = [this](uint64_t serial) {
        return !goneSerials_.empty() && std::binary_search(goneSerials_.begin(), goneSerials_.end(), serial);
    };
    auto keyOf = [&forward](const WorldRenderer* r) {
        return Level(r->sortingLayerValue(), r->sortingOrder, Vector3::Dot(r->frameBounds_.center, forward),
                     r->serial_);
    };
    // The main camera's test was made while preparing (its visibility); other cameras test here.
    const bool isMain = &camera == frameMain_;
    auto member = [&camera, &view, isMain](const WorldRenderer* r) {
        return isMain ? r->visible_
                      : r->frameDrawable_ && camera.CullsLayer(r->frameLayer_) && view.Sees(r->frameBounds_);
    };
    auto before = [](const DrawItem& a, const DrawItem& b) {
        if (a.self.layerOrder != b.self.layerOrder) {
            return a.self.layerOrder < b.self.layerOrder;
        }
        if (a.self.depth != b.self.depth) {
            return a.self.depth > b.self.depth;
        }
        return a.self.serial < b.self.serial;
    };
    // A new number per call marks the renderers already taken from the old order, without clearing
    // marks between cameras or frames.
    const uint64_t pass = ++orderPass_;
    kept_.clear();
    changed_.clear();
    if (order.valid) {
        for (const DrawItem& item : order.items) {
            if (gone(item.self.serial)) {
                continue; // destroyed: never touch it
            }
            WorldRenderer* r = item.renderer;
            if (!member(r)) {
                continue;
            }
            r->orderMark_ = pass;
            const SortLevel key = keyOf(r);
            DrawItem now{key, r, 0, 0};
            // Entries with unchanged keys keep their places relative to each other, so kept_ comes
            // out sorted without sorting. With depths A 5, B 3, C 1 and B moving to 0.5, kept_ is
            // A, C and only B is sorted; the merge gives A, C, B, farther first.
            if (key.layerOrder == item.self.layerOrder && key.depth == item.self.depth) {
                kept_.push_back(now);
            } else {
                changed_.push_back(now);
            }
        }
    }
    // Picks up renderers that are new or newly seen, and every member when the old order wasn't
    // valid.
    for (WorldRenderer* r : renderers_) {
        if (r->orderMark_ != pass && member(r)) {
            changed_.push_back({keyOf(r), r, 0, 0});
        }
    }
    stats_.renderersSorted += static_cast<int>(changed_.size());
    if (changed_.empty()) {
        order.items.swap(kept_);
    } else {
        std::sort(changed_.begin(), changed_.end(), before);
        order.items.resize(kept_.size() + changed_.size());
        std::merge(kept_.begin(), kept_.end(), changed_.begin(), changed_.end(), order.items.begin(), before);
    }
    order.valid = true;
    order.usedFrame = renderFrame_;
    return order.items;
}

RenderService::SortLevel RenderService::Level(int layer, int order, float depth, uint64_t serial) {
    // The layer fills the upper half and the order the lower, so one comparison decides both.
    // Flipping the sign bit makes unsigned order follow signed order: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000. Layer 1 with order -5 therefore still comes after layer 0 with order
    // 100.
    const int64_t packed =
        (static_cast<int64_t>(layer) << 32) | static_cast<int64_t>(static_cast<uint32_t>(order) ^ 0x80000000u);
    return {packed, depth, serial};
}

void RenderService::AddItem(WorldRenderer* r, const CameraView& view) {
    // groupStart is the size of groupLevels_ before this item's levels go in, so those levels must
    // be pushed in one unbroken run.
    DrawItem item{Level(r->sortingLayerValue(), r->sortingOrder, view.Depth(r->frameBounds_.center), r->serial_), r,
                  static_cast<uint32_t>(groupLevels_.size()), 0};
    if (!groups_.empty()) {
        // Sorting groups from the innermost outwards; only the outermost ones that fit count.
        const SortingGroup* chain[16];
        int found = 0;
        for (const GameObject* go = r->gameObject(); go != nullptr && found < 16; go = go->Parent()) {
            for (const SortingGroup* g : groups_) {
                if (g->gameObject() == go && g->enabled()) {
                    chain[found++] = g;
                    break;
                }
            }
        }
        const int kept = std::min(found, kMaxGroupLevels);
        // Walks the chain from its end, so the outermost group lands first, as Before expects.
        // With five groups found and a limit of three it would push chain[4], chain[3] and
        // chain[2], and the two innermost would have no say.
        for (int k = found - 1; k >= found - kept; --k) {
            const SortingGroup* g = chain[k];
            groupLevels_.push_back(
                Level(g->sortingLayerValue(), g->sortingOrder, view.Depth(g->transform()->Position()), g->serial_));
        }
        item.groupCount = static_cast<uint32_t>(kept);
    }
    items_.push_back(item);
}

// Compares level by level from the outermost group, with each item's own key as its last level.
// Items in the same group tie there, as layer, depth and serial all match, and go on to the next
// level. An item outside is compared by its own key against the group's, so a group's members stay
// together.
bool RenderService::Before(const DrawItem& a, const DrawItem& b) const {
    const uint32_t na = a.groupCount + 1;
    const uint32_t nb = b.groupCount + 1;
    const uint32_t n = std::min(na, nb);
    for (uint32_t i = 0; i < n; ++i) {
        const SortLevel& x = i < a.groupCount ? groupLevels_[a.groupStart + i] : a.self;
        const SortLevel& y = i < b.groupCount ? groupLevels_[b.groupStart + i] : b.self;
        if (x.layerOrder != y.layerOrder) {
            return x.layerOrder < y.layerOrder;
        }
        if (x.depth != y.depth) {
            return x.depth > y.depth; // farther first
        }
        if (x.serial != y.serial) {
            return x.serial < y.serial;
        }
    }
    return na < nb;
}

void RenderService::DrawItems(Renderer& target, const CameraView& view) {
    // Without group levels the own key decides alone. The serial settles the remaining ties, so
    // the result doesn't depend on std::sort being stable.
    if (groupLevels_.empty()) {
        std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.self.layerOrder != b.self.layerOrder) {
                return a.self.layerOrder < b.self.layerOrder;
            }
            if (a.self.depth != b.self.depth) {
                return a.self.depth > b.self.depth;
            }
            return a.self.serial < b.self.serial;
        });
    } else {
        std::sort(items_.begin(), items_.end(), [this](const DrawItem& a, const DrawItem& b) { return Before(a, b); });
    }
    RenderContext context(target, ActiveRenderer(), view);
    for (const DrawItem& item : items_) {
        item.renderer->Draw(context);
    }
    stats_.renderersDrawn += static_cast<int>(items_.size());
}

DrawList RenderService::Snapshot(GameObject* object, int width, int height, const SnapshotOptions& options) {
    RecordingRenderer recorder({std::max(0, width), std::max(0, height)}, &ActiveRenderer());
    recorder.BeginFrame(options.clear);
    if (object == nullptr || width <= 0 || height <= 0) {
        Log::Warning("RenderService::Snapshot: needs an object and a positive size; the picture is empty");
        return recorder.TakeList();
    }
    std::vector<WorldRenderer*> members;
    Bounds all;
    bool any = false;
    for (WorldRenderer* r : object->GetComponentsInChildren<WorldRenderer>(true)) {
        if (!r->enabled() || !ActiveBelow(r->gameObject(), object)) {
            continue;
        }
        // Prepared directly, since PrepareRenderers passes over a renderer that isn't shown and
        // the object may be hidden.
        r->frameDrawable_ = r->PrepareFrame(r->frameBounds_);
        if (!r->frameDrawable_) {
            continue;
        }
        members.push_back(r);
        if (any) {
            all.Encapsulate(r->frameBounds_);
        } else {
            all = r->frameBounds_;
            any = true;
        }
    }
    const Vector3 center = options.center.value_or(object->transform()->Position());
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    float size = options.orthographicSize;
    // The negated test sends zero, negative and NaN sizes alike to the automatic fit around the
    // bounds.
    if (!(size > 0.f)) {
        // The half height must reach the farther edge from center in both directions. In a 200 by
        // 100 picture the aspect is 2, so bounds reaching 6 sideways and 2 up need max(2, 6 / 2) =
        // 3.
        const float halfH = std::max(std::fabs(all.Max().y - center.y), std::fabs(all.Min().y - center.y));
        const float halfW = std::max(std::fabs(all.Max().x - center.x), std::fabs(all.Min().x - center.x));
        size = std::max(halfH, halfW / aspect);
        if (!(size > 0.f)) {
            size = 1.f;
        }
    }
    const CameraView view(center - Vector3(0.f, 0.f, 10.f), Quaternion::Identity(),
                          Rect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height)), true, size, 60.f);
    // Drawn through its own list: a snapshot may be taken in the middle of a frame.
    auto savedItems = std::move(items_);
    auto savedLevels = std::move(groupLevels_);
    // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared before
    // reuse.
    items_.clear();
    groupLevels_.clear();
    for (WorldRenderer* r : members) {
        if (view.Sees(r->frameBounds_)) {
            AddItem(r, view);
        }
    }
    // DrawItems adds to renderersDrawn; restoring this copy keeps the recorded picture out of the
    // frame's counts.
    const FrameStats frameStats = stats_;
    DrawItems(recorder, view);
    stats_ = frameStats;
    items_ = std::move(savedItems);
    groupLevels_ = std::move(savedLevels);
    recorder.EndFrame();
    return recorder.TakeList();
}

DrawList RenderService::RenderCamera(Camera& camera, int width, int height) {
    RecordingRenderer recorder({std::max(0, width), std::max(0, height)}, &ActiveRenderer());
    const Color clear = camera.clearFlags == CameraClearFlags::SolidColor ? camera.backgroundColor : Color::Clear();
    recorder.BeginFrame(clear);
    if (width <= 0 || height <= 0) {
        Log::Warning("RenderService::RenderCamera: needs a positive size; the picture is empty");
        return recorder.TakeList();
    }
    // Drawn through its own lists: a camera may be rendered in the middle of a frame.
    auto savedItems = std::move(items_);
    auto savedLevels = std::move(groupLevels_);
    items_.clear();
    groupLevels_.clear();
    // The call may come outside a frame, so geometry is brought up to date first; unchanged keyed
    // renderers keep theirs. The camera's active state is never checked, so a disabled camera can
    // be rendered too, and overlays are left out.
    PrepareRenderers();
    const CameraView view = camera.View({width, height});
    // Gathered and sorted from scratch, which leaves orders_ untouched for a frame that may be
    // walking it.
    for (WorldRenderer* r : renderers_) {
        if (r->frameDrawable_ && camera.CullsLayer(r->gameObject()->Layer()) && view.Sees(r->frameBounds_)) {
            AddItem(r, view);
        }
    }
    const FrameStats frameStats = stats_;
    DrawItems(recorder, view);
    stats_ = frameStats;
    items_ = std::move(savedItems);
    groupLevels_ = std::move(savedLevels);
    recorder.EndFrame();
    return recorder.TakeList();
}

std::unique_ptr<Texture2D> RenderService::RenderToTexture(const DrawList& list) {
    const TextureInfo texture = ActiveRenderer().RenderToTexture(list);
    // The caller owns the result; a negative list size becomes 0.
    return std::make_unique<Texture2D>(std::max(0, list.width), std::max(0, list.height), texture);
}

void RenderService::SetGlobalKeyword(std::string_view keyword, bool enabled) {
    // Looked up by view first, so a std::string is built only for a new keyword. Disabling keeps
    // the entry with false, which reads the same as a keyword never set.
    if (auto it = keywords_.find(keyword); it != keywords_.end()) {
        it->second = enabled;
    } else {
        keywords_.emplace(std::string(keyword), enabled);
    }
}

bool RenderService::IsGlobalKeywordEnabled(std::string_view keyword) const {
    auto it = keywords_.find(keyword);
    return it != keywords_.end() && it->second;
}

void RenderService::SetGlobalFloat(std::string_view name, float value) {
    if (auto it = globalFloats_.find(name); it != globalFloats_.end()) {
        it->second = value;
    } else {
        globalFloats_.emplace(std::string(name), value);
    }
}

// An unset name reads as 0, just like one set to 0.
float RenderService::GetGlobalFloat(std::string_view name) const {
    auto it = globalFloats_.find(name);
    return it != globalFloats_.end() ? it->second : 0.f;
}

} // namespace eng
