/*
 * Keeps a list of points and turns it into a strip of world points, widths and colours.
 * PrepareFrame builds the strip into the member buffers and reports its bounds; Draw then sends
 * those buffers as they are, so it has to follow PrepareFrame, and changes to points, widths or
 * colours made in between don't show until the next build.
 */
#include "engine/render/LineRenderer.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

#include <algorithm>

namespace eng {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Warning("LineRenderer: positionCount can't be negative; using 0");
        count = 0;
    }
    // Taken by value before the resize, which may move or drop the last element.
    const Vector3 fill = positions_.empty() ? Vector3::Zero() : positions_.back();
    positions_.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer: position " + std::to_string(index) + " is out of range (count " +
                     std::to_string(positionCount()) + ")");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer: position " + std::to_string(index) + " is out of range");
        return Vector3::Zero();
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::BuildStrip(std::vector<Vector3>& points, std::vector<float>& widths,
                              std::vector<Color>& colors) const {
    points.clear();
    widths.clear();
    colors.clear();
    const Transform* t = transform();
    for (const Vector3& p : positions_) {
        // Local points go through the transform first, so the distances below are measured in
        // world space and include the object's scale.
        points.push_back(useWorldSpace || t == nullptr ? p : t->TransformPoint(p));
    }
    // Two points already form their whole line; closing them would only draw the same segment
    // backwards.
    if (loop && points.size() > 2) {
        points.push_back(points.front());
    }
    float total = 0.f;
    // One buffer serves both passes. The second pass has to read along[i] before overwriting it,
    // and needs the full length, so the passes can't be merged.
    std::vector<float>& along = widths; // distances first, widths in place
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            total += Vector3::Distance(points[i - 1], points[i]);
        }
        along.push_back(total);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        // Points at (0, 0), (3, 0) and (3, 1) have distances 0, 3 and 4, so k is 0, 0.75 and 1;
        // widths from 1 to 2 give 1, 1.75 and 2. When all points coincide, k stays 0 and the start
        // values apply.
        const float k = total > 0.f ? along[i] / total : 0.f;
        colors.push_back(Color::Lerp(startColor, endColor, k));
        along[i] = Mathf::Lerp(startWidth, endWidth, k) * widthMultiplier;
    }
}

bool LineRenderer::ComputeWorldBounds(Bounds& worldBounds) const {
    // Local buffers leave the prepared frame untouched, so asking for bounds between PrepareFrame
    // and Draw doesn't alter what is drawn.
    std::vector<Vector3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    BuildStrip(points, widths, colors);
    return StripBounds(points.data(), widths.data(), static_cast<int>(points.size()), worldBounds);
}

bool LineRenderer::PrepareFrame(Bounds& worldBounds) {
    BuildStrip(points_, widths_, colors_);
    return StripBounds(points_.data(), widths_.data(), static_cast<int>(points_.size()), worldBounds);
}

void LineRenderer::Draw(RenderContext& context) {
    context.DrawStrip(points_.data(), widths_.data(), colors_.data(), static_cast<int>(points_.size()), MaterialTint(),
                      MaterialGrayscale());
}

void LineRenderer::Serialize(Fields& f) {
    WorldRenderer::Serialize(f);
    f.Field("useWorldSpace", useWorldSpace);
    f.Field("loop", loop);
    f.Field("widthMultiplier", widthMultiplier);
    f.Field("startWidth", startWidth);
    f.Field("endWidth", endWidth);
    f.Field("startColor", startColor);
    f.Field("endColor", endColor);
    f.Field("positions", positions_);
}

} // namespace eng
