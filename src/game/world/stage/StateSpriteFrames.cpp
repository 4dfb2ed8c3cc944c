/*
 * Picks a sprite for the animator's current state in LateUpdate: the state's name finds the entry,
 * its normalised time the frame, and the atlas the sprite. FrameName answers the same question
 * without drawing.
 */
#include "game/world/stage/StateSpriteFrames.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

void StateSpriteFrames::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("animator", animator);
    f.Field("spriteRenderer", spriteRenderer);
    f.Field("atlas", atlas);
    f.Field("states", states);
}

const StateFrames* StateSpriteFrames::Find(const std::string& state) const {
    for (const StateFrames& entry : states) {
        // The first entry wins when a state is listed twice.
        if (entry.state == state) {
            return &entry;
        }
    }
    return nullptr;
}

// With 4 frames, time 2.6 leaves 0.6 of a cycle, 2.4 after scaling, so frame 2; time -0.25 becomes
// 0.75 and gives frame 3. The clamp catches a fraction that rounds up to 1. An empty entry must be
// ruled out first, as both callers do.
size_t StateSpriteFrames::FrameIndex(const StateFrames& entry, float normalizedTime) {
    const int count = static_cast<int>(entry.frames.size());
    const float cycle = std::isfinite(normalizedTime) ? normalizedTime - std::floor(normalizedTime) : 0.f;
    return static_cast<size_t>(std::clamp(static_cast<int>(cycle * static_cast<float>(count)), 0, count - 1));
}

std::string StateSpriteFrames::FrameName(const std::string& state, float normalizedTime) const {
    const StateFrames* entry = Find(state);
    if (entry == nullptr || entry->frames.empty()) {
        return {};
    }
    return entry->frames[FrameIndex(*entry, normalizedTime)];
}

void StateSpriteFrames::LateUpdate() {
    const eng::Animator* anim = animator.Get();
    eng::SpriteRenderer* renderer = spriteRenderer.Get();
    if (anim == nullptr || renderer == nullptr) {
        return;
    }
    const eng::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    const StateFrames* entry = Find(info.name);
    if (entry == nullptr) {
        return;
    }
    if (entry->frames.empty()) {
        renderer->SetEnabled(false);
        return;
    }
    // Undoes the hiding by a state without frames; the renderer still has its last sprite.
    renderer->SetEnabled(true);
    // The frame's name by reference: a frame that shows the same picture as the last copies nothing.
    const std::string& name = entry->frames[FrameIndex(*entry, info.normalizedTime)];
    if (name == shown_ || !AtlasManager::HasInstance()) {
        return;
    }
    if (eng::Sprite* sprite = AtlasManager::Instance()->GetSprite(atlas, name)) {
        renderer->SetSprite(sprite);
        // Stored only once a sprite was found, so a missing one is asked for again next frame.
        shown_ = name;
    }
}
