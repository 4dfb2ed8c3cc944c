#include "game/battle/stage/BattleManager.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/rules/BattleRandom.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleResult.h"
#include "game/battle/stage/BattleCharacterUI.h"
#include "game/battle/stage/BattleTile.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameMode.h"

#include <algorithm>

namespace {

using Tile = BattleTile::E_GROUND_TILE_TYPE;

// The battle routines ask these after their waits, which may resume once the root is gone at shutdown: no
// root reads as no battle.
BattleSystem* Battles() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? &root->BattleSystem() : nullptr;
}

PopupBattle* OpenPopup() {
    GameRoot* root = GameRoot::Instance();
    PopupBattle* popup = root != nullptr ? root->UISystem().GetUI<PopupBattle>() : nullptr;
    return popup != nullptr && popup->IsOpen() ? popup : nullptr;
}

// The enemy line-up of a stage row, cut to the shortest of its three lists.
struct EnemyLineUp {
    std::vector<int> idx;
    std::vector<eng::BigInteger> atk;
    std::vector<eng::BigInteger> hp;
};

EnemyLineUp StageEnemies(const BattleSystem& battles) {
    EnemyLineUp lineUp;
    if (battles.IsTrialBattle()) {
        lineUp.idx = battles.GetTrialEnemyIdx();
        for (size_t i = 0; i < lineUp.idx.size(); ++i) {
            lineUp.atk.push_back(battles.GetTrialEnemyAtk(static_cast<int>(i)));
            lineUp.hp.push_back(battles.GetTrialEnemyHp(static_cast<int>(i)));
        }
        return lineUp;
    }
    const Tables* tables = Tables::Instance();
    const Table<Stage_InfoData>* stages = tables != nullptr ? tables->GetTable<Stage_InfoData>() : nullptr;
    const Stage_InfoData* row = stages != nullptr ? stages->GetData(battles.GetBattleStage()) : nullptr;
    if (row == nullptr) {
        eng::Log::Warning("[BattleManager] stage " + std::to_string(battles.GetBattleStage()) +
                          " has no Stage_Info row; no enemies");
        return lineUp;
    }
    const size_t count = std::min({row->_enemy_idx.size(), row->_enemy_atk.size(), row->_enemy_hp.size()});
    lineUp.idx.assign(row->_enemy_idx.begin(), row->_enemy_idx.begin() + static_cast<std::ptrdiff_t>(count));
    lineUp.atk.assign(row->_enemy_atk.begin(), row->_enemy_atk.begin() + static_cast<std::ptrdiff_t>(count));
    lineUp.hp.assign(row->_enemy_hp.begin(), row->_enemy_hp.begin() + static_cast<std::ptrdiff_t>(count));
    return lineUp;
}

} // namespace

BattleManager::BattleManager(const BattleManager& other)
    : eng::Behaviour(other), pf_BattleChar(other.pf_BattleChar), list_Manager_Tiles(other.list_Manager_Tiles),
      list_Enemy_Tiles(other.list_Enemy_Tiles), turnResolveDelay(other.turnResolveDelay) {}

void BattleManager::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("pf_BattleChar", pf_BattleChar);
    f.Field("list_Manager_Tiles", list_Manager_Tiles);
    f.Field("list_Enemy_Tiles", list_Enemy_Tiles);
    f.Field("turnResolveDelay", turnResolveDelay);
}

void BattleManager::Awake() {
    // The area stands at its own spot from the start, away from the facility that carries it.
    if (BattleSystem* battles = Battles()) {
        transform()->SetPosition(battles->Pos_BattleCameraInit);
    }
}

void BattleManager::OnDestroy() {
    CB_BattleRedrawInfo = {};
    CB_BattleTurnChanged = {};
    eng::Behaviour::OnDestroy();
}

void BattleManager::RedrawInfo(bool isInit) const {
    if (CB_BattleRedrawInfo) {
        CB_BattleRedrawInfo(isInit);
    }
}

void BattleManager::TurnChanged() const {
    if (CB_BattleTurnChanged) {
        CB_BattleTurnChanged();
    }
}

// ---- set-up

void BattleManager::Init() {
    if (BattleSystem* battles = Battles()) {
        transform()->SetPosition(battles->Pos_BattleCameraInit);
    }
    appliedStartCasts.clear();
    SetStageEnemy();
    SyncBattleChar();
    for (size_t i = 0; i < list_Manager_Tiles.size(); ++i) {
        if (BattleTile* tile = list_Manager_Tiles[i].Get()) {
            tile->SetActive(true);
        }
    }
    battleCam = nullptr;
    GetBattleCam();
    battleTurn = 1;
}

InGameBattleChar* BattleManager::TakeFighter(std::map<int, eng::Ref<InGameBattleChar>>& cache, int idx) {
    if (InGameBattleChar* cached = cache[idx].Get()) {
        return cached;
    }
    eng::Transform* parent = transform();
    if (InGameMode* mode = Root().InGameSystem().CurInGame.Get()) {
        if (auto* base = dynamic_cast<InGameBase*>(mode); base != nullptr && base->CharacterRoot.Get() != nullptr) {
            parent = base->CharacterRoot.Get();
        }
    }
    eng::GameObject* made = pf_BattleChar.Get() != nullptr ? eng::GameObject::Instantiate(pf_BattleChar.Get(), parent)
                                                           : eng::GameObject::Create("BattleChar", parent);
    InGameBattleChar* fighter = made->GetComponent<InGameBattleChar>();
    if (fighter == nullptr) {
        fighter = made->AddComponent<InGameBattleChar>();
    }
    made->SetActive(true);
    fighter->battleManager = eng::Ref<BattleManager>(this);
    cache[idx] = eng::Ref<InGameBattleChar>(fighter);
    return fighter;
}

void BattleManager::SetTile(const std::vector<eng::Ref<BattleTile>>& tiles, int slot, int type, bool show) const {
    if (slot < 0 || static_cast<size_t>(slot) >= tiles.size()) {
        return;
    }
    if (BattleTile* tile = tiles[static_cast<size_t>(slot)].Get()) {
        tile->SetTile(static_cast<Tile>(type));
        if (show) {
            tile->SetActive(true);
        }
    }
}

void BattleManager::SetStageEnemy() {
    for (const auto& fighter : list_EnemyChar) {
        if (InGameBattleChar* f = fighter.Get()) {
            f->HideBattleCharacter();
        }
    }
    list_EnemyChar.clear();
    for (const auto& tile : list_Enemy_Tiles) {
        if (tile.Get() != nullptr) {
            tile->SetActive(false);
        }
    }
    BattleSystem* battles = Battles();
    if (battles == nullptr) {
        return;
    }
    const EnemyLineUp lineUp = StageEnemies(*battles);
    for (size_t i = 0; i < lineUp.idx.size(); ++i) {
        const int idx = lineUp.idx[i];
        if (idx <= 0) {
            continue;
        }
        InGameBattleChar* fighter = TakeFighter(dict_EnemyChar, idx);
        // One fighter per enemy index: a row listing an index twice places it at its first slot only.
        if (std::any_of(list_EnemyChar.begin(), list_EnemyChar.end(),
                        [fighter](const auto& f) { return f.Get() == fighter; })) {
            eng::Log::Warning("[BattleManager] enemy " + std::to_string(idx) + " is listed twice; slot " +
                              std::to_string(i) + " stays empty");
            continue;
        }
        list_EnemyChar.emplace_back(fighter);
        SetTile(list_Enemy_Tiles, static_cast<int>(i), static_cast<int>(Tile::Enemy), true);
        fighter->InitBattleCharacter(idx, true, static_cast<int>(i), lineUp.atk[i], lineUp.hp[i]);
        CacheBattleSkills(fighter);
        fighter->gameObject()->SetActive(true);
        fighter->transform()->SetPosition(GetPos_Enemy(static_cast<int>(i)));
    }
    for (const auto& fighter : list_EnemyChar) {
        fighter->ReadyBattleCharacter();
    }
}

void BattleManager::PlaceManager(int managerIdx, int slot, const eng::BigInteger& atk, const eng::BigInteger& hp) {
    InGameBattleChar* fighter = TakeFighter(dict_ManagerChar, managerIdx);
    fighter->InitBattleCharacter(managerIdx, false, slot, atk, hp);
    CacheBattleSkills(fighter);
    list_ManagerChar.emplace_back(fighter);
    SetTile(list_Manager_Tiles, slot, static_cast<int>(Tile::Equip), true);
    fighter->gameObject()->SetActive(true);
    fighter->transform()->SetPosition(GetPos_Manager(slot));
}

void BattleManager::SyncBattleChar() {
    for (const auto& fighter : list_ManagerChar) {
        if (InGameBattleChar* f = fighter.Get()) {
            f->HideBattleCharacter();
        }
    }
    list_ManagerChar.clear();
    for (size_t i = 0; i < list_Manager_Tiles.size(); ++i) {
        SetTile(list_Manager_Tiles, static_cast<int>(i), static_cast<int>(Tile::Empty), false);
    }
    BattleSystem* battles = Battles();
    if (battles == nullptr) {
        return;
    }
    const bool trial = battles->IsTrialBattle();
    std::vector<int> deck;
    if (trial) {
        deck = battles->GetTrialManagerDeck();
    } else {
        battles->CheckValidManagerDeck();
        deck = battles->GetManagerDeck();
    }
    const size_t slots = std::min<size_t>(deck.size(), BattleSystem::ManagerDeckSlotCount);
    std::set<int> placed;
    for (size_t i = 0; i < slots; ++i) {
        const int idx = deck[i];
        // One fighter per manager: an index in two slots (a guest tried in a trial, a damaged save) stands at
        // its first slot only, or it would act twice a turn.
        if (idx <= 0 || !placed.insert(idx).second) {
            continue;
        }
        const int slot = static_cast<int>(i);
        if (trial) {
            PlaceManager(idx, slot, battles->GetTrialManagerAtk(slot), battles->GetTrialManagerHp(slot));
        } else {
            PlaceManager(idx, slot, battles->GetManagerBattleAtk(idx, -1, -1),
                         battles->GetManagerBattleHp(idx, -1, -1));
        }
    }
    for (const auto& fighter : list_ManagerChar) {
        fighter->ReadyBattleCharacter();
    }
    RedrawInfo(true);
}

void BattleManager::AddSelectCharacter(int managerIdx, int posOrder) {
    if (managerIdx <= 0 || std::any_of(list_ManagerChar.begin(), list_ManagerChar.end(), [managerIdx](const auto& f) {
            return f.Get() != nullptr && f->CharIdx == managerIdx;
        })) {
        return;
    }
    BattleSystem* battles = Battles();
    if (battles == nullptr) {
        return;
    }
    PlaceManager(managerIdx, posOrder, battles->GetManagerBattleAtk(managerIdx, -1, -1),
                 battles->GetManagerBattleHp(managerIdx, -1, -1));
    list_ManagerChar.back()->ReadyBattleCharacter();
    RedrawInfo(true);
}

void BattleManager::RemoveSelectCharacter(int managerIdx) {
    auto it = std::find_if(list_ManagerChar.begin(), list_ManagerChar.end(),
                           [managerIdx](const auto& f) { return f.Get() != nullptr && f->CharIdx == managerIdx; });
    if (managerIdx <= 0 || it == list_ManagerChar.end()) {
        return;
    }
    InGameBattleChar* fighter = it->Get();
    fighter->HideBattleCharacter();
    SetTile(list_Manager_Tiles, fighter->PosOrder, static_cast<int>(Tile::Empty), false);
    list_ManagerChar.erase(it);
    RedrawInfo(true);
}

void BattleManager::RemoveCharacters() {
    list_ManagerChar.clear();
    list_EnemyChar.clear();
    for (auto* cache : {&dict_ManagerChar, &dict_EnemyChar}) {
        for (auto& [idx, fighter] : *cache) {
            if (InGameBattleChar* f = fighter.Get()) {
                f->gameObject()->SetActive(false);
                eng::Object::Destroy(f->gameObject());
            }
        }
        cache->clear();
    }
}

// ---- totals

namespace {
template <class F>
eng::BigInteger Sum(const BattleManager::Fighters& side, F value) {
    eng::BigInteger total(0);
    for (const auto& fighter : side) {
        if (const InGameBattleChar* f = fighter.Get()) {
            total += value(*f);
        }
    }
    return total;
}
} // namespace

eng::BigInteger BattleManager::GetPlayerTotalPower() const {
    return Sum(list_ManagerChar, [](const InGameBattleChar& f) { return f.Atk(); });
}
eng::BigInteger BattleManager::GetEnemyTotalPower() const {
    return Sum(list_EnemyChar, [](const InGameBattleChar& f) { return f.Atk(); });
}
eng::BigInteger BattleManager::GetPlayerTotalHP(bool isMax) const {
    return Sum(list_ManagerChar, [isMax](const InGameBattleChar& f) { return isMax ? f.MaxHp : f.Hp; });
}
eng::BigInteger BattleManager::GetEnemyTotalHP(bool isMax) const {
    return Sum(list_EnemyChar, [isMax](const InGameBattleChar& f) { return isMax ? f.MaxHp : f.Hp; });
}

// ---- tiles and camera

namespace {
eng::Vector3 TilePos(const std::vector<eng::Ref<BattleTile>>& tiles, int posOrder, const eng::Transform* fallback,
                     float side) {
    if (tiles.empty()) {
        // A template without tiles: a plain row, so fighters never stand on one another.
        const eng::Vector3 at = fallback->Position();
        return {at.x + side * 2.f, at.y - static_cast<float>(posOrder) * 1.2f, at.z};
    }
    const size_t slot = static_cast<size_t>(std::clamp(posOrder, 0, static_cast<int>(tiles.size()) - 1));
    const BattleTile* tile = tiles[slot].Get();
    return tile != nullptr ? tile->transform()->Position() : fallback->Position();
}
} // namespace

eng::Vector3 BattleManager::GetPos_Manager(int posOrder) const {
    return TilePos(list_Manager_Tiles, posOrder, transform(), -1.f);
}

eng::Vector3 BattleManager::GetPos_Enemy(int posOrder) const {
    return TilePos(list_Enemy_Tiles, posOrder, transform(), 1.f);
}

eng::Camera* BattleManager::GetBattleCam() {
    if (battleCam.Get() != nullptr) {
        return battleCam.Get();
    }
    GameRoot& root = Root();
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    if (mode != nullptr) {
        battleCam = eng::Ref<eng::Camera>(mode->MainCamera());
    }
    return battleCam.Get();
}

// ---- running

void BattleManager::StartBattle() {
    if (isBattleStart) {
        return;
    }
    ResetManagerDragState();
    isBattleSkipMode = false;
    isBattleStartSkillApplied = false;
    appliedStartCasts.clear();
    battleManagerAttackIndex = 0;
    battleEnemyAttackIndex = 0;
    battleTurnPhase = E_BATTLE_TURN_PHASE::Intro;
    if (battleRoutine) {
        StopCoroutine(battleRoutine);
        battleRoutine = {};
    }
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        for (const auto& fighter : *side) {
            CacheBattleSkills(fighter.Get());
        }
    }
    isBattleStart = true;
    BattleSystem* battles = Battles();
    if (battles != nullptr && !battles->IsTrialBattle()) {
        VsAnalyticsProp::AllEvent(IngameEventType::None, "m_manager_stage_start", battles->GetBattleManagerDeckLog());
    }
    BattleRandom::Begin();
    battleRoutine = StartCoroutine(BattleRoutine());
}

bool BattleManager::AnyAlive(const Fighters& side) {
    return std::any_of(side.begin(), side.end(), [](const auto& f) { return IsPresentAlive(f.Get()); });
}

bool BattleManager::AnyAttackAnimPlaying() const {
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        for (const auto& fighter : *side) {
            if (IsPresentAlive(fighter.Get()) && fighter->IsAttackAnimPlaying) {
                return true;
            }
        }
    }
    return false;
}

eng::Routine BattleManager::WaitAttackAnims() {
    if (isBattleSkipMode || !AnyAttackAnimPlaying()) {
        co_return;
    }
    // Bounded: an animation that never reports its end must not hold the battle.
    const double until = eng::Time::TimeSinceStart() + kAttackWaitLimit;
    auto done =
        eng::WaitUntil([this, until] { return !AnyAttackAnimPlaying() || eng::Time::TimeSinceStart() >= until; });
    co_await done;
}

eng::Routine BattleManager::BattleRoutine() {
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        for (const auto& fighter : *side) {
            if (BattleCharacterUI* ui = fighter.Get() != nullptr ? fighter->GetBattleCharacterUI() : nullptr) {
                ui->SetAcitveHP(true);
                ui->SetAcitvePower(false);
            }
        }
    }
    for (const auto* tiles : {&list_Manager_Tiles, &list_Enemy_Tiles}) {
        for (const auto& tile : *tiles) {
            if (tile.Get() != nullptr) {
                tile->SetActive(false);
            }
        }
    }
    battleTurnPhase = E_BATTLE_TURN_PHASE::Intro;
    battleTurn = 1;
    TurnChanged();
    if (PopupBattle* popup = OpenPopup()) {
        popup->InitSkills();
    }
    if (GetBattleCam() != nullptr) {
        eng::Vector3 focus = transform()->Position();
        focus.y += 2.f;
        auto focused = std::make_shared<bool>(false);
        ProjectUtility::SetCameraFocus(focus, -1.f, [focused] { *focused = true; });
        const double until = eng::Time::TimeSinceStart() + kAttackWaitLimit;
        auto moved = eng::WaitUntil([focused, until] { return *focused || eng::Time::TimeSinceStart() >= until; });
        co_await moved;
    }
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        for (const auto& fighter : *side) {
            if (InGameBattleChar* f = fighter.Get()) {
                f->ResetBattleNudgeAnchor();
            }
        }
    }
    {
        eng::Routine wave = ExecuteSkillWave(CastType::BATTLE_START, false);
        co_await wave;
    }
    bool playerVictory = false;
    isBattleStartSkillApplied = true;
    while (battleTurn < BattleTurnMax) {
        battleManagerAttackIndex = 0;
        battleEnemyAttackIndex = 0;
        if (!BeginTurnCombat(playerVictory)) {
            break;
        }
        battleTurnPhase = E_BATTLE_TURN_PHASE::TurnSignatureSkill;
        {
            eng::Routine signatures = ExecuteSignatureSkills();
            co_await signatures;
        }
        if (!CheckBattleContinue(playerVictory)) {
            break;
        }
        battleTurnPhase = E_BATTLE_TURN_PHASE::TurnOnAttackSkill;
        {
            eng::Routine wave = ExecuteSkillWave(CastType::ON_ATTACK, true);
            co_await wave;
        }
        if (!ContinueTurnCombatAfterSkill(0, 0, playerVictory)) {
            break;
        }
        battleTurnPhase = E_BATTLE_TURN_PHASE::TurnEndWait;
        ApplyBattleHpNudgeAfterTurn();
        RedrawInfo(false);
        {
            eng::Routine anims = WaitAttackAnims();
            co_await anims;
        }
        if (turnResolveDelay > 0.f) {
            co_await eng::WaitForSeconds(turnResolveDelay);
        }
        SetBuffMinTurn();
        ++battleTurn;
    }
    eng::Routine finish = FinishBattleSequence(playerVictory);
    co_await finish;
}

void BattleManager::RequestBattleSkip() {
    if (!isBattleStart || !battleRoutine || isBattleSkipMode) {
        return;
    }
    isBattleSkipMode = true;
    StopCoroutine(battleRoutine);
    battleRoutine = StartCoroutine(SkipRoutine());
}

eng::Routine BattleManager::SkipRoutine() {
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        for (const auto& fighter : *side) {
            if (InGameBattleChar* f = fighter.Get()) {
                f->ForceStopBattleAnim();
            }
        }
    }
    isBattleSkipMode = true;
    if (PopupBattle* popup = OpenPopup()) {
        popup->HideSignatureCutIn();
    }
    StopSignatureFx();

    bool playerVictory = false;
    bool ended = false;
    auto tick = [this] {
        SetBuffMinTurn();
        ++battleTurn;
    };
    switch (battleTurnPhase) {
    case E_BATTLE_TURN_PHASE::Intro:
        if (!isBattleStartSkillApplied) {
            RunSkillWaveSync(CastType::BATTLE_START, false);
            isBattleStartSkillApplied = true;
        }
        break;
    case E_BATTLE_TURN_PHASE::TurnBegin:
    case E_BATTLE_TURN_PHASE::TurnSignatureSkill:
        RunSignatureSkillSync();
        if (!CheckBattleContinue(playerVictory)) {
            ended = true;
            break;
        }
        RunSkillWaveSync(CastType::ON_ATTACK, true);
        if (!ContinueTurnCombatAfterSkill(0, 0, playerVictory)) {
            ended = true;
            break;
        }
        tick();
        break;
    case E_BATTLE_TURN_PHASE::TurnOnAttackSkill:
    case E_BATTLE_TURN_PHASE::TurnManagerAttack:
        if (!ContinueTurnCombatAfterSkill(battleManagerAttackIndex, 0, playerVictory)) {
            ended = true;
            break;
        }
        tick();
        break;
    case E_BATTLE_TURN_PHASE::TurnEnemyAttack:
        if (!CheckBattleContinue(playerVictory)) {
            ended = true;
            break;
        }
        RunNormalAttackPhase(list_EnemyChar, list_ManagerChar, battleEnemyAttackIndex, false);
        if (!CheckBattleContinue(playerVictory)) {
            ended = true;
            break;
        }
        tick();
        break;
    case E_BATTLE_TURN_PHASE::TurnEndWait:
        tick();
        break;
    }
    while (!ended && battleTurn < BattleTurnMax) {
        battleManagerAttackIndex = 0;
        battleEnemyAttackIndex = 0;
        if (!BeginTurnCombat(playerVictory)) {
            break;
        }
        battleTurnPhase = E_BATTLE_TURN_PHASE::TurnSignatureSkill;
        RunSignatureSkillSync();
        if (!CheckBattleContinue(playerVictory)) {
            break;
        }
        battleTurnPhase = E_BATTLE_TURN_PHASE::TurnOnAttackSkill;
        RunSkillWaveSync(CastType::ON_ATTACK, true);
        if (!ContinueTurnCombatAfterSkill(0, 0, playerVictory)) {
            break;
        }
        tick();
    }
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        for (const auto& fighter : *side) {
            if (InGameBattleChar* f = fighter.Get()) {
                f->ApplySkipBattleVisual();
            }
        }
    }
    RedrawInfo(false);
    eng::Routine finish = FinishBattleSequence(playerVictory);
    co_await finish;
}

eng::Routine BattleManager::FinishBattleSequence(bool playerVictory) {
    RedrawInfo(false);
    {
        eng::Routine anims = WaitAttackAnims();
        co_await anims;
    }
    co_await eng::WaitForSeconds(1.0);
    eng::Time::SetTimeScale(1.f);
    RedrawInfo(false);
    battleRoutine = {};
    isBattleStart = false;
    isBattleSkipMode = false;
    BattleRandom::End();
    if (PopupBattle* popup = OpenPopup()) {
        popup->InitSkills();
    }
    BattleSystem* battles = Battles();
    // After the waits above the root may be gone at shutdown.
    GameRoot* root = GameRoot::Instance();
    if (battles == nullptr || root == nullptr) {
        co_return;
    }
    if (battles->IsTrialBattle()) {
        battles->EndTrialBattle();
        co_return;
    }
    const int curStage = battles->GetBattleStage();
    if (playerVictory) {
        battles->StageClear(curStage);
        root->ContentsOpenSystem().CheckContentsOpen(ConfigEnums::E_CONTENTS_OPEN_TYPE::BATTLE_STAGE, curStage + 1, -1);
    } else {
        std::vector<VsParameter> args = battles->GetBattleManagerDeckLog();
        args.emplace_back("2x_speed", static_cast<int64_t>(battles->GetBattleSpeed() == 2 ? 1 : 0));
        VsAnalyticsProp::AllEvent(IngameEventType::None, "m_manager_stage_fail", args);
        root->ShopPackageSystem().OnBattleDefeat();
    }
    std::vector<eng::Ref<InGameBattleChar>> enemies = list_EnemyChar;
    root->UISystem().OpenUI<PopupBattleResult>([curStage, playerVictory, enemies](PopupBattleResult* popup) {
        std::vector<InGameBattleChar*> list;
        for (const auto& e : enemies) {
            if (e.Get() != nullptr) {
                list.push_back(e.Get());
            }
        }
        popup->SetInfo(curStage, playerVictory, list);
    });
}

void BattleManager::StopBattle() {
    ResetManagerDragState();
    if (battleRoutine) {
        StopCoroutine(battleRoutine);
    }
    battleRoutine = {};
    isBattleStart = false;
    isBattleSkipMode = false;
    BattleRandom::End();
    StopSignatureFx();
    if (PopupBattle* popup = OpenPopup()) {
        popup->HideSignatureCutIn();
    }
}

void BattleManager::BattleOut() {
    StopBattle();
    for (Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        for (const auto& fighter : *side) {
            if (InGameBattleChar* f = fighter.Get()) {
                f->HideBattleCharacter();
            }
        }
        side->clear();
    }
    if (PopupBattle* popup = OpenPopup()) {
        popup->Hide();
    }
}

void BattleManager::StopSignatureFx() {
    StopSignatureEffects();
    FlushSignaturePendingDamage();
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        for (const auto& fighter : *side) {
            if (InGameBattleChar* f = fighter.Get()) {
                f->SetSignatureHidden(false);
                f->HideSignatureAuraOnlyFx();
            }
        }
    }
}

void BattleManager::Record(BattleStepRecord::Kind kind, const InGameBattleChar* actor, const InGameBattleChar* target,
                           int skillIdx, const eng::BigInteger& damage, bool isEvasion, bool isCritical) const {
    if (!cb_StepResolved) {
        return;
    }
    BattleStepRecord record;
    record.kind = kind;
    record.turn = battleTurn;
    record.actorIsEnemy = actor != nullptr && actor->IsEnemy;
    record.actorIdx = actor != nullptr ? actor->CharIdx : 0;
    record.targetIsEnemy = target != nullptr && target->IsEnemy;
    record.targetIdx = target != nullptr ? target->CharIdx : 0;
    record.skillIdx = skillIdx;
    record.damage = damage;
    record.isEvasion = isEvasion;
    record.isCritical = isCritical;
    record.targetDied = target != nullptr && target->IsDie();
    cb_StepResolved(record);
}
