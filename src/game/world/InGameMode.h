#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class Camera;
}

// Base of the scene component at the root of each mode's scene. When it is created (its scene is being
// activated) it registers itself with InGameSystem and loads; a mode opened before the game root exists
// boots the root instead.
class InGameMode : public eng::Behaviour {
public:
    virtual void Load() { LoadUI(); }
    virtual void UnLoad(bool nextStage) { UnLoadUI(nextStage); }
    virtual void LoadUI() {}
    // Releases every cached screen and, leaving for another mode (nextStage false), the world widgets too.
    virtual void UnLoadUI(bool nextStage);

    // The mode's camera: the scene's main camera until the camera controller exists.
    eng::Camera* MainCamera() const;

protected:
    void Awake() override;
    // Modes other than the idle world have no start-up queue yet: their set-up ends by taking the loading
    // cover down.
    static void HideLoadingCover();
};
