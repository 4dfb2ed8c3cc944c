/*
 * Lights one red dot from several badge entries. Each subscription writes its result into the `on`
 * flag of its own slot in listNoti, and UpdateActive combines the flags. Slots with awakeRegit are
 * bound in Awake and held in lifetime; the others are bound through Init or Add and held in
 * disposables. OnDestroy ends both groups.
 */
#include "game/ui_common/GameNotificationMultiRegister.h"

#include "engine/core/Transform.h"
#include "game/framework/VsUtility.h"

#include <algorithm>

void GameNotificationMultiRegister::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("redDot", redDot);
    f.Field("listNoti", listNoti);
}

eng::Disposable GameNotificationMultiRegister::Bind(size_t index) {
    GameNotificationSystem* badges = GameNotificationSystem::Find();
    const Data& data = listNoti[index];
    const auto entry = badges != nullptr ? badges->GetData(data.category, data.targetIdx, data.targetSubIdx) : nullptr;
    if (entry == nullptr) {
        return {};
    }
    eng::Ref<GameNotificationMultiRegister> self(this);
    // The callback keeps the index, not a reference to the slot, because Add can grow listNoti and
    // move its elements. An index past the end is ignored.
    return entry->on.Subscribe([self, index](const bool& on) {
        GameNotificationMultiRegister* view = self.Get();
        if (view == nullptr || index >= view->listNoti.size()) {
            return;
        }
        Data& d = view->listNoti[index];
        // A reversed slot counts as on while its entry is off: on = false with reverse = true
        // stores true.
        d.on = on != d.reverse;
        view->UpdateActive();
    });
}

void GameNotificationMultiRegister::Awake() {
    for (size_t i = 0; i < listNoti.size(); ++i) {
        if (!listNoti[i].awakeRegit) {
            continue;
        }
        eng::Disposable sub = Bind(i);
        if (!sub.IsDisposed()) {
            lifetime.Add(sub);
            UpdateActive();
        }
    }
}

void GameNotificationMultiRegister::Init(Category category, int targetIdx, int targetSubIdx) {
    const auto it =
        std::find_if(listNoti.begin(), listNoti.end(), [category](const Data& d) { return d.category == category; });
    if (it == listNoti.end() || it->awakeRegit) {
        return;
    }
    it->targetIdx = targetIdx;
    it->targetSubIdx = targetSubIdx;
    // The slot's former subscription has to end before Bind makes a new one, or the old target
    // would keep writing to the same flag. A handle that disposables does not hold is disposed
    // directly.
    if (!disposables.Remove(it->disposables)) {
        it->disposables.Dispose();
    }
    const size_t index = static_cast<size_t>(it - listNoti.begin());
    eng::Disposable sub = Bind(index);
    listNoti[index].disposables = sub;
    if (!sub.IsDisposed()) {
        disposables.Add(sub);
    }
    UpdateActive();
}

void GameNotificationMultiRegister::Add(Category category, int targetIdx, int targetSubIdx, bool reverse) {
    listNoti.emplace_back(false, category, targetIdx, targetSubIdx, reverse);
    const size_t index = listNoti.size() - 1;
    eng::Disposable sub = Bind(index);
    listNoti[index].disposables = sub;
    if (!sub.IsDisposed()) {
        disposables.Add(sub);
    }
    UpdateActive();
}

void GameNotificationMultiRegister::UpdateActive() {
    // An empty list yields false, which hides the dot.
    const bool any = std::any_of(listNoti.begin(), listNoti.end(), [](const Data& d) { return d.on; });
    VsUtility::SetActiveCheck(redDot.Get(), any);
}

void GameNotificationMultiRegister::UpdateRedDotPos(eng::Vector3 worldPos) {
    if (eng::GameObject* dot = redDot.Get()) {
        dot->transform()->SetPosition(worldPos);
    }
}

void GameNotificationMultiRegister::OnDestroy() {
    disposables.Dispose();
    lifetime.Dispose();
}
