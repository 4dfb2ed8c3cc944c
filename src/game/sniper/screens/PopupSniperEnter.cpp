/*
 * Plays a sound and registers the enter button as a tutorial target on show; a press logs the
 * entry, closes the popup and switches the game to the sniper mode.
 */
#include "game/sniper/screens/PopupSniperEnter.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/framework/SoundPlayer.h"
#include "game/root/GameRoot.h"
#include "game/root/GameType.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/tutorial/rules/TutorialRegister.h"

void PopupSniperEnter::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Enter", btn_Enter);
}

void PopupSniperEnter::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* b = btn_Enter.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Enter(); }));
    }
}

void PopupSniperEnter::OnShowBefore() {
    UIBase::OnShowBefore();
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("sniper_entry_popup_open");
    }
    if (eng::Button* b = btn_Enter.Get()) {
        // OnShowBefore can run many times on one popup, so an existing component is reused and a
        // second is never added.
        TutorialRegister* reg = b->GetComponent<TutorialRegister>();
        if (reg == nullptr) {
            reg = b->gameObject()->AddComponent<TutorialRegister>();
        }
        reg->AddData(kEnterTarget);
    }
}

void PopupSniperEnter::OnClick_Enter() {
    GameRoot& root = Root();
    root.SniperSystem().LogEnter();
    // The popup is closed before the switch, so it is not left open over the new mode.
    Hide();
    root.ChangeGameType(GameType::Sniper, false);
}
