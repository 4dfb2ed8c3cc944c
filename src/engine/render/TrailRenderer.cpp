/*
 * Records where an object has been and turns those points into a strip whose width and colour
 * follow their age. LateUpdate drops expired points and then adds the current position; BuildStrip
 * derives the geometry from what is left. PrepareFrame fills the strip buffers and Draw only
 * submits them, so it shows the state of the last PrepareFrame. Point ages come from the engine's
 * time since start, or from a constant 0 when no engine exists.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

#include <algorithm>

namespace eng {
namespace {

double Now() {
    const Engine* e = Engine::Current();
    return e != nullptr ? e->TimeSinceStart() : 0.0;
}

} // namespace

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("TrailRenderer: position " + std::to_string(index) + " is out of range");
        return Vector3::Zero();
    }
    return points_[static_cast<size_t>(index)].position;
}

// Moves the point but keeps its birth time, so it expires and fades as it would have done before.
void TrailRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("TrailRenderer: position " + std::to_string(index) + " is out of range");
        return;
    }
    points_[static_cast<size_t>(index)].position = position;
}

void TrailRenderer::AddPosition(Vector3 position) {
    points_.push_back({position, Now()});
}

// Keeps the remaining points in their order, which BuildStrip relies on to join them. A negative
// time counts as 0, which drops points as soon as the clock has moved past their birth.
void TrailRenderer::Prune(double now) {
    const double life = std::max(0.f, time);
    points_.erase(std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time > life; }),
                  points_.end());
}

void TrailRenderer::LateUpdate() {
    const double now = Now();
    // Runs before the emitting check, so a trail that stopped emitting still shrinks away. It also
    // comes before the distance test: once the last point has expired, a resting object records a
    // new one.
    Prune(now);
    if (!emitting || transform() == nullptr) {
        return;
    }
    const Vector3 here = transform()->Position();
    // Distance is measured from the last recorded point, not from the last update, so slow
    // movement adds up. At 0.04 units per update and a minimum of 0.1, the third update records a
    // point, at 0.12.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

void TrailRenderer::BuildStrip(std::vector<Vector3>& points, std::vector<float>& widths,
                               std::vector<Color>& colors) const {
    points.clear();
    widths.clear();
    colors.clear();
    const double now = Now();
    // The fallback of 1 keeps the division by life below from dividing by zero.
    const float life = time > 0.f ? time : 1.f;
    auto add = [&](const Vector3& p, double born) {
        // k is the age as a share of the lifetime: a point 2 seconds old with time = 5 gives 0.4,
        // so a width running from 1 to 0 is 0.6 before the multiplier. The clamp covers points
        // that outlived their time since the last Prune.
        const float k = Mathf::Clamp01(static_cast<float>(now - born) / life);
        points.push_back(p);
        widths.push_back(Mathf::Lerp(startWidth, endWidth, k) * widthMultiplier);
        colors.push_back(Color::Lerp(startColor, endColor, k));
    };
    for (const Point& p : points_) {
        add(p.position, p.time);
    }
    // The trail reaches the object itself while it emits.
    if (emitting && transform() != nullptr) {
        const Vector3 here = transform()->Position();
        // Skipped when the last point is already here, which would otherwise end the strip in a
        // segment of zero length.
        if (points.empty() || !(points.back() == here)) {
            add(here, now);
        }
    }
}

bool TrailRenderer::ComputeWorldBounds(Bounds& worldBounds) const {
    // Uses vectors of its own, so asking for bounds does not disturb the strip prepared for
    // drawing.
    std::vector<Vector3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    BuildStrip(points, widths, colors);
    return StripBounds(points.data(), widths.data(), static_cast<int>(points.size()), worldBounds);
}

bool TrailRenderer::PrepareFrame(Bounds& worldBounds) {
    BuildStrip(stripPoints_, stripWidths_, stripColors_);
    return StripBounds(stripPoints_.data(), stripWidths_.data(), static_cast<int>(stripPoints_.size()), worldBounds);
}

void TrailRenderer::Draw(RenderContext& context) {
    context.DrawStrip(stripPoints_.data(), stripWidths_.data(), stripColors_.data(),
                      static_cast<int>(stripPoints_.size()), MaterialTint(), MaterialGrayscale());
}

void TrailRenderer::Serialize(Fields& f) {
    WorldRenderer::Serialize(f);
    f.Field("time", time);
    f.Field("minVertexDistance", minVertexDistance);
    f.Field("emitting", emitting);
    f.Field("widthMultiplier", widthMultiplier);
    f.Field("startWidth", startWidth);
    f.Field("endWidth", endWidth);
    f.Field("startColor", startColor);
    f.Field("endColor", endColor);
}

} // namespace eng
