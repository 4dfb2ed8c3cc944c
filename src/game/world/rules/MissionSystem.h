#pragma once

#include "engine/base/BigInteger.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/root/GameSystem.h"

#include <functional>
#include <vector>

class MissionData;
struct Chapter_InfoData;
struct Chapter_MissionData;

// Asks the running world which facility produces a currency; onFound hears its index at once when one does.
struct ProducerFacilityRequest {
    int currencyIdx = 0;
    std::function<void(int)> onFound;
};

// Chapter missions: the offer of at most three missions of the current chapter, their clears paid in
// currency, the clear of what is left of a chapter bought with a starter pack, and the step to the next
// chapter with its popup. Progress lives in the current mode's MissionData; the offer and the clear count
// are rebuilt from it.
class MissionSystem : public GameSystem {
public:
    // The most missions on offer at once.
    static constexpr int playMissionCount = 3;

    void Init() override { InitMissionData(); }
    // Rebuilds the offer and the clear count from the save.
    void InitMissionData();

    // The current mode's chapter (1 before the save is loaded).
    int GetChapter() const;
    int GetClearCount() const { return CurClearCount.Value(); }
    // What the player holds of a currency: gems are the player's own, the rest the current mode's.
    eng::BigInteger GetMissionValue(int currencyIdx) const;
    bool IsMissionClear(int idx) const;
    // Pays and clears mission idx of the current chapter; false when nothing was done (no row, a mission
    // already cleared, or too little currency).
    bool MissionClear(int idx);
    // Clears, without payment, every mission left in that chapter when it is the current one.
    void ClearRemainChapterMission(int chapter);
    // To the next chapter, once every mission of the current one is cleared (never from the last).
    void ChapterComplete();
    // The camera goes to the facility that produces the mission's currency.
    void NavigateMission(int idx);

    // The mission numbers on offer, in offer order.
    std::vector<int> list_PlayMissionIdxs;
    // Missions cleared in the chapter.
    eng::ReactiveProperty<int> CurClearCount{0};
    // The chapter's remaining missions were cleared at once (the chapter strip redraws).
    eng::Subject<eng::Unit> MissionsCleared;
    // The chapter bubble shows this system's chapter and its cleared missions; it redraws when they move on, and when
    // the Gate opens the chapter missions (the bubble's first showing). The running stage hears it.
    void RedrawChapterBubble();
    eng::Subject<eng::Unit> ChapterBubbleRedrawRequested;
    // The chapter (its number) is done and the next one has begun: the running world's lord says new lines.
    eng::Subject<int> ChapterDone;
    // Answered by the running world's stage; nobody answers without one.
    eng::Subject<ProducerFacilityRequest> ProducerFacilityAsked;

private:
    static MissionData* Data();
    static const Chapter_InfoData* ChapterInfo(int chapter);
    static const Chapter_MissionData* MissionInfo(int chapter, int idx);
    // The first facility the chapter lets the player build; -1 when none.
    static int FirstFacilityOfChapter(int chapter);
    void SendChapterClear(int chapter, int idx) const;
    // The close chain of the new-chapter popup.
    void OnNewChapterClosed(int completedChapter);
};
