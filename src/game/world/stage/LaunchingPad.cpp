/*
 * Runs a pad's launch and its look. Shot stores the callback and starts both the clip and a
 * delayed routine that calls it, while SetEnable swaps the material that Awake remembered against
 * the grey one.
 */
#include "game/world/stage/LaunchingPad.h"

#include "engine/anim/Animation.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <utility>

void LaunchingPad::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("addSlotBtnTrans", addSlotBtnTrans);
    f.Field("ani", ani);
    f.Field("delayTime", delayTime);
    f.Field("floor", floor);
    f.Field("slotIdx", slotIdx);
    f.Field("targetSRs", targetSRs);
    f.Field("grayScaleMat", grayScaleMat);
}

void LaunchingPad::Awake() {
    if (!targetSRs.empty()) {
        if (const eng::SpriteRenderer* first = targetSRs.front().Get()) {
            // Taken before SetEnable can replace it; SetEnable(true) relies on Awake having run.
            originMat = first->material();
        }
    }
    // Hidden until its owner shows it.
    gameObject()->SetActive(false);
}

void LaunchingPad::Shot(std::function<void()> moveCallback) {
    MoveCallback = std::move(moveCallback);
    StartCoroutine(WaitAndMove());
    if (eng::Animation* clip = ani.Get()) {
        clip->Play();
    }
}

eng::Routine LaunchingPad::WaitAndMove() {
    co_await eng::WaitForSeconds(delayTime);
    // Read after the wait, so a callback stored in the meantime is the one that runs.
    if (MoveCallback) {
        // A copy: the callback may shoot again.
        std::function<void()> move = MoveCallback;
        move();
    }
}

void LaunchingPad::SetEnable(bool value) {
    // One material goes to all the renderers, so the normal look of each is that of the first.
    eng::Material* look = value ? originMat.Get() : grayScaleMat.Get();
    for (const eng::Ref<eng::SpriteRenderer>& ref : targetSRs) {
        if (eng::SpriteRenderer* renderer = ref.Get()) {
            renderer->SetMaterial(look);
        }
    }
}
