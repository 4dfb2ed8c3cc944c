/*
 * Keeps the piggy-bank button's gauge, text and icon in step with the stored value, and reports
 * the button's place to the HUD system. Awake wires the tap and hides the object while the content
 * is closed. OnEnable subscribes Redraw to the value and OnDisable drops that subscription, so a
 * hidden button does no drawing.
 */
#include "game/shop/screens/HudPiggyBank.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/PiggyBankData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/Root.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/screens/PopupPiggyBank.h"
#include "game/shop/screens/ShopViews.h"
#include "game/world/rules/ContentsOpenSystem.h"

namespace {

constexpr auto kPiggyContent = ConfigEnums::E_CONTENTS_OPEN::PACKAGE_PIGGYBANK;

bool IsPiggyOpen() {
    GameRoot& root = Root();
    return root.ContentsOpenSystem().IsContentsOpen(kPiggyContent);
}

} // namespace

void HudPiggyBank::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_PiggyBank", btn_PiggyBank);
    f.Field("img_Icon", img_Icon);
    f.Field("slider_Value", slider_Value);
    f.Field("text_Value", text_Value);
}

void HudPiggyBank::Awake() {
    ShopViews::Bind(btn_PiggyBank, *this, [this] { OnClick(); });
    // The bank's gems fly here: the HUD tells where the button is, shown or not.
    GameRoot& root = Root();
    // Done before the early return and before hiding, so the HUD system has the transform in
    // either case.
    root.HudSystem().SetPiggyButton(transform(), vec3_piggyPos);
    if (IsPiggyOpen()) {
        return;
    }
    gameObject()->SetActive(false);
    // The callback may run long after this call, so it holds a reference it can test instead of a
    // bare pointer to this object.
    eng::Ref<HudPiggyBank> self(this);
    root.ContentsOpenSystem().SubscribeContentsOpen(kPiggyContent, "Hud_PiggyBank", [self] {
        if (HudPiggyBank* hud = self.Get()) {
            hud->gameObject()->SetActive(true);
            hud->RememberPos();
        }
    });
}

void HudPiggyBank::OnEnable() {
    GameRoot& root = Root();
    // Cleared first so that enabling again can't leave two subscriptions drawing the same value.
    disposable_.Clear();
    disposable_.Add(root.UserData().Piggybankdata.Value.Subscribe(
        eng::BindToLife(*this, [this](const int& value) { Redraw(value); })));
    RememberPos();
}

void HudPiggyBank::OnDisable() {
    // Cleared and not disposed, because the next OnEnable adds to the same container.
    disposable_.Clear();
}

void HudPiggyBank::OnDestroy() {
    disposable_.Dispose();
}

void HudPiggyBank::RememberPos() {
    // The field and the HUD system are updated together, so both hold the same last seen position.
    vec3_piggyPos = transform()->Position();
    GameRoot& root = Root();
    root.HudSystem().SetPiggyButton(transform(), vec3_piggyPos);
}

void HudPiggyBank::Redraw(int value) {
    GameRoot& root = Root();
    const Piggy_BankData* row = root.PiggyBankSystem().CurrentRow();
    // Without a current row there is no goal to measure against, and the button keeps what it last
    // drew.
    if (row == nullptr) {
        return;
    }
    // With a minimum of 100 and a capacity of 300, a value of 40 shows 40/100 and fills the gauge
    // to 0.4. At 100 the goal switches, so the gauge drops back to a third and reads 100/300. The
    // full icon therefore appears at 300, not on reaching the minimum.
    const int goal = value < row->_min_gem ? row->_min_gem : row->_max_gem;
    if (eng::Slider* slider = slider_Value.Get()) {
        // A goal of 0 reads as full rather than dividing by zero.
        slider->SetValueWithoutNotify(goal > 0 ? static_cast<float>(value) / static_cast<float>(goal) : 1.f);
    }
    ShopViews::SetText(text_Value, eng::Format("{0}/{1}", value, goal));
    if (AtlasManager* atlases = AtlasManager::Instance()) {
        ShopViews::SetSprite(
            img_Icon, atlases->GetSprite(Atlas::Atlas_UI_HUD, value < goal ? "HUD_Icon_Piggy" : "HUD_Icon_Piggy_Max"));
    }
}

void HudPiggyBank::OnClick() {
    if (UISystem* ui = ShopViews::UI()) {
        // The popup is told its place through the callback, which marks it as opened from the HUD.
        ui->OpenUI<PopupPiggyBank>([](PopupPiggyBank* popup) { popup->SetPlace(InAppPurchaseLocation::hud); });
    }
}
