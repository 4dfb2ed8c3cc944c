#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace eng {

// A timeline of tweens and callbacks that plays as one tween. It owns the tweens put into it: their
// delays become part of their place on the timeline, endless loops play once, and they are driven
// (and killed) only through the sequence. A tween inside starts (reads its start value) when the
// timeline reaches it, so steps on the same property chain naturally. The timeline can't change
// once the sequence has started.
class TweenSequence final : public Tween {
public:
    explicit TweenSequence(TweenManager& manager);

    // Each returns false (one log line) when refused: the sequence started, the tween already runs, is
    // nested elsewhere, is this sequence or contains it.
    bool Append(Tween* tween);
    bool Join(Tween* tween);
    bool Insert(float atPosition, Tween* tween);
    bool Prepend(Tween* tween);
    bool AppendInterval(float interval);
    bool PrependInterval(float interval);
    bool AppendCallback(TweenCallback callback);
    bool InsertCallback(float atPosition, TweenCallback callback);
    bool PrependCallback(TweenCallback callback);

    void SetRelative(bool relative) override;
    int ItemCount() const { return static_cast<int>(items_.size()); }

protected:
    void Startup() override;
    void Evaluate(double from, double to, Mode mode, bool rewinding) override;

private:
    friend class TweenManager;

    struct Item {
        double start = 0.0;
        double length = 0.0;
        std::unique_ptr<Tween> tween; // null for a callback
        TweenCallback callback;
    };

    bool CanNest(Tween* tween) const;
    void InsertChecked(double atPosition, Tween* tween);
    void AddItem(Item item);
    bool ValidTime(float seconds, const char* what) const;
    // Sequence time after the sequence's own ease.
    double EaseLocal(double time) const;
    // Moves every child to where the timeline goes from `from` to `to` (eased sequence time),
    // firing callbacks passed on the way when the mode allows.
    void RunPass(double from, double to, Mode mode);
    void RewindChildren();
    void DespawnChildren(bool silent);

    std::vector<Item> items_;
    double lastInsert_ = 0.0;
    // Where the children currently stand: the loop and the eased time inside it.
    int currentLoop_ = 0;
    double local_ = 0.0;
    // True until a pass leaves the start, so callbacks at time 0 fire on the first pass.
    bool cursorInclusive_ = true;
};

} // namespace eng
