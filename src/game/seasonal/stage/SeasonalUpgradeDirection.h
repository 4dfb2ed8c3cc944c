#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <vector>

class InGameSeasonalStage;

namespace eng {
class Canvas;
class GameObject;
class SortingGroup;
class SpriteRenderer;
class WorldRenderer;
} // namespace eng

// The short presentation after a manager upgrade or a facility enforcement: the UI steps aside, the camera
// glides to the upgraded object, its effect plays and a toast shows the old and new values. Input stays
// locked while it runs and is given back however it ends: the toast closing, the target, the toast or the
// stage going away.
class SeasonalUpgradeDirection : public eng::Behaviour {
public:
    float fxWaitTime = 0.5f;
    float dimAlpha = 0.6f;
    // The dim sits under the upgraded object, which is lifted above it while the presentation plays.
    static constexpr int kDimSortingOrder = 900;
    static constexpr int kTargetSortingOrder = 1000;
    // Longest wait for a camera glide or a toast that never reports back.
    float stepTimeout = 5.f;

    void PlayManager(int managerIdx);
    void PlayFacility(int facilityIdx);
    void Play(eng::GameObject* target, const eng::BigInteger& before, const eng::BigInteger& after);
    bool IsPlaying() const { return isPlaying; }
    // The dim over the stage, made on first use; null before.
    eng::SpriteRenderer* Dim() const { return sprite_Dim.Get(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Routine CoPlay(eng::Ref<eng::GameObject> target, eng::BigInteger before, eng::BigInteger after);
    void HideUI();
    void HideCanvas(eng::GameObject* root);
    void ShowUI();
    void End();
    void ShowDim();
    void HideDim();
    void LiftTarget(eng::GameObject* target);
    void LowerTarget();
    InGameSeasonalStage* Stage();

    bool isPlaying = false;
    std::vector<eng::Ref<eng::Canvas>> list_HideCanvas;
    std::vector<eng::Ref<eng::WorldRenderer>> list_HideParticle;
    eng::Ref<eng::SpriteRenderer> sprite_Dim;
    eng::Ref<eng::SortingGroup> targetGroup_;
};
