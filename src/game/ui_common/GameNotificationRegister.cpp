/*
 * Drives a red dot and an optional count label from the entry found by category, targetIdx and
 * targetSubIdx. Awake binds the views with awakeRegit, either at once or through a watcher kept in
 * nulldisposables until the category is added; the Init overloads bind the others. Live
 * subscriptions sit in disposables, which is cleared before a rebind so the former target stops
 * driving the dot. Callbacks read the view's fields when they run, not when they were subscribed.
 */
#include "game/ui_common/GameNotificationRegister.h"

#include "engine/core/Transform.h"
#include "game/framework/VsUtility.h"

#include <string>

GameNotificationRegister::GameNotificationRegister(const GameNotificationRegister& other)
    : eng::Behaviour(other), awakeRegit(other.awakeRegit), category(other.category), targetIdx(other.targetIdx),
      targetSubIdx(other.targetSubIdx), redDot(other.redDot), reddotCount(other.reddotCount), reverse(other.reverse),
      anyCheckInCategory(other.anyCheckInCategory) {}

void GameNotificationRegister::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("awakeRegit", awakeRegit);
    f.Field("category", category);
    f.Field("targetIdx", targetIdx);
    f.Field("targetSubIdx", targetSubIdx);
    f.Field("redDot", redDot);
    f.Field("reddotCount", reddotCount);
    f.Field("reverse", reverse);
    f.Field("anyCheckInCategory", anyCheckInCategory);
}

void GameNotificationRegister::ShowDot(bool value) {
    VsUtility::SetActiveCheck(redDot.Get(), value);
}

// Adds to disposables without clearing it, so a caller that rebinds must clear first.
void GameNotificationRegister::Subscribe(const GameNotificationSystem::Entry& entry) {
    eng::Ref<GameNotificationRegister> self(this);
    disposables.Add(entry->on.Subscribe([self](const bool& on) {
        if (GameNotificationRegister* view = self.Get()) {
            // With reverse set, an entry that is off gives false != true, so the dot shows.
            view->ShowDot(on != view->reverse);
        }
    }));
    // The label is tested at binding time: one assigned later gets no count subscription and is
    // written only by UpdateActive.
    if (reddotCount != nullptr) {
        disposables.Add(entry->onCount.Subscribe([self](const int& count) {
            GameNotificationRegister* view = self.Get();
            if (view != nullptr && view->reddotCount != nullptr) {
                view->reddotCount->SetText(std::to_string(count));
            }
        }));
    }
}

void GameNotificationRegister::Awake() {
    if (!awakeRegit) {
        return;
    }
    GameNotificationSystem* badges = GameNotificationSystem::Find();
    if (badges == nullptr) {
        return;
    }
    // Clear, not Dispose, because the same container takes new subscriptions right afterwards.
    disposables.Clear();
    if (const auto entry = badges->GetData(category, targetIdx, targetSubIdx)) {
        Subscribe(entry);
    } else {
        // The badges are not built yet: bind when this view's category arrives.
        eng::Ref<GameNotificationRegister> self(this);
        // The lookup is repeated with the view's fields at the time the category arrives, so
        // targets stored by Init during the wait are the ones used.
        nulldisposables.Add(badges->GetNotifications().ObserveAdd().Subscribe(
            [self](const eng::DictionaryAddEvent<Category, GameNotificationSystem::EntryList>& added) {
                GameNotificationRegister* view = self.Get();
                GameNotificationSystem* service = GameNotificationSystem::Find();
                if (view == nullptr || service == nullptr || added.key != view->category) {
                    return;
                }
                // The wait ends with the first arrival of this category, even if the lookup below
                // finds no entry. The watcher is dropped from inside its own callback, so the
                // lines after this use only the locals view and service, not the captured self.
                view->nulldisposables.Clear();
                if (const auto arrived = service->GetData(view->category, view->targetIdx, view->targetSubIdx)) {
                    view->Subscribe(arrived);
                }
            }));
    }
    if (anyCheckInCategory && badges->GetNotifications().ContainsKey(category)) {
        WatchCategory(*badges);
    }
    UpdateActive();
}

void GameNotificationRegister::WatchCategory(GameNotificationSystem& badges) {
    const GameNotificationSystem::EntryList* list = badges.GetNotifications().Find(category);
    if (list == nullptr) {
        return;
    }
    // The entries themselves, not the list: a list replaced by the next build is no longer this view's.
    auto entries = std::make_shared<GameNotificationSystem::EntryList>(*list);
    eng::Ref<GameNotificationRegister> self(this);
    // Each subscription gets its own copy of this callback, but all copies share one entry list
    // through the shared pointer. Any change rescans the whole list: off, on, off gives any =
    // true.
    auto check = [self, entries] {
        GameNotificationRegister* view = self.Get();
        if (view == nullptr) {
            return;
        }
        bool any = false;
        for (const auto& entry : *entries) {
            any = any || (entry != nullptr && entry->on.Value());
        }
        view->ShowDot(any != view->reverse);
    };
    for (const auto& entry : *entries) {
        if (entry != nullptr) {
            disposables.Add(entry->on.Subscribe([check](const bool&) { check(); }, true));
        }
    }
    // Sets the dot without waiting for a change. It also covers a list with no usable entry, where
    // nothing was subscribed and any stays false.
    check();
}

// Keeps the current category and reverse. The targets are stored before the awakeRegit test, so a
// self-binding view that is still waiting for its category picks them up.
void GameNotificationRegister::Init(int target, int subTarget) {
    targetIdx = target;
    targetSubIdx = subTarget;
    if (awakeRegit) {
        return;
    }
    disposables.Clear();
    GameNotificationSystem* badges = GameNotificationSystem::Find();
    if (badges == nullptr) {
        return;
    }
    if (const auto entry = badges->GetData(category, targetIdx, targetSubIdx)) {
        Subscribe(entry);
    }
    UpdateActive();
}

// Also replaces the category and the reverse flag, which the shorter overload leaves as they are.
void GameNotificationRegister::Init(Category of, int target, int subTarget, bool invert) {
    category = of;
    targetIdx = target;
    targetSubIdx = subTarget;
    reverse = invert;
    if (awakeRegit) {
        return;
    }
    // Clearing comes before the lookup, so a missing service or entry leaves the view unbound with
    // the dot in its last state.
    disposables.Clear();
    GameNotificationSystem* badges = GameNotificationSystem::Find();
    if (badges == nullptr) {
        return;
    }
    // The subscription delivers the present value, so nothing else needs refreshing.
    if (const auto entry = badges->GetData(category, targetIdx, targetSubIdx)) {
        Subscribe(entry);
    }
}

// Reads the entry's present values directly instead of waiting for a notification. Without an
// entry, the dot and the count stay as they were.
void GameNotificationRegister::UpdateActive() {
    GameNotificationSystem* badges = GameNotificationSystem::Find();
    const auto entry = badges != nullptr ? badges->GetData(category, targetIdx, targetSubIdx) : nullptr;
    if (entry == nullptr) {
        return;
    }
    ShowDot(entry->on.Value() != reverse);
    if (eng::Text* count = reddotCount.Get()) {
        count->SetText(std::to_string(entry->onCount.Value()));
    }
}

void GameNotificationRegister::RemoveRegist() {
    // Both containers are emptied before the dot is hidden, so neither a live entry nor a pending
    // watcher can show it again. The category, reverse and awakeRegit are kept.
    disposables.Clear();
    nulldisposables.Clear();
    targetIdx = -1;
    targetSubIdx = -1;
    // Hides the dot directly, without applying reverse.
    ShowDot(false);
}

void GameNotificationRegister::UpdateRedDotPos(eng::Vector3 worldPos) {
    if (eng::GameObject* dot = redDot.Get()) {
        dot->transform()->SetPosition(worldPos);
    }
}

void GameNotificationRegister::OnDestroy() {
    disposables.Dispose();
    // A view destroyed while still waiting for its category has its watcher here, not in
    // disposables.
    nulldisposables.Dispose();
}
