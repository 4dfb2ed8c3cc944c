/*
 * Keeps the Dungeon's unlock text up to date and moves its two doors. Awake registers for language
 * changes and Init subscribes to the chapter and the clear count; each of these routes ends in
 * RefreshUnlockState. OnDestroy ends both kinds of registration.
 */
#include "game/world/stage/Facility_Dungeon.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/battle/stage/BattleManager.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/world/rules/MissionSystem.h"

void Facility_Dungeon::Serialize(eng::Fields& f) {
    Facility_Base::Serialize(f);
    f.Field("text_Unlock", text_Unlock);
    f.Field("battleManager", battleManager);
    f.Field("sp_DoorL", sp_DoorL);
    f.Field("sp_DoorR", sp_DoorR);
}

void Facility_Dungeon::Awake() {
    Facility_Base::Awake();
    GameRoot& root = Root();
    root.UISystem().AddLocalizeRefresh(this);
}

void Facility_Dungeon::OnDestroy() {
    // The base's clean-up too: panels, manager figure and the chapter subscription go with the Dungeon.
    Facility_Base::OnDestroy();
    // Drops the chapter and clear-count subscriptions made in Init, so they do not outlast the
    // Dungeon.
    compositeDisposable.Clear();
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
}

void Facility_Dungeon::Init() {
    Facility_Base::Init();
    GameRoot& root = Root();
    // The chapter value lives inside the current mode, so without one neither subscription is
    // made.
    if (root.UserData().CurMode == nullptr) {
        return;
    }
    eng::Ref<Facility_Dungeon> self(this);
    // The new number is ignored; it only signals that the text should be set again. The Ref turns
    // a late call into a no-op.
    auto refresh = [self](const int&) {
        if (Facility_Dungeon* dungeon = self.Get()) {
            dungeon->RefreshUnlockState();
        }
    };
    compositeDisposable.Add(root.UserData().CurMode->StageData.Missiondata.Chapter.Subscribe(refresh, false));
    compositeDisposable.Add(root.MissionSystem().CurClearCount.Subscribe(refresh, false));
}

void Facility_Dungeon::RefreshUnlockState() {
    if (eng::Text* text = text_Unlock.Get()) {
        text->SetText(ProjectUtility::GetLocal("str_unlock_chapter_6"));
    }
}

void Facility_Dungeon::RefreshText() {
    RefreshUnlockState();
}

void Facility_Dungeon::ShowDoor(bool isOpen, bool isAni) {
    const float scale = isOpen ? kDoorOpenScale : kDoorClosedScale;
    for (eng::SpriteRenderer* door : {sp_DoorL.Get(), sp_DoorR.Get()}) {
        if (door == nullptr) {
            continue;
        }
        // Ends a move still running on this door, so that opening during a close does not leave
        // two tweens pulling the x scale towards 0.45 and 1.1.
        eng::DOKill(door->transform());
        // A zero-length tween sets the scale at once.
        eng::DOScaleX(door->transform(), scale, isAni ? kDoorSeconds : 0.f);
    }
}
