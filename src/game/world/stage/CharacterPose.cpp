/*
 * Translates the animator's current state into a sprite of the character atlas after each frame's
 * animation. LateUpdate reads the state, SpriteName builds the name from the prefix, the kind of
 * pose, the facing and the frame, and the renderer is touched only when that name differs from the
 * one shown. The owning character, looked up once in Awake, supplies the facing when the state
 * name has none.
 */
#include "game/world/stage/CharacterPose.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/AtlasManager.h"
#include "game/world/stage/InGameCharacter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kFacings[] = {"Front", "Left", "Right", "Back"};

// The facing a state name ends with; fallback when it names none.
std::string FacingOf(const std::string& state, const std::string& fallback) {
    // "Move_Left" ends with "_Left" and gives "Left"; "Wait" matches no suffix and gives the
    // fallback.
    for (const char* facing : kFacings) {
        const std::string suffix = std::string("_") + facing;
        if (state.size() > suffix.size() && state.compare(state.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return facing;
        }
    }
    return fallback;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

int FrameAt(float normalizedTime, int frames) {
    if (frames <= 1 || !std::isfinite(normalizedTime)) {
        return 0;
    }
    // Only the fraction counts, so looping states repeat: 2.6 with 4 frames leaves 0.6, times 4 is
    // 2.4, frame 2. The clamp below covers a fraction that rounds up to 1, which would give frame
    // 4 of 0 to 3.
    const float cycle = normalizedTime - std::floor(normalizedTime);
    return std::min(frames - 1, static_cast<int>(cycle * static_cast<float>(frames)));
}

} // namespace

void CharacterPose::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("animator", animator);
    f.Field("spriteRenderer", spriteRenderer);
    f.Field("prefix", prefix);
    f.Field("moveFrames", moveFrames);
    f.Field("workFrames", workFrames);
}

std::string CharacterPose::SpriteName(const std::string& state, float normalizedTime) const {
    if (state.empty()) {
        return {};
    }
    const InGameCharacter* character = character_.Get();
    const std::string facing =
        FacingOf(state, character != nullptr ? std::string(InGameCharacter::Name(character->curDir)) : "Front");
    if (StartsWith(state, "Move")) {
        return prefix + "_Move_" + facing + "_" + std::to_string(FrameAt(normalizedTime, moveFrames));
    }
    // The initiation's judgement and fright wave the arms like work does.
    if (StartsWith(state, "Work") || StartsWith(state, "Clap") || StartsWith(state, "Judgement")) {
        return prefix + "_Work_" + facing + "_" + std::to_string(FrameAt(normalizedTime, workFrames));
    }
    // Idle, Wait, Death: standing still.
    return prefix + "_Idle_" + facing;
}

void CharacterPose::LateUpdate() {
    const eng::Animator* anim = animator.Get();
    eng::SpriteRenderer* renderer = spriteRenderer.Get();
    if (anim == nullptr || renderer == nullptr || !AtlasManager::HasInstance()) {
        return;
    }
    const eng::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    const InGameCharacter* character = character_.Get();
    const int dir = character != nullptr ? static_cast<int>(character->curDir) : 0;
    // A time slot finer than either cycle: with 4 and 2 frames the cycle is cut into 8 slots,
    // whose edges include those of both. At 0.5 the slot becomes 4 just as a walk reaches frame 2.
    const int frame = FrameAt(info.normalizedTime, std::max(moveFrames, workFrames) * 2);
    // Only a change of state, facing or frame looks a sprite up.
    if (info.name == lastState_ && dir == lastDir_ && frame == lastFrame_) {
        return;
    }
    lastState_ = info.name;
    lastDir_ = dir;
    lastFrame_ = frame;
    const std::string name = SpriteName(info.name, info.normalizedTime);
    if (name.empty() || name == shown_) {
        return;
    }
    if (eng::Sprite* sprite = AtlasManager::Instance()->GetSprite(Atlas::Atlas_Character, name)) {
        renderer->SetSprite(sprite);
        // Recorded only once a sprite was found, so a missing name is tried again at the next
        // change of state, facing or slot.
        shown_ = name;
    }
}

void CharacterPose::Awake() {
    character_ = gameObject()->GetComponentInParent<InGameCharacter>();
}
