#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/world/stage/InGameCharacter.h"

#include <functional>
#include <vector>

class FollowerCampUI;
class InGameFollower;

namespace eng {
class GameObject;
class Transform;
} // namespace eng

// The stage's follower camp: one walking figure per follower of the camp's count (FollowerCampSystem), the
// camp's floating widget and the empty extra place offered with the extra-follower package. Figure i is the
// i-th load asked for, whatever order the loads complete in, and stands at place i.
class FollowerCamp : public eng::Behaviour {
public:
    // ---- template fields
    eng::Ref<eng::GameObject> obj_EmptyAddImg;
    eng::Ref<eng::Transform> tr_Pos_UI;
    std::vector<eng::Ref<eng::Transform>> list_Pos;
    std::vector<eng::Ref<eng::Transform>> list_Pos_Start;

    FollowerCamp() = default;
    FollowerCamp(const FollowerCamp& other)
        : eng::Behaviour(other), obj_EmptyAddImg(other.obj_EmptyAddImg), tr_Pos_UI(other.tr_Pos_UI),
          list_Pos(other.list_Pos), list_Pos_Start(other.list_Pos_Start) {}

    // The figures by place (an entry is empty while its figure is loading).
    const std::vector<eng::Ref<InGameFollower>>& Followers() const { return list_Followers; }
    FollowerCampUI* UI_FollowerCamp() const { return ui_FollowerCamp.Get(); }
    // The figures in the camp now, in camp order.
    std::vector<InGameFollower*> GetActiveFollowers() const;

    // Stage set-up: the figures for the camp's maximum (those within the count walk in), the widget, the
    // extra place.
    void Init();
    // Figures walk in until as many stand in the camp as it counts; none is sent away here.
    void RefreshFollower();
    // Figure order walks from its start place to its camp place.
    void StartEnterCamp(int order);
    // Every figure in the camp walks back to its place (after an initiation).
    void AllBackToCamp();
    // Loads figure order (nothing while one is loading or made for that place); onComplete hears it.
    void LoadCharacter(int order, std::function<void(InGameFollower*)> onComplete);
    void LoadUI();
    void CheckPackageFollowerAdd();
    // The facing at place slotID; Front when it says none.
    InGameCharacter::E_CHARACTER_DIR GetWorkDir(int slotID) const;
    eng::Vector3 GetFollowerCampPos() const;

    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    eng::Transform* PlaceOf(const std::vector<eng::Ref<eng::Transform>>& places, int order) const;
    bool IsLoading(int order) const;
    // Sends every loading figure marked for the camp in when it arrives.
    void MarkToEnter(int order);

    std::vector<eng::Ref<InGameFollower>> list_Followers;
    eng::Ref<FollowerCampUI> ui_FollowerCamp;
    eng::CompositeDisposable _disposables;
    // Places whose figure is loading, and whether it walks in on arrival.
    std::vector<int> loading_;
    std::vector<int> enterOnArrival_;
};
