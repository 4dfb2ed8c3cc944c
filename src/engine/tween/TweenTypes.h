#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Object;

using TweenCallback = std::function<void()>;

// How a tween with loops repeats. The numbers are stored in data.
enum class LoopType {
    Restart = 0,     // every loop from the start
    Yoyo = 1,        // forward, then backward, ...
    Incremental = 2, // every loop continues from where the last one ended (sequences restart)
};

// How DORotate turns towards its Euler angles.
enum class RotateMode {
    Fast = 0,          // each angle the short way (never more than 180 degrees)
    FastBeyond360 = 1, // exactly the difference of the angles, so 720 spins twice
    WorldAxisAdd = 2,  // adds the angles as a rotation around the world axes
    LocalAxisAdd = 3,  // adds the angles as a rotation around the object's own axes
};

// What a tween linked to a game object does when the object is disabled or enabled. Every kind kills
// the tween when the object is destroyed.
enum class LinkBehaviour {
    PauseOnDisable,
    PauseOnDisablePlayOnEnable,
    PauseOnDisableRestartOnEnable,
    PlayOnEnable,
    RestartOnEnable,
    KillOnDisable,
    KillOnDestroy,
    CompleteOnDisable,
    CompleteAndKillOnDisable,
    RewindOnDisable,
    RewindAndKillOnDisable,
};

// Names one tween inside its manager. Serials are never reused, so an id outlives its tween safely.
struct TweenId {
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

// Picks tweens for the static controls (DOTween::Kill and friends): by target, by int id or by string
// id. Converts implicitly, so DOTween::Kill(transform), DOTween::Kill(7) and DOTween::Kill("Effect")
// all read naturally.
class TweenKey {
public:
    enum class Kind { Target, IntId, StringId };

    TweenKey(const Object* target) : kind_(Kind::Target), target_(static_cast<const void*>(target)) {}
    TweenKey(const void* target) : kind_(Kind::Target), target_(target) {}
    TweenKey(int id) : kind_(Kind::IntId), intId_(id) {}
    TweenKey(const char* id) : kind_(Kind::StringId), stringId_(id != nullptr ? id : "") {}
    TweenKey(std::string_view id) : kind_(Kind::StringId), stringId_(id) {}
    TweenKey(const std::string& id) : kind_(Kind::StringId), stringId_(id) {}

    Kind GetKind() const { return kind_; }
    const void* Target() const { return target_; }
    int IntId() const { return intId_; }
    const std::string& StringId() const { return stringId_; }

private:
    Kind kind_;
    const void* target_ = nullptr;
    int intId_ = 0;
    std::string stringId_;
};

} // namespace eng
