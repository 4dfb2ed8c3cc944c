/*
 * Shows a red dot while one notification entry is on, unless a second, ignoring entry is on too.
 * Awake binds the entries marked awakeRegit, and Init binds the others, once their targets have
 * been filled in. Changes of either entry end in UpdateActive, which combines the stored
 * notiData.on with the ignoring entry's value at that moment.
 */
#include "game/ui_common/GameNotificationIgnoreRegister.h"

#include "engine/core/Transform.h"
#include "game/framework/VsUtility.h"

void GameNotificationIgnoreRegister::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("redDot", redDot);
    f.Field("notiData", notiData);
    f.Field("ignoreData", ignoreData);
}

eng::Disposable GameNotificationIgnoreRegister::BindShown() {
    GameNotificationSystem* badges = GameNotificationSystem::Find();
    const auto entry =
        badges != nullptr ? badges->GetData(notiData.category, notiData.targetIdx, notiData.targetSubIdx) : nullptr;
    // Without a badge system or an entry the result is empty, which the callers detect with
    // IsDisposed.
    if (entry == nullptr) {
        return {};
    }
    eng::Ref<GameNotificationIgnoreRegister> self(this);
    return entry->on.Subscribe([self](const bool& on) {
        if (GameNotificationIgnoreRegister* view = self.Get()) {
            // With reverse set the meaning flips: an entry that is off stores true and shows the
            // dot.
            view->notiData.on = on != view->notiData.reverse;
            view->UpdateActive();
        }
    });
}

eng::Disposable GameNotificationIgnoreRegister::BindIgnored() {
    GameNotificationSystem* badges = GameNotificationSystem::Find();
    const auto entry = badges != nullptr
                           ? badges->GetData(ignoreData.category, ignoreData.targetIdx, ignoreData.targetSubIdx)
                           : nullptr;
    if (entry == nullptr) {
        return {};
    }
    eng::Ref<GameNotificationIgnoreRegister> self(this);
    // The reported value is not used, since UpdateActive reads the entry itself.
    return entry->on.Subscribe([self](const bool&) {
        if (GameNotificationIgnoreRegister* view = self.Get()) {
            view->UpdateActive();
        }
    });
}

void GameNotificationIgnoreRegister::Awake() {
    if (notiData.awakeRegit) {
        eng::Disposable sub = BindShown();
        if (!sub.IsDisposed()) {
            lifetime.Add(sub);
            UpdateActive();
        }
    }
    if (ignoreData.awakeRegit) {
        eng::Disposable sub = BindIgnored();
        if (!sub.IsDisposed()) {
            lifetime.Add(sub);
            UpdateActive();
        }
    }
}

void GameNotificationIgnoreRegister::Init() {
    if (!ignoreData.awakeRegit) {
        eng::Disposable sub = BindIgnored();
        if (!sub.IsDisposed()) {
            lifetime.Add(sub);
            UpdateActive();
        }
    }
    if (!notiData.awakeRegit) {
        // Ends the earlier subscription before binding again, so a repeated Init does not leave
        // the dot following an old target. Dispose covers one that the group does not hold.
        if (!disposables.Remove(notiData.disposables)) {
            notiData.disposables.Dispose();
        }
        eng::Disposable sub = BindShown();
        notiData.disposables = sub;
        if (!sub.IsDisposed()) {
            disposables.Add(sub);
        }
    }
    // Runs even if nothing was bound, so the dot matches the stored flag and not the state it was
    // saved in.
    UpdateActive();
}

void GameNotificationIgnoreRegister::UpdateActive() {
    if (!notiData.on) {
        VsUtility::SetActiveCheck(redDot.Get(), false);
        return;
    }
    // A missing ignored entry suppresses nothing.
    GameNotificationSystem* badges = GameNotificationSystem::Find();
    // Looked up on each call, so the dot follows ignoreData even if its target has been changed.
    const auto ignored = badges != nullptr
                             ? badges->GetData(ignoreData.category, ignoreData.targetIdx, ignoreData.targetSubIdx)
                             : nullptr;
    VsUtility::SetActiveCheck(redDot.Get(), ignored == nullptr || !ignored->on.Value());
}

void GameNotificationIgnoreRegister::UpdateRedDotPos(eng::Vector3 worldPos) {
    if (eng::GameObject* dot = redDot.Get()) {
        dot->transform()->SetPosition(worldPos);
    }
}

void GameNotificationIgnoreRegister::OnDestroy() {
    disposables.Dispose();
    lifetime.Dispose();
}
