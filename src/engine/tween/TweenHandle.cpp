/*
 * Narrows a general tween handle to a sequence handle, or an empty one.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/SequenceHandle.h"

namespace eng {

SequenceHandle TweenHandle::AsSequence() const {
    const Tween* t = Get();
    return t != nullptr && t->GetKind() == Tween::Kind::Sequence ? SequenceHandle(id_) : SequenceHandle();
}

} // namespace eng
