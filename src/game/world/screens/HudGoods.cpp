/*
 * Keeps one currency's label in step with the stored amount. Awake wires the tap and registers
 * with HudSystem, Start makes the first subscription, and after that each change arrives through a
 * callback that ignores the delivered value and has Refresh read the current amount again. The
 * subscriptions live in `disposable`, which Subscribe, Unsubscribe and OnDestroy clear. Subscribe
 * and Refresh both need a current mode and draw nothing without one.
 */
#include "game/world/screens/HudGoods.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/ui_common/TweenScriptComponent.h"
#include "game/world/stage/PanelHelpers.h"

#include <string>

namespace {

// Cohesion's bar is full at this amount (the store caps it there).
constexpr float kFullCohesion = 100.f;

// Writes only when the string differs, so repeated refreshes of the same amount leave the Text
// untouched; an empty reference is skipped.
void SetText(const eng::Ref<eng::Text>& text, std::string value) {
    if (eng::Text* t = text.Get(); t != nullptr && t->text() != value) {
        t->SetText(std::move(value));
    }
}

} // namespace

void HudGoods::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("currencyID", currencyID);
    f.Field("hudScope", hudScope);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Value", text_Value);
    f.Field("btn", btn);
    f.Field("slider", slider);
}

void HudGoods::Awake() {
    panel::Listen(btn, this, &HudGoods::OnClick);
    GameRoot& root = Root();
    root.HudSystem().AddHud(this);
}

void HudGoods::Start() {
    Subscribe(false);
}

// Subscriptions stay alive here, so a label that is switched off still receives changes.
void HudGoods::OnDisable() {
    // Stops the full-bar effect.
    if (auto* effect = GetComponent<TweenScriptComponent>()) {
        effect->SetEnabled(false);
    }
}

void HudGoods::OnDestroy() {
    disposable.Clear();
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->HudSystem().RemoveHud(this);
    }
}

// Clearing first means a second call replaces the subscription instead of adding another. With
// CurMode null the label ends up with none, so this has to be called again once a mode exists.
void HudGoods::Subscribe(bool isSkipLatestValue) {
    disposable.Clear();
    GameRoot& root = Root();
    if (root.UserData().CurMode == nullptr) {
        return;
    }
    // The callback resolves the label through a Ref on each call and does nothing when that yields
    // null.
    eng::Ref<HudGoods> self(this);
    auto refresh = [self](const auto&) {
        if (HudGoods* hud = self.Get()) {
            hud->Refresh();
        }
    };
    if (currencyID == CurrencyID::Cash) {
        disposable.Add(root.UserData().Cash.Subscribe(refresh, isSkipLatestValue));
    } else if (SeasonalSystem::IsSeasonalCurrency(static_cast<int>(currencyID))) {
        root.SeasonalSystem().SubscribeCurrency(currencyID, refresh, disposable, isSkipLatestValue);
    } else {
        root.UserData().CurMode->StageData.SubscribeCurrency(currencyID, refresh, disposable, isSkipLatestValue);
    }
}

void HudGoods::Unsubscribe() {
    disposable.Clear();
}

void HudGoods::Refresh() {
    GameRoot& root = Root();
    if (root.UserData().CurMode == nullptr) {
        return;
    }
    const StageData& stage = root.UserData().CurMode->StageData;
    // Hiding leaves the subscription in place, so a later ticket can run Refresh and show the
    // label again. With tickets left, the amount is written by the general case at the end.
    if (currencyID == CurrencyID::Ads_Ticket) {
        const bool any = stage.GetCurrency(CurrencyID::Ads_Ticket) > eng::BigInteger(0);
        panel::SetActive(gameObject(), any);
        if (!any) {
            return;
        }
    }
    if (currencyID == CurrencyID::Cohesion) {
        const eng::BigInteger amount = stage.GetCurrency(CurrencyID::Cohesion);
        SetText(text_Value, amount.ToString() + "%");
        if (eng::Slider* bar = slider.Get()) {
            // The text shows the raw amount while the bar takes a fraction: 45 gives "45%" and
            // 0.45.
            const float value = static_cast<float>(amount.ToInt32()) / kFullCohesion;
            bar->SetValue(value);
            // Going from 0.9 to 1 plays the effect, and another refresh at 1 does not. A drop to
            // 0.4 is recorded too, so the next fill plays it again.
            if (value != _beSliderValue) {
                _beSliderValue = value;
                if (value >= 1.f) {
                    if (auto* effect = GetComponent<TweenScriptComponent>()) {
                        effect->SetEnabled(true);
                        effect->Play();
                    }
                }
            }
        }
        return;
    }
    if (currencyID == CurrencyID::Cash) {
        SetText(text_Value, std::to_string(root.UserData().Cash.Value()));
        return;
    }
    // Uses the same test as Subscribe, so the amount read comes from the source being followed.
    const eng::BigInteger amount = SeasonalSystem::IsSeasonalCurrency(static_cast<int>(currencyID))
                                       ? root.SeasonalSystem().GetCurrency(currencyID)
                                       : stage.GetCurrency(currencyID);
    SetText(text_Value, VsUtility::CalculateMoneyToStringKMBT(amount, true));
    // The merge HUD re-checks its guides when its emeralds or rubies change; that HUD comes with the merge
    // board.
}

eng::Vector3 HudGoods::GetIconPos() const {
    const eng::Image* icon = img_Icon.Get();
    if (icon == nullptr) {
        return {};
    }
    const auto* rect = dynamic_cast<const eng::RectTransform*>(icon->transform());
    if (rect == nullptr) {
        return icon->transform()->Position();
    }
    // The centre is in the rect's local space: one spanning x from 0 to 80 gives 40, which
    // TransformPoint then turns into a world position.
    const eng::Vector2 centre = rect->rect().Center();
    return rect->TransformPoint({centre.x, centre.y, 0.f});
}

void HudGoods::OnClick() {
    if (currencyID == CurrencyID::Cash) {
        ProjectUtility::CostGoToShop(CurrencyID::Cash, false, false);
    }
}
