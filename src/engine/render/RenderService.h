#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Camera;
class GameObject;
class OverlayDrawer;
class SortingGroup;
class Texture2D;
class WorldRenderer;

// How a snapshot frames its object.
struct SnapshotOptions {
    // Half the visible height in world units; 0 fits the object's drawn bounds.
    float orthographicSize = 0.f;
    // The centre of the picture; the object's position when not given.
    std::optional<Vector3> center;
    Color clear = Color::Clear();
};

// Draws the world each frame in the render phase: for each enabled camera by depth, its clear and the
// world renderers it sees in sorting order; then the overlays (screen-space UI) by their sort keys.
// It also tells renderers' objects when they become visible to the main camera.
class RenderService : public EngineService {
public:
    struct FrameStats {
        int cameras = 0;
        int renderersDrawn = 0;
        int overlays = 0;
        // Renderers whose geometry was computed again, and those sorted again (the rest kept last frame's).
        int renderersPrepared = 0;
        int renderersSorted = 0;
    };

    RenderService();
    ~RenderService() override;
    RenderService(const RenderService&) = delete;
    RenderService& operator=(const RenderService&) = delete;

    // The service of the current engine, created on first use; null without an engine.
    static RenderService* Current();

    // Non-owning; null goes back to the built-in null renderer.
    void SetRenderer(Renderer* renderer);
    Renderer* GetRenderer() const { return renderer_; }
    // Images about to be drawn (an atlas's pages as it loads): the renderer set now, and any set later,
    // starts decoding them in the background.
    void PrefetchTextures(const std::vector<std::string>& paths);
    // The renderer drawing goes to: the one set, else the null renderer.
    Renderer& ActiveRenderer() { return renderer_ != nullptr ? *renderer_ : nullRenderer_; }
    NullRenderer& GetNullRenderer() { return nullRenderer_; }
    // Frames are drawn only when a renderer is set, or through the null renderer when this is on
    // (tests that count draws).
    void SetDrawWithNullRenderer(bool draw) { drawWithNull_ = draw; }

    // The set renderer's screen, else the default (1080 x 1920 portrait, the game's reference size).
    Vector2Int ScreenSize() const;
    void SetDefaultScreenSize(Vector2Int size);

    // Overlays are not owned and must be removed before they are destroyed.
    void AddOverlay(OverlayDrawer* overlay);
    void RemoveOverlay(OverlayDrawer* overlay);

    // Active and enabled cameras in creation order.
    void GetAllCameras(std::vector<Camera*>& out) const;
    // The first active camera tagged "MainCamera", else the first active camera; null without one.
    Camera* MainCamera() const;

    // Draws one object and its active children alone, as an orthographic camera looking at it would,
    // into a w x h picture: the draw calls to rasterise (DrawList::Replay into an offscreen target).
    DrawList Snapshot(GameObject* object, int width, int height, const SnapshotOptions& options = {});
    // What one camera sees, drawn offscreen into a w x h picture (its clear, then the world renderers it
    // sees through its projection at that size); the screen-space UI is not part of it.
    DrawList RenderCamera(Camera& camera, int width, int height);
    // Rasterises a picture through the active renderer into a texture the caller owns. The size is kept
    // even when the renderer can't rasterise (then the texture id is 0).
    std::unique_ptr<Texture2D> RenderToTexture(const DrawList& list);

    // Global shader state: keywords switched on or off, and named floats, for every material to read.
    // Nothing draws differently for them yet; they are kept so the look can follow when it does.
    void SetGlobalKeyword(std::string_view keyword, bool enabled);
    bool IsGlobalKeywordEnabled(std::string_view keyword) const;
    void SetGlobalFloat(std::string_view name, float value);
    // 0 for a name never set.
    float GetGlobalFloat(std::string_view name) const;

    // The frame: visibility, then drawing when enabled. The render phase calls it.
    void RenderFrame();
    const FrameStats& LastFrameStats() const { return stats_; }

    // Changes whenever the renderer changes, so cached textures know to load again.
    static uint32_t TextureEpoch();

    // Bookkeeping for renderers, cameras and sorting groups (their constructors and destructors).
    void Register(WorldRenderer* renderer);
    void Unregister(WorldRenderer* renderer);
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(SortingGroup* group);
    void Unregister(SortingGroup* group);

    // Drawing has its phase to itself.

    static constexpr int kFrameOrder = 900;

    void OnPhase(FramePhase phase) override;

private:
    // One step of the draw order: layer and order packed (layer high), then far before near, then
    // creation.
    struct SortLevel {
        int64_t layerOrder;
        float depth;
        uint64_t serial;
    };
    // A renderer's order: the levels of its sorting groups (outermost first, kept in groupLevels_),
    // then its own.
    struct DrawItem {
        SortLevel self;
        WorldRenderer* renderer;
        uint32_t groupStart;
        uint32_t groupCount;
    };
    static constexpr int kMaxGroupLevels = 3;
    static SortLevel Level(int layer, int order, float depth, uint64_t serial);
    bool Before(const DrawItem& a, const DrawItem& b) const;

    // A camera's draw order kept between frames (used while there are no sorting groups): what didn't
    // change keeps its place, the rest is sorted and merged in.
    struct CameraOrder {
        const Camera* camera = nullptr;
        uint64_t cameraSerial = 0;
        Vector3 forward;
        bool valid = false;
        uint64_t usedFrame = 0;
        std::vector<DrawItem> items;
    };

    void PrepareRenderers();
    void UpdateVisibility();
    // What camera sees, in draw order, re-sorting only what changed since its last frame.
    const std::vector<DrawItem>& OrderKept(const Camera& camera, const CameraView& view);
    CameraOrder& OrderOf(const Camera& camera);
    void DrawCamera(Renderer& target, Camera& camera, bool first);
    // Sorts and draws the renderers in items through the view.
    void DrawItems(Renderer& target, const CameraView& view);
    void AddItem(WorldRenderer* r, const CameraView& view);

    Renderer* renderer_ = nullptr;
    std::vector<std::string> prefetched_;
    NullRenderer nullRenderer_;
    bool drawWithNull_ = false;

    std::vector<WorldRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<SortingGroup*> groups_;
    std::vector<OverlayDrawer*> overlays_;

    // Reused every frame so drawing doesn't allocate.
    std::vector<DrawItem> items_;
    std::vector<SortLevel> groupLevels_;
    std::vector<Camera*> frameCameras_;
    std::vector<OverlayDrawer*> frameOverlays_;
    std::vector<std::pair<Ref<WorldRenderer>, bool>> visibilityChanges_;
    std::vector<CameraOrder> orders_;
    // Serials of renderers gone since the kept orders were last walked (their entries must not be touched).
    std::vector<uint64_t> goneSerials_;
    uint64_t orderPass_ = 0;
    int preparedThisFrame_ = 0;
    uint64_t renderFrame_ = 0;
    // The main camera of this frame's visibility pass.
    const Camera* frameMain_ = nullptr;
    std::vector<DrawItem> kept_;
    std::vector<DrawItem> changed_;
    FrameStats stats_;
    std::map<std::string, bool, std::less<>> keywords_;
    std::map<std::string, float, std::less<>> globalFloats_;
};

} // namespace eng
