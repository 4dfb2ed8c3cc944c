#pragma once

#include "engine/core/Behaviour.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <deque>
#include <functional>
#include <vector>

class GameRoot;

// Box opening pages wait their turn: the page is one screen, so a second box granted while one shows would
// overwrite its results before the player saw them. The boxes were already rolled and granted; this only
// presents them, one page after another. It lives on the game root's object, so it ends with the root, and
// queues every box the rules announce from when it is made (the root makes it as the game starts).
class SeasonalBoxQueue : public eng::Behaviour {
public:
    // The root's queue, made on first use; null without a root.
    static SeasonalBoxQueue* Of(GameRoot* root);

    // Queues a page for the results of one box; onDone runs when that page has closed (at its turn at once when
    // there is nothing to show, or when the page cannot be loaded).
    void Push(int boxIdx, std::vector<SeasonalSystem::BoxRewardInfo> results, std::function<void()> onDone = {});
    // Runs onDone after every page queued so far.
    void Then(std::function<void()> onDone);

    bool IsShowing() const { return showing; }
    std::size_t PendingCount() const { return pending.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Entry {
        int boxIdx = 0;
        std::vector<SeasonalSystem::BoxRewardInfo> results;
        std::function<void()> onDone;
    };
    void ShowNext();
    void Finish();

    std::deque<Entry> pending;
    std::function<void()> currentDone;
    bool showing = false;
    bool loaded = false;
    // Bumped per page so a close heard after a failed load cannot end the next page.
    int pageGeneration = 0;
    eng::CompositeDisposable boxes_;
};
