#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSequence.h"

namespace eng {

// A handle to a sequence: everything a TweenHandle does, plus building the timeline. Building is
// allowed until the sequence first moves (the frame after it was made, or a Goto/Complete).
//   auto seq = DOTween::Sequence();
//   seq.Append(DOScale(t, 1.2f, 0.1f)).AppendInterval(0.05f).Append(DOScale(t, 1.0f, 0.1f))
//      .AppendCallback(done);
class SequenceHandle : public TweenHandleBase<SequenceHandle> {
public:
    SequenceHandle() = default;
    using TweenHandleBase::TweenHandleBase;
    explicit SequenceHandle(const TweenSequence* sequence)
        : TweenHandleBase(sequence != nullptr ? sequence->Id() : TweenId{}) {}
    operator TweenHandle() const { return TweenHandle(id_); }

    TweenSequence* GetSequence() const {
        Tween* t = Get();
        return t != nullptr && t->GetKind() == Tween::Kind::Sequence ? static_cast<TweenSequence*>(t) : nullptr;
    }

    // At the end of the timeline.
    SequenceHandle Append(const TweenHandle& tween) const {
        return Build([&](TweenSequence& s) { s.Append(tween.Get()); });
    }
    // At the same time as the last tween added (or the last interval's start).
    SequenceHandle Join(const TweenHandle& tween) const {
        return Build([&](TweenSequence& s) { s.Join(tween.Get()); });
    }
    SequenceHandle Insert(float atPosition, const TweenHandle& tween) const {
        return Build([&](TweenSequence& s) { s.Insert(atPosition, tween.Get()); });
    }
    // At the start, moving everything else later.
    SequenceHandle Prepend(const TweenHandle& tween) const {
        return Build([&](TweenSequence& s) { s.Prepend(tween.Get()); });
    }
    SequenceHandle AppendInterval(float interval) const {
        return Build([&](TweenSequence& s) { s.AppendInterval(interval); });
    }
    SequenceHandle PrependInterval(float interval) const {
        return Build([&](TweenSequence& s) { s.PrependInterval(interval); });
    }
    SequenceHandle AppendCallback(TweenCallback callback) const {
        return Build([&](TweenSequence& s) { s.AppendCallback(std::move(callback)); });
    }
    SequenceHandle InsertCallback(float atPosition, TweenCallback callback) const {
        return Build([&](TweenSequence& s) { s.InsertCallback(atPosition, std::move(callback)); });
    }
    SequenceHandle PrependCallback(TweenCallback callback) const {
        return Build([&](TweenSequence& s) { s.PrependCallback(std::move(callback)); });
    }

private:
    template <class Fn>
    SequenceHandle Build(Fn&& fn) const {
        if (TweenSequence* s = GetSequence()) {
            fn(*s);
        }
        return *this;
    }
};

} // namespace eng
