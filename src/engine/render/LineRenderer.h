#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Fields.h"
#include "engine/render/WorldRenderer.h"

#include <vector>

namespace eng {

// A polyline drawn as one quad per segment in the XY plane. Width and colour run from the first point
// (start) to the last (end) by distance along the line.
class LineRenderer : public WorldRenderer {
public:
    // Points are world positions; otherwise they are in the object's own space.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
    float widthMultiplier = 1.f;
    float startWidth = 1.f;
    float endWidth = 1.f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or the origin), or drops points from the end.
    void SetPositionCount(int count);
    // Out-of-range indices log and do nothing (Get answers the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    bool PrepareFrame(Bounds& worldBounds) override;
    void Draw(RenderContext& context) override;
    void Serialize(Fields& f) override;

protected:
    bool ComputeWorldBounds(Bounds& worldBounds) const override;

private:
    // World points (the loop's closing point included), widths and colours along the line.
    void BuildStrip(std::vector<Vector3>& points, std::vector<float>& widths, std::vector<Color>& colors) const;

    std::vector<Vector3> positions_;
    // this frame (reused)
    std::vector<Vector3> points_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

} // namespace eng
