/*
 * Plays a sound when shown and, on a click, starts the plugin system's review and closes. OnCreate
 * wires the button to that click.
 */
#include "game/platform/screens/PopupReview.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "game/framework/SoundPlayer.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"

void PopupReview::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("ReviewBtn", ReviewBtn);
}

void PopupReview::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* button = ReviewBtn.Get()) {
        button->onClick.AddListener(eng::BindToLife(*this, [this] { OnClickReview(); }));
    }
}

void PopupReview::OnShowBefore() {
    UIBase::OnShowBefore();
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("review_shark");
    }
}

void PopupReview::OnClickReview() {
    // Hide does not depend on the outcome: StartReview hands no result back to the popup.
    Root().PluginSystem().StartReview();
    Hide();
}
