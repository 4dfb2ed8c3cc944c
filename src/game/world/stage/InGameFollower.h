#pragma once

#include "game/world/stage/InGameCharacter.h"

#include <functional>

// A follower of the camp. It stands in the camp, walks to the Gate or the Altar for an initiation, and the
// chosen one counts down on its gauge before it becomes a believer or meat. The countdown runs on frame time,
// not on the ad speed buff: the scene's timing is the same for every player.
class InGameFollower : public InGameCharacter {
public:
    bool isInitiation = false;
    float InitiationTimer = 0.f;
    float InitiationCooltime = 0.f;
    std::function<void()> onInitiationComplete;

    // Loads the gauge; the camp calls it for each follower it makes.
    void InitFollower();
    // Shows the gauge (the Gate's believer icon, or the Meat icon) and fills it over cooltime seconds, then
    // runs onComplete.
    void StartInitiation(float cooltime, bool isCreateBeliever, std::function<void()> onComplete);
    void CompleteInitiation();

protected:
    void Update() override;
};
