/*
 * Draws the camp's count, countdown, refill button and package offer from the rules each time it
 * refreshes, keeping no copy of the values. Awake wires the buttons, InitUI draws the first state
 * and decides whether the package offer can be followed now or only once its content opens, and
 * LateUpdate redraws at a fixed pace. A purchase reaches the widget in two ways, through the
 * shop's subscription and through the popup's own callback, and both hide the offer and redraw the
 * count.
 */
#include "game/world/stage/FollowerCampUI.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/screens/PopupFollowerRecharge.h"

namespace {

constexpr const char* kInappKey = "FollowerCampUI_Inapp";
using Content = ConfigEnums::E_CONTENTS_OPEN;

void SetActive(eng::GameObject* object, bool value) {
    // Skips objects that already have the wanted state, which matters because RefreshTime calls
    // this for the same objects about ten times a second.
    if (object != nullptr && object->activeSelf() != value) {
        object->SetActive(value);
    }
}

eng::GameObject* ObjectOf(const eng::Ref<eng::Button>& button) {
    // An unset button gives null, which SetActive ignores, so callers need no test of their own.
    return button.Get() != nullptr ? button->gameObject() : nullptr;
}

} // namespace

void FollowerCampUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("text_FollowerCount", text_FollowerCount);
    f.Field("obj_CoolTime", obj_CoolTime);
    f.Field("text_CoolTime", text_CoolTime);
    f.Field("obj_Skip", obj_Skip);
    f.Field("btn_Skip", btn_Skip);
    f.Field("btn_Inapp", btn_Inapp);
    f.Field("btn_Cheat", btn_Cheat);
}

void FollowerCampUI::Awake() {
    InGameFloatingUI::Awake();
#ifdef PELLORIN_DEV_TOOLS
    if (eng::Button* cheat = btn_Cheat.Get()) {
        // Bound to the widget's life, since the lambda captures the bare this pointer.
        cheat->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Cheat(); }));
    }
#endif
    if (eng::Button* skip = btn_Skip.Get()) {
        skip->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Skip(); }));
    }
    if (eng::Button* inapp = btn_Inapp.Get()) {
        inapp->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Inapp(); }));
    }
}

void FollowerCampUI::OnDestroy() {
    // The subscription ends before the base class tears the widget down.
    _disposables.Clear();
    InGameFloatingUI::OnDestroy();
}

void FollowerCampUI::InitUI() {
    gameObject()->SetActive(true);
    RefreshTime();
    // Hidden here in each build, while the click is wired in Awake only when the developer tools
    // are compiled in.
    SetActive(ObjectOf(btn_Cheat), false);
    GameRoot& root = Root();
    ContentsOpenSystem& contents = root.ContentsOpenSystem();
    if (contents.IsContentsOpen(Content::PACKAGE_FOLLOWER_ADD)) {
        CheckInappButton();
        SubscribePackage();
        return;
    }
    // Until the content opens the offer stays hidden; the callback then does the same two steps as
    // the branch above.
    SetActive(ObjectOf(btn_Inapp), false);
    eng::Ref<FollowerCampUI> self(this);
    contents.SubscribeContentsOpen(Content::PACKAGE_FOLLOWER_ADD, kInappKey, [self] {
        if (FollowerCampUI* ui = self.Get()) {
            ui->CheckInappButton();
            ui->SubscribePackage();
        }
    });
}

void FollowerCampUI::LateUpdate() {
    InGameFloatingUI::LateUpdate();
    timer += eng::Time::DeltaTime();
    if (timer >= kRefreshSeconds) {
        // Starts again from zero, not from the remainder: a frame that brings the timer to 0.13
        // drops the extra 0.03, so redraws come at least 0.1 seconds apart and at most once a
        // frame.
        timer = 0.f;
        RefreshTime();
    }
}

// At 2/5 the count and the countdown show; at 0/5 the refill button joins them if IsAdsSkipBtn
// allows it; at 5/5 the countdown goes. The flag on the root shows the refill button whatever the
// count is.
void FollowerCampUI::RefreshTime() {
    GameRoot& root = Root();
    const FollowerCampSystem& camp = root.FollowerCampSystem();
    const int count = camp.GetFollowerCount();
    const int max = camp.GetFollowerMaxCount();
    SetActive(obj_CoolTime.Get(), count < max);
    SetActive(obj_Skip.Get(), (count <= 0 && camp.IsAdsSkipBtn()) || root.IsIOS_IAP_Review);
    if (eng::Text* text = text_FollowerCount.Get()) {
        text->SetText(eng::Format("{0}/{1}", count, max));
    }
    // A full camp has its countdown hidden, so the old text can stay as it is.
    if (count < max) {
        if (eng::Text* text = text_CoolTime.Get()) {
            // The cast drops any fraction, so the text shows whole seconds.
            text->SetText(ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(camp.RefreshTime.Value())));
        }
    }
}

void FollowerCampUI::CheckInappButton() {
    GameRoot& root = Root();
    // The offer needs both conditions: the content is open and the package has not been bought.
    const bool open = root.ContentsOpenSystem().IsContentsOpen(Content::PACKAGE_FOLLOWER_ADD);
    SetActive(ObjectOf(btn_Inapp),
              open && !ProjectUtility::IsBuyInappCheck(FollowerCampSystem::AddFollowerInappPackageIdx));
}

void FollowerCampUI::SubscribePackage() {
    // A repeated call replaces the earlier subscription instead of adding a second one. This also
    // runs when the package is already bought, where no new one follows.
    _disposables.Clear();
    GameRoot& root = Root();
    if (ProjectUtility::IsBuyInappCheck(FollowerCampSystem::AddFollowerInappPackageIdx)) {
        SetActive(ObjectOf(btn_Inapp), false);
        return;
    }
    eng::Ref<FollowerCampUI> self(this);
    // The passed value is ignored and the state is read afresh, so the button follows the same
    // rule as in InitUI. The count is redrawn with it.
    _disposables.Add(root.ShopSystem().IsPackageFollowerAdd.Subscribe([self](const bool&) {
        if (FollowerCampUI* ui = self.Get()) {
            ui->CheckInappButton();
            ui->RefreshTime();
        }
    }));
}

void FollowerCampUI::OnClick_Skip() {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PopupFollowerRecharge>();
}

void FollowerCampUI::OnClick_Inapp() {
    GameRoot& root = Root();
    // The button can still be visible for a moment after the purchase, so the click checks
    // ownership again before opening the popup.
    if (ProjectUtility::IsBuyInappCheck(FollowerCampSystem::AddFollowerInappPackageIdx)) {
        return;
    }
    eng::Ref<FollowerCampUI> self(this);
    root.UISystem().OpenUI<PopupPackage>([self](PopupPackage* popup) {
        popup->SetPackage(FollowerCampSystem::AddFollowerInappPackageIdx, InAppPurchaseLocation::popup, [self] {
            // The popup can outlive this widget, so its callback reaches the widget through the
            // reference. It hides the button directly, without waiting for the shop's
            // subscription.
            if (FollowerCampUI* ui = self.Get()) {
                SetActive(ObjectOf(ui->btn_Inapp), false);
                ui->RefreshTime();
            }
        });
    });
}

#ifdef PELLORIN_DEV_TOOLS
void FollowerCampUI::OnClick_Cheat() {
    GameRoot& root = Root();
    root.FollowerCampSystem().FullRechargeFollowerCount(false);
    // Redrawn at once instead of at the next timed refresh.
    RefreshTime();
}
#endif
