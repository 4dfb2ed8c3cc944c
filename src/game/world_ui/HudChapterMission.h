#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The main HUD's chapter gauge and mission list. Its missions come with the chapter screens; for now it
// shows or hides.
class HudChapterMission : public eng::Component {
public:
    void SetActilveMission(bool isActive) {
        active_ = isActive;
        gameObject()->SetActive(isActive);
    }
    bool IsMissionActive() const { return active_; }
    // Redraws the chapter title, gauge and rows from the mission service.
    void RedrawInfo() {}

private:
    bool active_ = false;
};
