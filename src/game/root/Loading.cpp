#include "game/root/Loading.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/LocalizeExtention.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/ui_common/LocalizeString.h"

#include <algorithm>
#include <string>

Loading::Loading(const Loading& other)
    : UIBase(other), ILocalizeRefresh(other), group(other.group), FullScreen(other.FullScreen), Spinner(other.Spinner),
      hideTime(other.hideTime), hideHoldTime(other.hideHoldTime), TipText(other.TipText) {}

Loading::~Loading() = default;

void Loading::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("group", group);
    f.Field("FullScreen", FullScreen);
    f.Field("Spinner", Spinner);
    f.Field("hideTime", hideTime);
    f.Field("hideHoldTime", hideHoldTime);
    f.Field("TipText", TipText);
    f.Field("refreshStringList", refreshStringList);
}

void Loading::OnCreate() {
    UIBase::OnCreate();
    // The loading screen is made during start-up, before the root is in place, and stands alone in tests.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().AddLocalizeRefresh(this);
        registered_ = true;
    }
}

void Loading::OnDestroy() {
    if (registered_) {
        // The root may be gone first when the game shuts down.
        if (GameRoot* root = GameRoot::Instance()) {
            root->UISystem().RemoveLocalizeRefresh(this);
        }
        registered_ = false;
    }
    UIBase::OnDestroy();
}

void Loading::SetAlpha(float alpha) {
    if (eng::CanvasGroup* g = group.Get()) {
        g->alpha = std::clamp(alpha, 0.f, 1.f);
    }
}

void Loading::Show(bool worldTranslate) {
    gameObject()->SetActive(true);
    if (eng::GameObject* cover = FullScreen.Get()) {
        cover->SetActive(worldTranslate);
    }
    if (eng::GameObject* spinner = Spinner.Get()) {
        spinner->SetActive(!worldTranslate);
    }
    SetAlpha(1.f);
    if (eng::Text* tip = TipText.Get()) {
        tip->gameObject()->SetActive(false);
    }
}

void Loading::LockScreen() {
    gameObject()->SetActive(true);
    if (eng::GameObject* cover = FullScreen.Get()) {
        cover->SetActive(true);
    }
    if (eng::GameObject* spinner = Spinner.Get()) {
        spinner->SetActive(false);
    }
    SetAlpha(0.001f);
}

void Loading::ShowTip(std::string_view str) {
    eng::Text* tip = TipText.Get();
    if (tip == nullptr) {
        return;
    }
    tip->gameObject()->SetActive(true);
    const Tables* tables = Tables::Instance();
    tip->SetText(LocalizeExtention::GetString(tables != nullptr ? tables->GetTable<LocalizeData>() : nullptr, str));
}

void Loading::RunHideCallback() {
    // Taken out first: the callback may show the screen again and start another hide.
    std::function<void()> callback = std::move(HideCallback);
    HideCallback = nullptr;
    if (callback) {
        callback();
    }
}

void Loading::Hide(bool Immediately, std::function<void()> action) {
    HideCallback = std::move(action);
    deletaTime = 0.f;
    if (Immediately) {
        hideAni = false;
        gameObject()->SetActive(false);
        RunHideCallback();
        return;
    }
    if (!gameObject()->activeSelf()) {
        RunHideCallback();
        return;
    }
    hideAni = true;
}

void Loading::Update() {
    if (!hideAni) {
        return;
    }
    if (deletaTime > hideHoldTime) {
        if (deletaTime >= hideTime) {
            hideAni = false;
            gameObject()->SetActive(false);
            RunHideCallback();
        }
        // A hold longer than the fade gives 0 here at once: the cover drops in one frame.
        SetAlpha(hideTime > 0.f ? 1.f - deletaTime / hideTime : 0.f);
    }
    deletaTime += eng::Time::DeltaTime();
}

void Loading::RefreshText() {
    // The screen outlives every scene, so its labels are refreshed from its own list, not the shared one.
    for (const auto& label : refreshStringList) {
        if (LocalizeString* l = label.Get()) {
            l->RefreshText();
        }
    }
}
