#pragma once

namespace eng {

class Renderer;

// Something drawn over the world after every camera: screen-space UI canvases. The render service
// draws overlays by ascending sort key (ties in the order they were added). Overlays remove
// themselves (RenderService::RemoveOverlay) before they go.
class OverlayDrawer {
public:
    virtual ~OverlayDrawer() = default;
    virtual int OverlaySortKey() const = 0;
    virtual void DrawOverlay(Renderer& renderer) = 0;
};

} // namespace eng
