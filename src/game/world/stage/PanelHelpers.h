#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/Button.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/world/stage/InGameBase.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Small pieces the idle world's panels and HUD share: switching objects only when their state differs,
// binding a button to a member through the panel's life, the effect sound and the warning toast.
namespace panel {

// The direct children of a transform, in order (copied: callers may reparent while they walk).
inline std::vector<eng::Transform*> ChildrenOf(const eng::Transform* parent) {
    std::vector<eng::Transform*> out;
    if (parent != nullptr) {
        const int count = parent->ChildCount();
        out.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            out.push_back(parent->GetChild(i));
        }
    }
    return out;
}

// The toast's warning icon.
inline constexpr int kWarningIcon = -1;

inline void SetActive(eng::GameObject* object, bool value) {
    if (object != nullptr && object->activeSelf() != value) {
        object->SetActive(value);
    }
}

template <class T>
void SetActive(const eng::Ref<T>& component, bool value) {
    if (T* c = component.Get()) {
        SetActive(c->gameObject(), value);
    }
}

template <>
inline void SetActive(const eng::Ref<eng::GameObject>& object, bool value) {
    SetActive(object.Get(), value);
}

template <class T>
bool IsActiveInHierarchy(const eng::Ref<T>& component) {
    const T* c = component.Get();
    return c != nullptr && c->gameObject()->activeInHierarchy();
}

template <>
inline bool IsActiveInHierarchy(const eng::Ref<eng::GameObject>& object) {
    return object.Get() != nullptr && object->activeInHierarchy();
}

// Clicks of button call owner->*action while the owner lives.
template <class Owner>
void Listen(eng::Button* button, Owner* owner, void (Owner::*action)()) {
    if (button == nullptr || owner == nullptr) {
        return;
    }
    eng::Ref<Owner> self(owner);
    button->onClick.AddListener([self, action] {
        if (Owner* o = self.Get()) {
            (o->*action)();
        }
    });
}

template <class Owner>
void Listen(const eng::Ref<eng::Button>& button, Owner* owner, void (Owner::*action)()) {
    Listen(button.Get(), owner, action);
}

inline void PlaySound(std::string_view key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

// A toast without a title and with the warning icon.
inline void Toast(const std::string& text) {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PopupToastmessage>(
        [text](PopupToastmessage* toast) { toast->Show("", text, kWarningIcon, 0.f); });
}

// Follows what the player holds of a currency: the gem count for gems, the current mode's amount otherwise.
// Nothing for -1 (no such cost) or without loaded data.
inline void SubscribeCurrency(int currency, std::function<void()> onChange, eng::CompositeDisposable& group,
                              bool isSkipLatestValue) {
    GameRoot& root = Root();
    if (currency == -1 || root.UserData().CurMode == nullptr) {
        return;
    }
    if (currency == static_cast<int>(ConfigEnums::CurrencyID::Cash)) {
        group.Add(root.UserData().Cash.Subscribe([onChange = std::move(onChange)](const int32_t&) { onChange(); },
                                                 isSkipLatestValue));
        return;
    }
    root.UserData().CurMode->StageData.SubscribeCurrency(
        static_cast<ConfigEnums::CurrencyID>(currency),
        [onChange = std::move(onChange)](const eng::BigInteger&) { onChange(); }, group, isSkipLatestValue);
}

// Every tap the idle world's camera recognises calls owner->*action while the owner lives; clearing the
// group leaves the camera. Nothing outside the idle world.
template <class Owner>
void OnCameraTap(Owner* owner, void (Owner::*action)(), eng::CompositeDisposable& group) {
    InGameBase* world = ProjectUtility::GetIngameBase();
    PanAndZoom* camera = world != nullptr ? world->IngameCamera() : nullptr;
    if (camera == nullptr || owner == nullptr) {
        return;
    }
    eng::Ref<Owner> self(owner);
    const int id = camera->AddClickHideUI(owner, [self, action] {
        if (Owner* o = self.Get()) {
            (o->*action)();
        }
    });
    group.Add(eng::Disposable([ref = eng::Ref<PanAndZoom>(camera), id] {
        if (PanAndZoom* c = ref.Get()) {
            c->RemoveClickHideUI(id);
        }
    }));
}

} // namespace panel
