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
class WorldRenderer;
} // namespace eng

// The short presentation after a manager upgrade or a facility enforcement: the UI steps aside, the camera
// glides to the upgraded object, its effect plays and a toast shows the old and new values. Input stays
// locked while it runs and is given back however it ends: the toast closing, the target, the toast or the
// stage going away.
class SeasonalUpgradeDirection : public eng::Behaviour {
public:
    float fxWaitTime = 0.5f;
    // Longest wait for a camera glide or a toast that never reports back.
    float stepTimeout = 5.f;

    void PlayManager(int managerIdx);
    void PlayFacility(int facilityIdx);
    void Play(eng::GameObject* target, const eng::BigInteger& before, const eng::BigInteger& after);
    bool IsPlaying() const { return isPlaying; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Routine CoPlay(eng::Ref<eng::GameObject> target, eng::BigInteger before, eng::BigInteger after);
    void HideUI();
    void HideCanvas(eng::GameObject* root);
    void ShowUI();
    void End();
    InGameSeasonalStage* Stage();

    bool isPlaying = false;
    std::vector<eng::Ref<eng::Canvas>> list_HideCanvas;
    std::vector<eng::Ref<eng::WorldRenderer>> list_HideParticle;
};
