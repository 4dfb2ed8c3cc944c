#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Fields.h"
#include "engine/render/WorldRenderer.h"

#include <vector>

namespace eng {

// A trail behind a moving object: while emitting, its world position is recorded (after each
// LateUpdate, whenever it moved minVertexDistance) and every point lives 'time' seconds of scaled
// time. Drawn as a strip from the oldest point to the object; width and colour run from start (at the
// object) to end (the oldest point) by age.
class TrailRenderer : public WorldRenderer {
public:
    float time = 5.f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float widthMultiplier = 1.f;
    float startWidth = 1.f;
    float endWidth = 0.f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    // Forgets every recorded point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Out-of-range indices log and do nothing (Get answers the origin).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    // Records a point now, wherever the object is.
    void AddPosition(Vector3 position);

    bool PrepareFrame(Bounds& worldBounds) override;
    void Draw(RenderContext& context) override;
    void Serialize(Fields& f) override;

protected:
    void LateUpdate() override;
    bool ComputeWorldBounds(Bounds& worldBounds) const override;

private:
    struct Point {
        Vector3 position;
        double time = 0.0;
    };
    void Prune(double now);
    void BuildStrip(std::vector<Vector3>& points, std::vector<float>& widths, std::vector<Color>& colors) const;

    std::vector<Point> points_;
    // this frame (reused)
    std::vector<Vector3> stripPoints_;
    std::vector<float> stripWidths_;
    std::vector<Color> stripColors_;
};

} // namespace eng
