#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

namespace eng {
class Animation;
class SpriteRenderer;
class Transform;
} // namespace eng

// A launch pad of the scenery: hidden until its owner shows it, it plays its launch clip and runs the move
// callback a moment later, and can be drawn grey while it is not usable.
class LaunchingPad : public eng::Behaviour {
public:
    LaunchingPad() = default;
    LaunchingPad(const LaunchingPad& other)
        : eng::Behaviour(other), addSlotBtnTrans(other.addSlotBtnTrans), ani(other.ani), delayTime(other.delayTime),
          floor(other.floor), slotIdx(other.slotIdx), targetSRs(other.targetSRs), grayScaleMat(other.grayScaleMat) {}

    eng::Ref<eng::Transform> addSlotBtnTrans;
    eng::Ref<eng::Animation> ani;
    float delayTime = 0.15f;
    int floor = 0;
    int slotIdx = 0;
    std::vector<eng::Ref<eng::SpriteRenderer>> targetSRs;
    eng::AssetRef<eng::Material> grayScaleMat;
    // The first renderer's own material, taken when the pad is made.
    eng::Ref<eng::Material> originMat;
    std::function<void()> MoveCallback;

    // Plays the launch now and runs moveCallback (when there is one) delayTime seconds of game time later.
    void Shot(std::function<void()> moveCallback);
    // The normal look, or grey.
    void SetEnable(bool value);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    eng::Routine WaitAndMove();
};
