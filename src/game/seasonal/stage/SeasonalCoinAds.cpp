/*
 * Runs the character that offers the coin supply, keeping its art, glow and bubble in step with
 * the supply rules. Redraw is the single place that reads those rules, and it is reached from Set,
 * from OnEnable, from the supply's change signal, from finished loads and from the countdown in
 * Update. Art and bubble arrive at their own time, so Redraw copes with either one missing and
 * runs again when it turns up. A tap goes from the bubble through OnClickCharacter to the supply
 * popup.
 */
#include "game/seasonal/stage/SeasonalCoinAds.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/PopupCharacterAdsSupply.h"
#include "game/seasonal/stage/SeasonalCharacterUI.h"

namespace {

constexpr float kCountdownInterval = 1.f;

SeasonalSystem* Seasons() {
    return &Root().SeasonalSystem();
}

} // namespace

void SeasonalCoinAds::Serialize(eng::Fields& f) {
    SeasonalCharacter::Serialize(f);
    f.Field("tr_Pos_UI", tr_Pos_UI);
}

void SeasonalCoinAds::Set() {
    // The address is both the art to load and what LoadArt compares against: take it before clearing.
    const std::string address = artAddress;
    artAddress.clear();
    eng::Ref<SeasonalCoinAds> self(this);
    LoadArt(address, [self] {
        if (SeasonalCoinAds* coin = self.Get()) {
            coin->Redraw();
        }
    });
    if (ui_Character.Get() == nullptr) {
        Root().UISystem().LoadFloatingUI<SeasonalCharacterUI>(
            [self](SeasonalCharacterUI* panel) {
                SeasonalCoinAds* coin = self.Get();
                if (panel == nullptr) {
                    return;
                }
                // The character went while the panel loaded, so no one else would remove the
                // panel.
                if (coin == nullptr) {
                    eng::Object::Destroy(panel->gameObject());
                    return;
                }
                coin->ui_Character = panel;
                panel->Init(coin->Pos_UI(), true, false);
                coin->Redraw();
            },
            false, 1.f);
    }
    // Shows what is already known without waiting for the loads, whose callbacks redraw again.
    Redraw();
}

void SeasonalCoinAds::OnEnable() {
    // Emptied first so that there is a single subscription however often the object is enabled;
    // two would redraw twice per change.
    supplyWatch_.Clear();
    supplyWatch_.Add(
        Seasons()->CoinSupplyChanged.Subscribe(eng::BindToLife(*this, [this](const eng::Unit&) { Redraw(); })));
    // What changed while it was away.
    Redraw();
}

void SeasonalCoinAds::OnDisable() {
    // Clear leaves the container usable for the next OnEnable, whereas Dispose in OnDestroy closes
    // it for good.
    supplyWatch_.Clear();
}

void SeasonalCoinAds::OnDestroy() {
    supplyWatch_.Dispose();
    if (SeasonalCharacterUI* panel = ui_Character.Get()) {
        eng::Object::Destroy(panel->gameObject()); // it lives under the world canvas
    }
    SeasonalCharacter::OnDestroy();
}

void SeasonalCoinAds::Redraw() {
    SeasonalSystem* seasons = Seasons();
    // Also guards the calls further down: with no rules open is false, so the method returns
    // before seasons is used for the panel.
    const bool open = seasons != nullptr && seasons->IsCoinSupplyOpen();
    if (eng::Transform* root = charRoot.Get()) {
        // The art is loaded under charRoot when there is one, so switching it hides the art as
        // well.
        root->gameObject()->SetActive(open);
    }
    isCanTake = open && seasons->IsCoinSupplyTime();
    // The timer restarts only when a countdown begins. If a supply change causes a redraw 0.6 s
    // into a second, the next tick still comes after the other 0.4 s.
    if (!isCountingDown) {
        timer = 0.f;
    }
    isCountingDown = open && !isCanTake;
    RedrawGlow(isCanTake);
    SeasonalCharacterUI* panel = ui_Character.Get();
    if (panel == nullptr) {
        return;
    }
    panel->gameObject()->SetActive(open);
    if (!open) {
        return;
    }
    // Stays empty while the coins are not ready, which is how SetCurrencyInfo knows to make the
    // button unpressable.
    std::function<void()> click;
    if (isCanTake) {
        eng::Ref<SeasonalCoinAds> self(this);
        click = [self] {
            if (SeasonalCoinAds* coin = self.Get()) {
                coin->OnClickCharacter();
            }
        };
    }
    panel->SetCurrencyInfo(isCanTake, eng::BigInteger(seasons->GetCoinSupplyValue()),
                           seasons->GetCoinSupplyRemainTime(), std::move(click));
}

void SeasonalCoinAds::RedrawGlow(bool canTake) {
    // The glow is a child of the art and cannot be found until that has loaded. It is looked up on
    // the first redraw after that and then kept; art without such a child just has no glow.
    if (obj_Glow.Get() == nullptr && obj_Art.Get() != nullptr) {
        if (eng::Transform* glow = obj_Art->transform()->Find("Fx_ItemActive")) {
            obj_Glow = glow->gameObject();
        }
    }
    if (eng::GameObject* glow = obj_Glow.Get()) {
        glow->SetActive(canTake);
    }
}

void SeasonalCoinAds::Update() {
    UpdateMove();
    if (!isCountingDown) {
        return;
    }
    timer += eng::Time::DeltaTime();
    if (timer >= kCountdownInterval) {
        // Time beyond the full second is dropped. The countdown does not drift, since each redraw
        // reads the remaining time afresh from the rules.
        timer = 0.f;
        Redraw();
    }
}

void SeasonalCoinAds::OnClickCharacter() {
    SeasonalSystem* seasons = Seasons();
    if (seasons == nullptr || !seasons->IsCoinSupplyTime()) {
        return;
    }
    OnClick_Supply();
}

void SeasonalCoinAds::OnClick_Supply() {
    SeasonalSystem* seasons = Seasons();
    GameRoot& root = Root();
    // The supply can have changed since the bubble was drawn, so it is checked again here, and a
    // stale bubble is corrected instead of opening the popup.
    if (seasons == nullptr || !seasons->IsCoinSupplyTime()) {
        Redraw();
        return;
    }
    // A taken supply redraws the character through the supply's change; the HUD's offer is told here.
    root.UISystem().OpenUI<PopupCharacterAdsSupply>([](PopupCharacterAdsSupply* popup) {
        popup->SetInfo(
            0,
            [](bool isReward) {
                if (!isReward) {
                    return;
                }
                GameRoot& r = Root();
                if (HudSeasonal* hud = r.UISystem().GetUI<HudSeasonal>()) {
                    hud->CheckCoinSupply();
                }
            },
            static_cast<int>(VsAdxProp::AdRewardType::Seasonal_CoinSupply));
    });
}
