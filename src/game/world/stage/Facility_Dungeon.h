#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ILocalizeRefresh.h"
#include "game/world/stage/Facility_Base.h"

class BattleManager;

namespace eng {
class SpriteRenderer;
class Text;
} // namespace eng

// The Dungeon, entry of the stage battles: its board names the chapter it opens in, its two doors open for a
// battle, and it holds the battle scene's controller.
class Facility_Dungeon : public Facility_Base, public ILocalizeRefresh {
public:
    // The doors' x scale, open and closed, and how long they take.
    static constexpr float kDoorOpenScale = 0.45f;
    static constexpr float kDoorClosedScale = 1.1f;
    static constexpr float kDoorSeconds = 0.3f;

    Facility_Dungeon() = default;
    Facility_Dungeon(const Facility_Dungeon& other)
        : Facility_Base(other), text_Unlock(other.text_Unlock), battleManager(other.battleManager),
          sp_DoorL(other.sp_DoorL), sp_DoorR(other.sp_DoorR) {}

    // ---- template fields
    eng::Ref<eng::Text> text_Unlock;
    eng::Ref<::BattleManager> battleManager;
    eng::Ref<eng::SpriteRenderer> sp_DoorL;
    eng::Ref<eng::SpriteRenderer> sp_DoorR;

    ::BattleManager* BattleManager() const { return battleManager.Get(); }

    void Init() override;
    void RefreshUnlockState();
    void RefreshText() override;
    // Opens (x scale 0.45) or closes (1.1) both doors, over 0.3 s with isAni, else at once.
    void ShowDoor(bool isOpen, bool isAni);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::CompositeDisposable compositeDisposable;
};
