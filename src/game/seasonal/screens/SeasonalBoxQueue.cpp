/*
 * Presents opened boxes one after another on a shared page. Push and the OnBoxOpened subscription
 * add entries; ShowNext takes the front one and opens the page, and the page's closing leads to
 * Finish, which runs the entry's callback and moves on. Update covers a page that failed to load,
 * so the queue does not stall. pageGeneration ties the callbacks of a page to the entry that
 * opened it.
 */
#include "game/seasonal/screens/SeasonalBoxQueue.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/seasonal/screens/PageGacha_Seasonal.h"

SeasonalBoxQueue* SeasonalBoxQueue::Of(GameRoot* root) {
    if (root == nullptr) {
        return nullptr;
    }
    eng::GameObject* holder = root->gameObject();
    if (auto* queue = holder->GetComponent<SeasonalBoxQueue>()) {
        return queue;
    }
    return holder->AddComponent<SeasonalBoxQueue>();
}

void SeasonalBoxQueue::Push(int boxIdx, std::vector<SeasonalSystem::BoxRewardInfo> results,
                            std::function<void()> onDone) {
    pending.push_back(Entry{boxIdx, std::move(results), std::move(onDone)});
    if (!showing) {
        ShowNext();
    }
}

void SeasonalBoxQueue::Awake() {
    // The root it sits on, whose rules open the boxes. It is made while the root starts up, before the root
    // may be found through Instance(); without any root it hears no boxes.
    GameRoot* root = GetComponent<GameRoot>();
    if (root == nullptr) {
        root = GameRoot::Instance();
    }
    if (root != nullptr) {
        boxes_.Add(root->SeasonalSystem().OnBoxOpened.Subscribe(
            eng::BindToLife(*this, [this](const SeasonalSystem::BoxOpened& box) { Push(box.boxIdx, box.results); })));
    }
}

void SeasonalBoxQueue::OnDestroy() {
    boxes_.Clear();
}

void SeasonalBoxQueue::Then(std::function<void()> onDone) {
    // Empty results mark an entry without a page, so its box index of -1 is not used. On an idle
    // queue onDone runs before this returns.
    Push(-1, {}, std::move(onDone));
}

void SeasonalBoxQueue::ShowNext() {
    GameRoot& root = Root();
    while (!pending.empty()) {
        Entry entry = std::move(pending.front());
        pending.pop_front();
        // Nothing to show: the callback runs in its turn and the loop goes on to the next entry.
        if (entry.results.empty()) {
            if (entry.onDone) {
                entry.onDone();
            }
            continue;
        }
        showing = true;
        loaded = false;
        currentDone = std::move(entry.onDone);
        // Finish raises the counter again, so callbacks of an ended page no longer match. If a
        // page opened as 5 and Finish made it 6, a late load or close from page 5 is dropped.
        const int generation = ++pageGeneration;
        root.UISystem().OpenUI<PageGacha_Seasonal>(
            eng::BindToLife(*this,
                            [this, generation, boxIdx = entry.boxIdx,
                             results = std::move(entry.results)](PageGacha_Seasonal* page) {
                                if (generation != pageGeneration) {
                                    return;
                                }
                                loaded = true;
                                page->SetInfo(boxIdx, results);
                            }),
            eng::BindToLife(*this, [this, generation] {
                if (generation == pageGeneration && showing) {
                    Finish();
                }
            }));
        return;
    }
}

void SeasonalBoxQueue::Finish() {
    showing = false;
    loaded = false;
    ++pageGeneration;
    // Moved out before the call, because done may push a box whose page stores its own callback in
    // currentDone.
    auto done = std::move(currentDone);
    currentDone = nullptr;
    if (done) {
        done();
    }
    // If done has already started a page through Push, opening another here would overwrite it.
    if (!showing) {
        ShowNext();
    }
}

void SeasonalBoxQueue::Update() {
    // Watches only the time between opening a page and its load callback.
    if (!showing || loaded) {
        return;
    }
    GameRoot& root = Root();
    UISystem& ui = root.UISystem();
    // Nothing on its way and no page: the load failed. The box was granted already; the queue goes on.
    if (!ui.IsLoading() && ui.GetUI<PageGacha_Seasonal>() == nullptr) {
        eng::Log::Warning("[SeasonalBoxQueue] the box page could not be shown; its rewards were granted");
        Finish();
    }
}
