#pragma once

#include "engine/core/Ref.h"
#include "game/framework/ILocalizeRefresh.h"
#include "game/framework/UIBase.h"

#include <functional>
#include <string_view>
#include <vector>

namespace eng {
class CanvasGroup;
class GameObject;
class Text;
} // namespace eng
class LocalizeString;

// The loading screen: covers the screen while scenes, purchases, ads and cloud saves are under way, and
// hides at once or after a hold with a fade. Start-up instantiates it once (as LoadingBasic) and it lives
// for the whole run.
class Loading : public UIBase, public ILocalizeRefresh {
public:
    using UIBase::Hide;
    using UIBase::Show;

    Loading() = default;
    // A copy is a screen of its own: not hiding, no callback.
    Loading(const Loading& other);
    ~Loading() override;

    // Shows the screen: the full-screen cover when worldTranslate, else only the small busy indicator.
    // A timed hide under way goes on.
    void Show(bool worldTranslate);
    // An invisible touch blocker.
    void LockScreen();
    // The tip line with the text of a Localize key, when the screen has one.
    void ShowTip(std::string_view str);
    // At once (the callback runs once), or after the hold and the fade; an inactive screen only runs the
    // callback.
    void Hide(bool Immediately, std::function<void()> action);
    void SetStageImage() {}
    void SetRegionImage() {}
    void RefreshText() override;

    bool IsHideAnimating() const { return hideAni; }

    // ---- template fields ----
    eng::Ref<eng::CanvasGroup> group;
    eng::Ref<eng::GameObject> FullScreen;
    eng::Ref<eng::GameObject> Spinner;
    // Fade length and the hold before it, in scaled seconds.
    float hideTime = 3.f;
    float hideHoldTime = 4.f;
    eng::Ref<eng::Text> TipText;
    // The screen's localised labels, refreshed on a language change.
    std::vector<eng::Ref<LocalizeString>> refreshStringList;

    void Serialize(eng::Fields& f) override;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);
    void RunHideCallback();

    float deletaTime = 0.f;
    bool hideAni = false;
    std::function<void()> HideCallback;
    bool registered_ = false;
};
