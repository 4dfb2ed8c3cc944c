/*
 * Adds an animation player for the clip at each enable and destroys it at disable; playableGraph
 * carries the player from one to the other.
 */
#include "game/ui_common/PlayAnimationOnEnable.h"

#include "engine/core/GameObject.h"

void PlayAnimationOnEnable::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("animationClip", animationClip);
}

void PlayAnimationOnEnable::OnEnable() {
    // A clip without a name counts as none, so no player is added.
    if (animationClip.name.empty()) {
        return;
    }
    auto* player = gameObject()->AddComponent<eng::Animation>(animationClip);
    player->playAutomatically = false;
    player->Play();
    playableGraph = player;
}

void PlayAnimationOnEnable::OnDisable() {
    if (eng::Animation* player = playableGraph.Get()) {
        player->Stop();
        eng::Object::Destroy(player);
    }
    playableGraph = nullptr;
}
