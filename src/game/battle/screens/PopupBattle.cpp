/*
 * Runs the battle popup around a BattleManager that does the fighting. OnShowBefore fetches that
 * engine and hooks its callbacks, which then drive the power, hit point and round displays. Before
 * the start the player edits the deck in a pooled manager list; OnClickStart checks the deck,
 * hides the bottom part and starts the engine. The popup also sets the global time scale, for the
 * battle speed and to freeze the battle behind an offer, so its ways out have to put that back.
 * The skill strips and the signature banner are driven from outside through public calls.
 */
#include "game/battle/screens/PopupBattle.h"

#include "engine/anim/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/WidgetTweens.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/Icon_Skill.h"
#include "game/battle/screens/Item_Manager_Battle.h"
#include "game/battle/screens/Item_SignatureCutIn.h"
#include "game/battle/stage/BattleCharacterUI.h"
#include "game/battle/stage/BattleManager.h"
#include "game/framework/Config.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/managers/screens/PageManager.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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
    ManagerViews::Bind(btn_BattleSpeed, *this, [this] { OnClickBattleSpeed(); });
    ManagerViews::Bind(btn_BattleSkip, *this, [this] { OnClickBattleSkip(); });
    ManagerViews::Bind(btn_Tooltip_BattleSpeed, *this, [this] { OnClickTooltipSpeed(); });
    ManagerViews::Bind(btn_Tooltip_BattleSkip, *this, [this] { OnClickTooltipSkip(); });
    // The empty function means the manager page opens with nothing further to run once it has
    // loaded.
    ManagerViews::Bind(btn_Manager, *this, [this] { OpenManagerPage({}); });
    CollectPackageItems();
    // What the rules change under it: a purchase redraws its offers, a new manager its list.
    GameRoot& root = Root();
    root.HudSystem().OnScreenPackagesChanged(*this, [this] { RefreshPackages(); });
    root.BattleSystem()
        .ManagerListChanged.Subscribe(eng::BindToLife(*this, [this](const eng::Unit&) { RedrawManagerList(); }))
        .AddTo(this);
}

void PopupBattle::OnShowBefore() {
    UIBase::OnShowBefore();
    DontCloseInteraction = true;
    GameRoot& root = Root();
    BattleManager* engine = root.BattleSystem().GetBattleManager();
    // The reference has to be set before the redraws below, since they read the engine through it
    // and do nothing while it is null.
    battleManager = eng::Ref<BattleManager>(engine);
    if (engine != nullptr) {
        engine->CB_BattleRedrawInfo = eng::BindToLife(*this, [this](bool isInit) { RedrawPowerInfo(isInit); });
        engine->CB_BattleTurnChanged = eng::BindToLife(*this, [this] { RedrawBattleTurn(); });
    }
    // Passing true sets the bars straight to their values, so a newly shown popup does not animate
    // from the last battle's hit points.
    RedrawPowerInfo(true);
    RedrawManagerList();
    InitPopup();
    RedrawBattleTurn();
    // An offer over a running tutorial would sit under its dim and hide the screen it points at; it keeps its
    // one showing for a later battle.
    if (!root.BattleSystem().IsTrialBattle() && !root.TutorialSystem().IsActive(-1)) {
        CheckOpenPackage();
    }
}

void PopupBattle::OnDestroy() {
    // Unloaded with every other screen while its offer held the battle still: the offer's close never comes,
    // and the game would stay frozen.
    if (frozenForOffer_) {
        eng::Time::SetTimeScale(1.f);
    }
    // The engine outlives the popup: its callbacks must not reach a popup that is gone.
    if (BattleManager* engine = battleManager.Get()) {
        engine->CB_BattleRedrawInfo = {};
        engine->CB_BattleTurnChanged = {};
    }
    UIBase::OnDestroy();
}

void PopupBattle::Hide() {
    // The time scale is global: without this the rest of the game would go on at the battle's
    // speed, or stand still after a freeze.
    eng::Time::SetTimeScale(1.f);
    UIBase::Hide();
}

// Puts the popup in its state before a battle. Speed and skip buttons and both tooltips go dark,
// the skill icons are emptied and the start button returns; OnClickStart later brings the speed
// button back when its conditions hold.
void PopupBattle::InitPopup() {
    for (const auto* button : {&btn_BattleSpeed, &btn_BattleSkip}) {
        if (button->Get() != nullptr) {
            (*button)->gameObject()->SetActive(false);
        }
    }
    for (const auto* tip : {&obj_Tooltip_BattleSpeed, &obj_Tooltip_BattleSkip}) {
        if (tip->Get() != nullptr) {
            (*tip)->SetActive(false);
        }
    }
    InitSkills();
    if (BattleManager* engine = battleManager.Get()) {
        // The engine's turn counter is reset first, because the round text below is read from it.
        engine->ResetBattleTurn();
    }
    RedrawBattleTurn();
    GameRoot& root = Root();
    const bool trial = root.BattleSystem().IsTrialBattle();
    const int stage = root.BattleSystem().GetBattleStage();
    if (obj_Packages.Get() != nullptr) {
        // Stage 1 shows no packages; they appear from stage 2 on.
        obj_Packages->SetActive(stage > 1);
    }
    if (img_PopupBg.Get() != nullptr) {
        // A trial battle goes without the popup's background, the manager list and the manager
        // button.
        img_PopupBg->SetEnabled(!trial);
    }
    if (obj_ManagerListContent.Get() != nullptr) {
        obj_ManagerListContent->SetActive(!trial);
    }
    if (btn_Manager.Get() != nullptr) {
        btn_Manager->gameObject()->SetActive(!trial);
    }
    if (btn_StartBattle.Get() != nullptr) {
        btn_StartBattle->gameObject()->SetActive(true);
    }
    PlayPopupState(kShowBottomState);
}

void PopupBattle::PlayPopupState(std::string_view state) {
    // The state is played on an Animator of the popup's own object; without one the call does
    // nothing.
    if (auto* animator = gameObject()->GetComponent<eng::Animator>()) {
        animator->Play(state);
    }
}

void PopupBattle::RedrawBattleTurn() {
    if (BattleManager* engine = battleManager.Get()) {
        SetText(text_Round, ProjectUtility::GetLocalFormat("str_combat_round", engine->battleTurn));
    }
}

float PopupBattle::BattleTimeScale() {
    GameRoot& root = Root();
    // The stored speed is a setting, not the factor itself: 2 runs the game at 1.5, any other
    // value at normal speed.
    return root.BattleSystem().GetBattleSpeed() == 2 ? 1.5f : 1.f;
}

bool PopupBattle::IsBattleSubscribeActive() {
    GameRoot& root = Root();
    return root.ShopSystem().IsSubscribePackageActiveCheck(ShopSystem::E_SHOP_IDX::PACKAGE_BATTLE);
}

// Draws the stored speed setting and leaves the time scale alone; callers that change the speed
// set the scale themselves.
void PopupBattle::RedrawBattleSpeed() {
    GameRoot& root = Root();
    if (battleManager.Get() == nullptr) {
        return;
    }
    const int speed = root.BattleSystem().GetBattleSpeed();
    if (eng::Text* text = text_BattleSpeed.Get()) {
        text->SetText(eng::Format("x{0}", speed));
        if (const Config* config = Config::Instance()) {
            // Speed 1 is the plain look, white text and no effect; any other setting gets the
            // highlight colour and the effect object.
            text->color = config->GetTextColor(speed == 1 ? "TextColor_White" : "TextColor_Battle_Multiple");
        }
    }
    if (eng::GameObject* eff = obj_BattleSpeedEff.Get()) {
        eff->SetActive(speed != 1);
    }
}

void PopupBattle::OnClickBattleSpeed() {
    GameRoot& root = Root();
    // Without the subscription a tap does not touch the speed. It opens the tooltip, whose own
    // button leads on to the offer.
    if (!IsBattleSubscribeActive()) {
        if (obj_Tooltip_BattleSpeed.Get() != nullptr) {
            obj_Tooltip_BattleSpeed->SetActive(true);
        }
        return;
    }
    BattleSystem& battles = root.BattleSystem();
    battles.SetBattleSpeed(battles.GetBattleSpeed() == 2 ? 1 : 2);
    // BattleTimeScale reads the stored setting, so the new speed has to be saved before the scale
    // is set from it.
    eng::Time::SetTimeScale(BattleTimeScale());
    RedrawBattleSpeed();
}

// Uses the same subscription test as the speed button: without it the tooltip opens, with it the
// engine is asked to skip.
void PopupBattle::OnClickBattleSkip() {
    if (!IsBattleSubscribeActive()) {
        if (obj_Tooltip_BattleSkip.Get() != nullptr) {
            obj_Tooltip_BattleSkip->SetActive(true);
        }
        return;
    }
    if (BattleManager* engine = battleManager.Get()) {
        engine->RequestBattleSkip();
    }
}

void PopupBattle::OnClickTooltipSpeed() {
    if (obj_Tooltip_BattleSpeed.Get() != nullptr) {
        obj_Tooltip_BattleSpeed->SetActive(false);
    }
    // Time stops before the offer is requested, so the battle does not run on while the offer is
    // opening.
    FreezeForOffer();
    // A battle frozen behind an offer that never came up would stay frozen: the scale comes back either way.
    OpenSubscribeOffer(eng::BindToLife(*this,
                                       [this](bool opened) {
                                           if (!opened) {
                                               Unfreeze();
                                           }
                                       }),
                       eng::BindToLife(*this, [this] {
                           GameRoot& root = Root();
                           // A player who has just subscribed gets the faster speed at once. The
                           // test for speed 1 matters because OnClickBattleSpeed is a toggle: at
                           // speed 2 it would switch back to 1.
                           if (IsBattleSubscribeActive() && root.BattleSystem().GetBattleSpeed() == 1) {
                               OnClickBattleSpeed();
                           }
                           // Needed in both cases: it clears the freeze flag and sets the scale
                           // for whichever speed is now stored, 1.5 after the switch above.
                           Unfreeze();
                       }));
}

void PopupBattle::OnClickTooltipSkip() {
    FreezeForOffer();
    if (obj_Tooltip_BattleSkip.Get() != nullptr) {
        obj_Tooltip_BattleSkip->SetActive(false);
    }
    // Buying here changes nothing about the running battle by itself: closing the offer just lets
    // time go on, and the skip still needs its own tap.
    OpenSubscribeOffer(eng::BindToLife(*this,
                                       [this](bool opened) {
                                           if (!opened) {
                                               Unfreeze();
                                           }
                                       }),
                       eng::BindToLife(*this, [this] { Unfreeze(); }));
}

void PopupBattle::FreezeForOffer() {
    // The flag records that the scale of 0 comes from this popup; OnDestroy uses it to decide
    // whether time has to be started again.
    frozenForOffer_ = true;
    eng::Time::SetTimeScale(0.f);
}

void PopupBattle::Unfreeze() {
    frozenForOffer_ = false;
    // Returns to the speed the player had chosen, not simply to 1.
    eng::Time::SetTimeScale(BattleTimeScale());
}

// Redraws both sides' figures from the engine. On the first draw the bars jump to their values;
// later calls let the bar and the trail behind it glide there, each at its own speed.
void PopupBattle::RedrawPowerInfo(bool isInit) {
    BattleManager* engine = battleManager.Get();
    if (engine == nullptr) {
        return;
    }
    RedrawBattleSpeed();
    // The flag chooses between the two totals: false asks for the hit points left, true for the
    // maximum.
    const eng::BigInteger playerHp = engine->GetPlayerTotalHP(false);
    const eng::BigInteger playerMax = engine->GetPlayerTotalHP(true);
    const eng::BigInteger enemyHp = engine->GetEnemyTotalHP(false);
    const eng::BigInteger enemyMax = engine->GetEnemyTotalHP(true);
    SetText(text_TotalPower, Short(engine->GetPlayerTotalPower()));
    SetText(text_EnemyPower, Short(engine->GetEnemyTotalPower()));
    SetText(text_PlayerHP, Short(playerHp) + "/" + Short(playerMax));
    SetText(text_EnemyHP, Short(enemyHp) + "/" + Short(enemyMax));
    const float playerRatio = Ratio(playerHp, playerMax);
    const float enemyRatio = Ratio(enemyHp, enemyMax);
    for (const auto& [bar, trail, ratio] : {std::tuple{slider_PlayerHP.Get(), img_PlayerHP_Hit.Get(), playerRatio},
                                            std::tuple{slider_EnemyHP.Get(), img_EnemyHP_Hit.Get(), enemyRatio}}) {
        if (bar != nullptr) {
            // A tween still running is stopped, and the next one starts from where the bar stands,
            // so hits in quick succession do not fight over the value.
            eng::DOKill(bar);
            if (isInit) {
                bar->SetValue(ratio);
            } else {
                // Duration is distance divided by speed, so the bar moves at a constant pace:
                // falling from 1.0 to 0.4 takes 0.6 / kHpBarSpeed seconds, half that drop half the
                // time.
                eng::DOValue(bar, ratio, std::abs(ratio - bar->value()) / kHpBarSpeed, false);
            }
        }
        if (trail != nullptr) {
            eng::DOKill(trail);
            if (isInit) {
                trail->SetFillAmount(ratio);
            } else {
                // The trail measures its own remaining distance, since it may stand elsewhere than
                // the bar when the next hit arrives.
                eng::DOFillAmount(trail, ratio, std::abs(ratio - trail->fillAmount()) / kHpHitSpeed);
            }
        }
    }
}

// Orders managers by battle attack, strongest first, then by grade. Attack and grade are gathered
// once per manager beforehand, so the comparison does not have to compute them over and over.
std::vector<int> PopupBattle::SortedManagers(std::vector<int> owned) {
    GameRoot& root = Root();
    const Tables* tables = Tables::Instance();
    const Table<Manager_InfoData>* rows = tables != nullptr ? tables->GetTable<Manager_InfoData>() : nullptr;
    struct Key {
        int idx;
        eng::BigInteger atk;
        int grade;
    };
    std::vector<Key> keys;
    keys.reserve(owned.size());
    for (int m : owned) {
        const Manager_InfoData* row = rows != nullptr ? rows->GetData(m) : nullptr;
        eng::BigInteger atk(0);
        // A manager without a table row stays in the list with attack 0 and grade 0, so it sorts
        // behind those with any attack.
        if (row != nullptr) {
            atk = root.BattleSystem().GetManagerBattleAtk(m, -1, -1);
        }
        keys.push_back({m, std::move(atk), row != nullptr ? row->_grade : 0});
    }
    // Attack and grade of (50, 1), (80, 1), (50, 3) come out as (80, 1), (50, 3), (50, 1). The
    // stable sort leaves full ties in the order they came in, so equal managers do not swap places
    // between redraws.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.atk != b.atk) {
            return a.atk > b.atk;
        }
        return a.grade > b.grade;
    });
    std::vector<int> sorted;
    sorted.reserve(keys.size());
    for (const Key& k : keys) {
        sorted.push_back(k.idx);
    }
    return sorted;
}

void PopupBattle::RedrawManagerList() {
    // Cells are pooled: they are all hidden first, and SetInfo shows the ones in use again, so
    // cells left over from a longer list stay dark.
    for (const auto& cell : list_ManagerList) {
        if (cell.Get() != nullptr) {
            cell->gameObject()->SetActive(false);
        }
    }
    GameRoot& root = Root();
    const std::vector<int> managers = SortedManagers(root.ManagerSystem().GetOwnedManagers());
    const std::vector<int>& deck = root.BattleSystem().GetManagerDeck();
    for (size_t i = 0; i < managers.size(); ++i) {
        // The pool grows to fit by cloning the first cell under the same parent, so that cell must
        // exist in the layout; without it the list stops here.
        while (list_ManagerList.size() <= i) {
            Item_Manager_Battle* model = list_ManagerList.empty() ? nullptr : list_ManagerList.front().Get();
            if (model == nullptr) {
                return;
            }
            eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
            list_ManagerList.emplace_back(copy->GetComponent<Item_Manager_Battle>());
        }
        if (Item_Manager_Battle* cell = list_ManagerList[i].Get()) {
            const int m = managers[i];
            // The selection is read from the deck at each redraw. The callback redraws the whole
            // list, not one cell, because a changed attack can also change the order.
            cell->SetInfo(m, std::find(deck.begin(), deck.end(), m) != deck.end(),
                          eng::BindToLife(*this, [this] { RedrawManagerList(); }));
        }
    }
}

eng::SequenceHandle PopupBattle::ShowSignatureCutIn(int charIdx, int skillIdx, bool isEnemy) {
    Item_SignatureCutIn* cutIn = item_SignatureCutIn.Get();
    // Without a banner the caller gets an empty handle instead of a sequence.
    return cutIn != nullptr ? cutIn->Show(charIdx, skillIdx, isEnemy) : eng::SequenceHandle();
}

void PopupBattle::HideSignatureCutIn() {
    if (Item_SignatureCutIn* cutIn = item_SignatureCutIn.Get()) {
        cutIn->Hide();
    }
}

void PopupBattle::OpenManagerPage(std::function<void()> onLoad) {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PageManager>([onLoad = std::move(onLoad)](PageManager*) {
        // The close-up call from the manager button passes an empty function, and calling one
        // would throw.
        if (onLoad) {
            onLoad();
        }
    });
}

void PopupBattle::OnClickStart() {
    GameRoot& root = Root();
    BattleManager* engine = battleManager.Get();
    // A second tap after the battle has begun must not start it again.
    if (engine == nullptr || engine->isBattleStart) {
        return;
    }
    BattleSystem& battles = root.BattleSystem();
    if (!battles.IsTrialBattle()) {
        bool any = false;
        for (int idx : battles.GetManagerDeck()) {
            // Deck entries of 0 or less do not count as managers: 0, 0, 7 may start, 0, 0, 0
            // brings up the toast instead. A trial battle skips this check.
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
    PlayPopupState(kHideBottomState);
    engine->StartBattle();
    // The speed button and the stored speed come into play only in a normal battle, with no
    // tutorial running and the contents unlocked; otherwise the time scale is left as it is.
    if (!battles.IsTrialBattle() && !root.TutorialSystem().IsActive(-1) &&
        root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_BATTLE)) {
        if (btn_BattleSpeed.Get() != nullptr) {
            btn_BattleSpeed->gameObject()->SetActive(true);
        }
        eng::Time::SetTimeScale(BattleTimeScale());
        RedrawBattleSpeed();
    }
}

void PopupBattle::OnClickClose() {
    GameRoot& root = Root();
    BattleSystem& battles = root.BattleSystem();
    // A trial has its own ending in BattleSystem, so none of the steps below are run for it here.
    if (battles.IsTrialBattle()) {
        battles.EndTrialBattle();
        return;
    }
    // A battle left running would hand its rewards and result to the idle world: it ends here, unreported.
    if (BattleManager* engine = battleManager.Get()) {
        engine->BattleOut();
    }
    // Hide also returns the time scale to 1, so the world behind the popup does not inherit the
    // battle's speed.
    Hide();
    battles.SetBattleScene(false);
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlayBGM("bgm");
    }
}

void PopupBattle::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Close", btn_Close);
    f.Field("btn_StartBattle", btn_StartBattle);
    f.Field("btn_Manager", btn_Manager);
    f.Field("btn_BattleSpeed", btn_BattleSpeed);
    f.Field("btn_BattleSkip", btn_BattleSkip);
    f.Field("btn_Tooltip_BattleSpeed", btn_Tooltip_BattleSpeed);
    f.Field("btn_Tooltip_BattleSkip", btn_Tooltip_BattleSkip);
    f.Field("obj_BattleSpeedEff", obj_BattleSpeedEff);
    f.Field("text_BattleSpeed", text_BattleSpeed);
    f.Field("obj_Tooltip_BattleSpeed", obj_Tooltip_BattleSpeed);
    f.Field("obj_Tooltip_BattleSkip", obj_Tooltip_BattleSkip);
    f.Field("text_Round", text_Round);
    f.Field("text_TotalPower", text_TotalPower);
    f.Field("text_PlayerHP", text_PlayerHP);
    f.Field("text_EnemyPower", text_EnemyPower);
    f.Field("text_EnemyHP", text_EnemyHP);
    f.Field("slider_PlayerHP", slider_PlayerHP);
    f.Field("slider_EnemyHP", slider_EnemyHP);
    f.Field("img_PlayerHP_Hit", img_PlayerHP_Hit);
    f.Field("img_EnemyHP_Hit", img_EnemyHP_Hit);
    f.Field("img_PopupBg", img_PopupBg);
    f.Field("obj_ManagerListContent", obj_ManagerListContent);
    f.Field("obj_Packages", obj_Packages);
    f.Field("list_ManagerList", list_ManagerList);
    f.Field("item_SignatureCutIn", item_SignatureCutIn);
    f.Field("list_PlayerSkills", list_PlayerSkills);
    f.Field("list_EnemySkills", list_EnemySkills);
}

// ---- skill strips

void PopupBattle::InitSkills() {
    // Init hides an icon as well as clearing it, and SetActiveSkills takes a hidden icon as free,
    // so this empties both strips for reuse.
    for (auto* strip : {&list_PlayerSkills, &list_EnemySkills}) {
        for (const eng::Ref<Icon_Skill>& icon : *strip) {
            if (Icon_Skill* i = icon.Get()) {
                i->Init();
            }
        }
    }
}

// Shows or removes one skill on a side's strip. To show it, an icon already showing the skill is
// preferred, then a hidden one, then a clone of the first, so the same skill does not appear twice
// and the strip grows only when it is full.
void PopupBattle::SetActiveSkills(bool isPlayer, int skillIdx, int skillLevel, bool isActive) {
    std::vector<eng::Ref<Icon_Skill>>& strip = isPlayer ? list_PlayerSkills : list_EnemySkills;
    // Dead references go first because the searches below dereference every entry without a test.
    // It also has to precede them because erasing would invalidate the iterators they return.
    std::erase_if(strip, [](const eng::Ref<Icon_Skill>& i) { return i.Get() == nullptr; });
    auto shown = std::find_if(strip.begin(), strip.end(), [skillIdx](const eng::Ref<Icon_Skill>& i) {
        // Both conditions count: a hidden icon is a free slot, whatever index it holds.
        return i->gameObject()->activeSelf() && i->GetSkillIdx() == skillIdx;
    });
    if (!isActive) {
        // Removing a skill that is not on the strip does nothing.
        if (shown != strip.end()) {
            (*shown)->Init();
        }
        return;
    }
    Icon_Skill* icon = shown != strip.end() ? shown->Get() : nullptr;
    if (icon == nullptr) {
        auto free = std::find_if(strip.begin(), strip.end(),
                                 [](const eng::Ref<Icon_Skill>& i) { return !i->gameObject()->activeSelf(); });
        if (free != strip.end()) {
            icon = free->Get();
        } else if (!strip.empty()) {
            // The first icon serves as the model for clones, so a strip with no icons at all
            // cannot grow, and the call ends at the null test below.
            Icon_Skill* model = strip.front().Get();
            eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
            icon = copy->GetComponent<Icon_Skill>();
            strip.emplace_back(icon);
        }
    }
    if (icon == nullptr) {
        return;
    }
    // An icon already on show is filled again too, which updates its level.
    icon->SetInfo(skillIdx, skillLevel, false);
    icon->gameObject()->SetActive(true);
}
