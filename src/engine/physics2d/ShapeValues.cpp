#include "engine/physics2d/ShapeValues.h"

namespace eng {
namespace {
// Only ever counts up; nothing but whether it moved matters, so one clock serves every engine.
uint64_t shapeChanges = 0;
} // namespace

uint64_t ShapeChangeCount() {
    return shapeChanges;
}

void NoteShapeChange() {
    ++shapeChanges;
}

} // namespace eng
