#pragma once

#include "engine/base/Vector.h"

#include <cstdint>

namespace eng {

// Counts every change of a box's or circle's size, radius or offset. The queries keep every collider's
// world bounds packed together and refresh them all when the count moved: shapes are set up once and rarely
// change after, while checking each collider's own values on every tap would fetch every collider from
// memory. One clock for every engine (main thread), like the transforms' change clock.
uint64_t ShapeChangeCount();
void NoteShapeChange();

// A shape's float (a circle's radius) that notes its changes on the shape clock; it reads and writes like a
// float.
class ShapeFloat {
public:
    ShapeFloat() = default;
    ShapeFloat(float value) : value_(value) {}
    ShapeFloat(const ShapeFloat& other) = default;
    ShapeFloat& operator=(const ShapeFloat& other) { return *this = other.value_; }
    ShapeFloat& operator=(float value) {
        if (!(value == value_)) { // NaN never equals itself: every NaN written counts
            value_ = value;
            NoteShapeChange();
        }
        return *this;
    }
    operator float() const { return value_; }

private:
    float value_ = 0.f;
};

// A shape's vector (a box's size, an offset) that notes its changes on the shape clock. It reads like a
// Vector2; write it whole (`size = {2, 3}`): writing .x or .y alone goes past the clock.
class ShapeVector : public Vector2 {
public:
    ShapeVector() = default;
    ShapeVector(const Vector2& v) : Vector2(v) {}
    ShapeVector(const ShapeVector& other) = default;
    ShapeVector& operator=(const ShapeVector& other) { return *this = static_cast<const Vector2&>(other); }
    ShapeVector& operator=(const Vector2& v) {
        if (!(v.x == x && v.y == y)) {
            x = v.x;
            y = v.y;
            NoteShapeChange();
        }
        return *this;
    }
};

} // namespace eng
