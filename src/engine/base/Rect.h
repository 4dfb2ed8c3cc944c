#pragma once

#include "engine/base/Vector.h"

#include <algorithm>

namespace eng {

// Axis-aligned 2D rectangle from its minimum corner (x, y) and size. UI and cameras use it with y up.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h) : x(xValue), y(yValue), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Moving one edge keeps the opposite edge where it is.
    constexpr void SetXMin(float v) {
        const float oldMax = XMax();
        x = v;
        width = oldMax - x;
    }
    constexpr void SetYMin(float v) {
        const float oldMax = YMax();
        y = v;
        height = oldMax - y;
    }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    constexpr void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    constexpr void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    // Keeps the size.
    constexpr void SetCenter(Vector2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }

    // Min edges inclusive, max edges exclusive, so tiled rects never both claim a point.
    // allowInverse also accepts rects with negative width or height.
    constexpr bool Contains(Vector2 point, bool allowInverse = false) const {
        const Rect r = allowInverse ? Normalized() : *this;
        return point.x >= r.XMin() && point.x < r.XMax() && point.y >= r.YMin() && point.y < r.YMax();
    }
    // Strict: rects that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const {
        const Rect a = allowInverse ? Normalized() : *this;
        const Rect b = allowInverse ? other.Normalized() : other;
        return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
    }
    // Same area with non-negative width and height.
    constexpr Rect Normalized() const {
        return MinMaxRect(std::min(XMin(), XMax()), std::min(YMin(), YMax()), std::max(XMin(), XMax()),
                          std::max(YMin(), YMax()));
    }

    // Point at normalised coordinates (0,0 = min corner, 1,1 = max corner), clamped to the rect.
    constexpr Vector2 NormalizedToPoint(Vector2 n) const {
        return {x + width * Mathf::Clamp01(n.x), y + height * Mathf::Clamp01(n.y)};
    }
    constexpr Vector2 PointToNormalized(Vector2 p) const {
        return {Mathf::InverseLerp(XMin(), XMax(), p.x), Mathf::InverseLerp(YMin(), YMax(), p.y)};
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

// Integer rectangle for grids and pixel areas.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int xValue, int yValue, int w, int h) : x(xValue), y(yValue), width(w), height(h) {}
    constexpr RectInt(Vector2Int position, Vector2Int size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr int XMin() const { return std::min(x, x + width); }
    constexpr int YMin() const { return std::min(y, y + height); }
    constexpr int XMax() const { return std::max(x, x + width); }
    constexpr int YMax() const { return std::max(y, y + height); }
    constexpr Vector2Int Position() const { return {x, y}; }
    constexpr Vector2Int Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    // Max edges exclusive: a 2x2 rect at the origin holds cells 0 and 1.
    constexpr bool Contains(Vector2Int p) const {
        return p.x >= XMin() && p.y >= YMin() && p.x < XMax() && p.y < YMax();
    }
    constexpr bool Overlaps(const RectInt& o) const {
        return o.XMin() < XMax() && o.XMax() > XMin() && o.YMin() < YMax() && o.YMax() > YMin();
    }

    friend constexpr bool operator==(const RectInt& a, const RectInt& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

} // namespace eng
