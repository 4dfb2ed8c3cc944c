/*
 * Shows a battle's round, power and hit points, and turns the start and close clicks into calls on
 * the battle engine. OnShowBefore gets the engine from BattleSystem and hangs two callbacks on it,
 * so later redraws are driven by the engine; OnDestroy takes them off. The engine reference can be
 * empty, and the methods that use it test it first. A trial battle takes its own way through start
 * and close.
 */
#include "game/battle/PopupBattle.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleCharacterUI.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSystem.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/ManagerViews.h"
#include "game/managers/PageManager.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"

namespace {

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text.Get() != nullptr) {
        text->SetText(value);
    }
}

std::string Short(const eng::BigInteger& value) {
    return VsUtility::CalculateMoneyToStringKMBT(value, true);
}

// A side's bar: full when the side has no maximum to measure against.
float Ratio(const eng::BigInteger& current, const eng::BigInteger& max) {
    return max <= 0 ? 1.f : BattleCharacterUI::HpRatio(current, max);
}

} // namespace

void PopupBattle::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_StartBattle, *this, [this] { OnClickStart(); });
    ManagerViews::Bind(btn_Close, *this, [this] { OnClickClose(); });
}

void PopupBattle::OnShowBefore() {
    UIBase::OnShowBefore();
    DontCloseInteraction = true;
    GameRoot* root = GameRoot::Instance();
    BattleManager* engine = root != nullptr ? root->BattleSystem().GetBattleManager() : nullptr;
    battleManager = eng::Ref<BattleManager>(engine);
    if (engine != nullptr) {
        // The engine has one slot for each callback, so showing the popup again replaces the
        // earlier binding and does not add a second one.
        engine->CB_BattleRedrawInfo = eng::BindToLife(*this, [this](bool isInit) { RedrawPowerInfo(isInit); });
        engine->CB_BattleTurnChanged = eng::BindToLife(*this, [this] { RedrawBattleTurn(); });
    }
    RedrawPowerInfo(true);
    RedrawManagerList();
    InitPopup();
    RedrawBattleTurn();
}

void PopupBattle::OnDestroy() {
    // The engine outlives the popup: its callbacks must not reach a popup that is gone.
    if (BattleManager* engine = battleManager.Get()) {
        engine->CB_BattleRedrawInfo = {};
        engine->CB_BattleTurnChanged = {};
    }
    UIBase::OnDestroy();
}

void PopupBattle::Hide() {
    // The time scale belongs to the whole engine, not to this popup. Without this reset a scale
    // changed during the battle would carry on in the idle world.
    eng::Time::SetTimeScale(1.f);
    UIBase::Hide();
}

void PopupBattle::InitPopup() {
    InitSkills();
    if (BattleManager* engine = battleManager.Get()) {
        // Reset before the redraw below, so that the label shows the reset round and not the one
        // the last battle ended on.
        engine->ResetBattleTurn();
    }
    RedrawBattleTurn();
    GameRoot* root = GameRoot::Instance();
    const bool trial = root != nullptr && root->BattleSystem().IsTrialBattle();
    const int stage = root != nullptr ? root->BattleSystem().GetBattleStage() : 1;
    if (obj_Packages.Get() != nullptr) {
        // The packages appear from stage 2 on. Without a game root the stage falls back to 1,
        // which hides them.
        obj_Packages->SetActive(stage > 1);
    }
    if (img_PopupBg.Get() != nullptr) {
        img_PopupBg->SetEnabled(!trial);
    }
    if (obj_ManagerListContent.Get() != nullptr) {
        obj_ManagerListContent->SetActive(!trial);
    }
    // OnClickStart hides this button, so each new setup has to bring it back.
    if (btn_StartBattle.Get() != nullptr) {
        btn_StartBattle->gameObject()->SetActive(true);
    }
}

void PopupBattle::RedrawBattleTurn() {
    if (BattleManager* engine = battleManager.Get()) {
        SetText(text_Round, ProjectUtility::GetLocalFormat("str_combat_round", engine->battleTurn));
    }
}

// Each side's hit points are asked for twice, with false for the current total and true for the
// maximum. The labels join the two as current/maximum and the sliders take their ratio, which is 1
// for a side whose maximum is 0. The first draw and later ones take the same path.
void PopupBattle::RedrawPowerInfo(bool /*isInit*/) {
    BattleManager* engine = battleManager.Get();
    if (engine == nullptr) {
        return;
    }
    const eng::BigInteger playerHp = engine->GetPlayerTotalHP(false);
    const eng::BigInteger playerMax = engine->GetPlayerTotalHP(true);
    const eng::BigInteger enemyHp = engine->GetEnemyTotalHP(false);
    const eng::BigInteger enemyMax = engine->GetEnemyTotalHP(true);
    SetText(text_TotalPower, Short(engine->GetPlayerTotalPower()));
    SetText(text_EnemyPower, Short(engine->GetEnemyTotalPower()));
    SetText(text_PlayerHP, Short(playerHp) + "/" + Short(playerMax));
    SetText(text_EnemyHP, Short(enemyHp) + "/" + Short(enemyMax));
    if (slider_PlayerHP.Get() != nullptr) {
        slider_PlayerHP->SetValue(Ratio(playerHp, playerMax));
    }
    if (slider_EnemyHP.Get() != nullptr) {
        slider_EnemyHP->SetValue(Ratio(enemyHp, enemyMax));
    }
}

// The callback is moved into the one given to OpenUI, and an empty one is allowed. Without a game
// root the page is not opened and onLoad does not run.
void PopupBattle::OpenManagerPage(std::function<void()> onLoad) {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    root->UISystem().OpenUI<PageManager>([onLoad = std::move(onLoad)](PageManager*) {
        if (onLoad) {
            onLoad();
        }
    });
}

void PopupBattle::OnClickStart() {
    GameRoot* root = GameRoot::Instance();
    BattleManager* engine = battleManager.Get();
    if (root == nullptr || engine == nullptr || engine->isBattleStart) {
        return;
    }
    BattleSystem& battles = root->BattleSystem();
    if (!battles.IsTrialBattle()) {
        // An empty slot holds 0, so a deck of 0, 0, 7 may start, while 0, 0, 0 brings the toast
        // and returns before anything is hidden. A trial does not use the saved deck as a
        // condition.
        bool any = false;
        for (int idx : battles.GetManagerDeck()) {
            any = any || idx > 0;
        }
        if (!any) {
            ManagerViews::Toast("str_manager_equipped");
            return;
        }
        if (obj_Packages.Get() != nullptr) {
            obj_Packages->SetActive(false);
        }
    }
    if (btn_StartBattle.Get() != nullptr) {
        btn_StartBattle->gameObject()->SetActive(false);
    }
    engine->StartBattle();
}

void PopupBattle::OnClickClose() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    BattleSystem& battles = root->BattleSystem();
    // BattleSystem ends a trial itself, so the return keeps the steps below for ordinary battles.
    if (battles.IsTrialBattle()) {
        battles.EndTrialBattle();
        return;
    }
    // A battle left running would hand its rewards and result to the idle world: it ends here, unreported.
    if (BattleManager* engine = battleManager.Get()) {
        engine->BattleOut();
    }
    Hide();
    battles.SetBattleScene(false);
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlayBGM("bgm");
    }
}

// The strings are the keys under which the template's references are found, so they must stay in
// step with it. battleManager is absent because OnShowBefore looks it up at run time.
void PopupBattle::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Close", btn_Close);
    f.Field("btn_StartBattle", btn_StartBattle);
    f.Field("text_Round", text_Round);
    f.Field("text_TotalPower", text_TotalPower);
    f.Field("text_PlayerHP", text_PlayerHP);
    f.Field("text_EnemyPower", text_EnemyPower);
    f.Field("text_EnemyHP", text_EnemyHP);
    f.Field("slider_PlayerHP", slider_PlayerHP);
    f.Field("slider_EnemyHP", slider_EnemyHP);
    f.Field("img_PopupBg", img_PopupBg);
    f.Field("obj_ManagerListContent", obj_ManagerListContent);
    f.Field("obj_Packages", obj_Packages);
}
