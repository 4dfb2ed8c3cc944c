#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "game/world/stage/InGameCharacter.h"

#include <functional>
#include <memory>
#include <vector>

class Facility_Base;
class FollowerCamp;
class InGameBase;
class InGameBaseStage;
class InGameBeliever;
class InGameFollower;
class InGameLord;

namespace eng {
class Transform;
}

// The people of one initiation scene at the Gate or the Altar: the lord, the audience of believers, the camp's
// followers and the chosen one, with the flags the scene waits on. The scene's routine and the arrival
// callbacks of everyone walking share it, so an arrival after the scene is gone (a mode change destroys the
// facility and its routine) writes into nothing that has gone.
class InitiationCast : public std::enable_shared_from_this<InitiationCast> {
public:
    using Arrival = std::function<void(InGameFollower& follower, int order)>;

    static constexpr int kCohesionCost = 100;

    // Whether a scene may start at the facility now: none runs, the stage holds the Cohesion, the camp holds a
    // follower whose figure stands there, the lord is up and, at the Gate, the believers are below their cap.
    static bool CanStart(int facilityIdx);
    // The place of follower order in a list of places: clamped, so extra followers share the last one.
    static eng::Transform* FollowerPlace(const std::vector<eng::Ref<eng::Transform>>& places, int order);

    // Looks the world, the stage, the lord and the camp up; false when one is missing.
    bool Gather(Facility_Base& facility);
    // Takes the scene's Cohesion.
    void PayCohesion();
    // The lord walks there; on arrival he faces the front and stands.
    void LordWalkTo(eng::Vector3 to);
    // The first believers of the world (as many as the Gate takes, and the facility's work places) stop work
    // and walk to the facility to watch.
    void GatherAudience();
    // Every follower in the camp walks to its place at the facility; onArrive runs for each as it arrives (the
    // first one's arrival also sets firstArrived).
    void GatherFollowers(const std::vector<eng::Ref<eng::Transform>>& places, Arrival onArrive);
    // The audience goes back to work, the followers to the camp and the lord to his place.
    void SendEveryoneBack();
    // "m_hostage_use" of the scene.
    void LogHostageUse(const char* useType) const;

    InGameBase* World() const { return world.Get(); }
    InGameBaseStage* Stage() const { return stage.Get(); }
    InGameLord* Lord() const { return lord.Get(); }
    InGameFollower* Target() const { return target.Get(); }
    const std::vector<eng::Ref<InGameBeliever>>& Audience() const { return audience; }

    bool lordArrived = false;
    bool firstArrived = false;
    bool countdownDone = false;

private:
    eng::Ref<Facility_Base> facility_;
    eng::Ref<InGameBase> world;
    eng::Ref<InGameBaseStage> stage;
    eng::Ref<InGameLord> lord;
    eng::Ref<FollowerCamp> camp;
    eng::Ref<InGameFollower> target;
    std::vector<eng::Ref<InGameBeliever>> audience;
};
