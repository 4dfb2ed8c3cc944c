/*
 * Each time the decoration is enabled, the current chapter is compared with unlockChapter to pick
 * one of two spots; below the threshold it also follows the saved chapter, so that reaching it
 * during play moves the decoration at once.
 */
#include "game/world/stage/ChapterOpenChangePos.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/world/rules/MissionSystem.h"

void ChapterOpenChangePos::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("unlockChapter", unlockChapter);
    f.Field("pos_Before", pos_Before);
    f.Field("pos_After", pos_After);
}

void ChapterOpenChangePos::PlaceAfter() {
    transform()->SetPosition({pos_After.x, pos_After.y, 0.f});
}

void ChapterOpenChangePos::OnEnable() {
    GameRoot& root = Root();
    if (root.MissionSystem().GetChapter() >= unlockChapter) {
        PlaceAfter();
        return;
    }
    transform()->SetPosition({pos_Before.x, pos_Before.y, 0.f});
    // Being enabled again before the chapter is reached would otherwise stack a second
    // subscription on the first.
    _disposables.Clear();
    if (root.UserData().CurMode == nullptr) {
        return;
    }
    eng::Ref<ChapterOpenChangePos> self(this);
    // The saved chapter exists only with a current mode, hence the test above; without one the
    // decoration waits at pos_Before until it is enabled again.
    _disposables.Add(root.UserData().CurMode->StageData.Missiondata.Chapter.Subscribe([self](const int& chapter) {
        ChapterOpenChangePos* deco = self.Get();
        if (deco == nullptr || chapter < deco->unlockChapter) {
            return;
        }
        deco->PlaceAfter();
        // There for good: nothing more to follow.
        deco->_disposables.Clear();
    }));
}

void ChapterOpenChangePos::OnDestroy() {
    _disposables.Dispose();
}
