#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/root/GameNotificationSystem.h"

#include <functional>
#include <memory>
#include <vector>

class PageSeasonalTap;
class TapButton;

namespace eng {
class Button;
class Canvas;
} // namespace eng

// The seasonal HUD's tab bar: home (the stage), managers, enforcement and the seasonal shop. The open tab page
// stays under the bar so the player can switch tabs from it.
class HudSeasonalBottom : public eng::Behaviour {
public:
    enum class E_SEASONAL_TAP : int { NONE = -1, MAIN = 0, MANAGER = 1, MODIFY = 2, SHOP = 3 };

    static constexpr int SORT_DEFAULT = 110;
    static constexpr int SORT_OFFSET_OVER_TAP = 50;
    static constexpr float SORT_RESTORE_DELAY = 0.15f;

    std::vector<eng::Ref<TapButton>> list_TapButtons;
    eng::Ref<eng::Button> btn_Close;

    void OpenTap(E_SEASONAL_TAP tap, std::function<void(PageSeasonalTap*)> cb_Open = {});
    void MoveTap(E_SEASONAL_TAP tap, std::function<void(PageSeasonalTap*)> cb_Open = {}) {
        OpenTap(tap, std::move(cb_Open));
    }
    void CloseTap();
    bool IsOpenPage() const;
    void OnClick_Close();
    void RedrawToggle();
    // The red dots of the manager and enforcement tabs follow their badges.
    void SubscribeReddot();
    // The world position of a tab's button, the bar's own for a tab it lacks: where reward icons fly.
    eng::Vector3 GetTapPos(E_SEASONAL_TAP tap);
    E_SEASONAL_TAP CurTap() const { return curTap; }
    PageSeasonalTap* Page() const { return ui_Page.Get(); }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClosePage();
    void RestoreOrder();
    void RaiseOverTapUI(PageSeasonalTap& page);
    void SetOrder(int order);
    void SubscribeTapReddot(E_SEASONAL_TAP tap, int category);

    E_SEASONAL_TAP curTap = E_SEASONAL_TAP::NONE;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<PageSeasonalTap> ui_Page;
    // Bumped on every restore so a delayed restore that was overtaken does nothing.
    int restoreGeneration = 0;
    eng::CompositeDisposable reddotDisposables;
    std::vector<std::shared_ptr<GameNotificationSystem::NotificationData>> reddotEntries;
};
