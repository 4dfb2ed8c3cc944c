/*
 * Runs a small stage for trying out signature skill effects, with one caster, allies and enemies
 * standing on slots. Start builds the characters, and from then on Update compares the editable
 * fields with what is on stage and rebuilds what differs before it reads input. Keys mostly change
 * those fields, so their effect on the characters shows on the next Update, while the mouse moves
 * characters between slots directly. Play clears the previous preview and starts PlayRoutine,
 * which shows the optional cut-in, picks the targets and runs the effect with callbacks into this
 * object.
 */
#include "game/devtools/BattleSkillTester.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AssetService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/screens/Item_SignatureCutIn.h"
#include "game/battle/stage/CharacterParts.h"
#include "game/battle/stage/SignatureSkillFx.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/Config.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Keys without names of their own in the engine: the window passes their ASCII codes through.
constexpr eng::KeyCode kLeftBracket = static_cast<eng::KeyCode>('[');
constexpr eng::KeyCode kRightBracket = static_cast<eng::KeyCode>(']');
constexpr eng::KeyCode kEquals = static_cast<eng::KeyCode>('=');

// Compares x and y only. Depth is left out, so a character's z has no influence on picking or on
// the choice of the nearest slot.
float Distance(eng::Vector3 a, eng::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The shipped signature effects, by their number.
std::vector<int> ShippedSignatures() {
    std::vector<int> numbers;
    const eng::AssetCatalogue& catalogue = eng::Engine::Get().Service<eng::AssetService>().Catalogue();
    const std::string_view prefix = BattleSkillTester::kEffectPrefix;
    for (const eng::CatalogueEntry* entry : catalogue.Entries(eng::AssetKind::Template)) {
        if (entry->key.rfind(prefix, 0) != 0) {
            continue;
        }
        const std::string_view rest = std::string_view(entry->key).substr(prefix.size());
        int n = 0;
        // Only a key whose whole remainder is a number counts: a remainder of 12 is taken, while
        // 12_b stops at the underscore and is skipped.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        if (error == std::errc() && end == rest.data() + rest.size()) {
            numbers.push_back(n);
        }
    }
    // StepEffect walks this list by position, so sorting is what makes the bracket keys go through
    // the numbers in ascending order.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

eng::Transform* BattleSkillTester::BattleRoot() const {
    return tr_BattleRoot.Get();
}

eng::Camera* BattleSkillTester::BattleCam() const {
    return battleCam.Get();
}

Item_SignatureCutIn* BattleSkillTester::CutIn() const {
    return item_CutIn.Get();
}

void BattleSkillTester::SetCutIn(Item_SignatureCutIn* cutIn) {
    item_CutIn = cutIn;
}

void BattleSkillTester::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("tr_BattleRoot", tr_BattleRoot);
    f.Field("battleCam", battleCam);
    f.Field("list_ManagerSlot", list_ManagerSlot);
    f.Field("list_EnemySlot", list_EnemySlot);
    f.Field("skillIdx", skillIdx);
    f.Field("targetType", targetType);
    f.Field("pf_Fx", pf_Fx);
    f.Field("pf_CasterModel", pf_CasterModel);
    f.Field("casterAttackAniName", casterAttackAniName);
    f.Field("casterIdx", casterIdx);
    f.Field("casterName", casterName);
    f.Field("skillName", skillName);
    f.Field("skillSound", skillSound);
    f.Field("signatureSound", signatureSound);
    f.Field("isShowCutIn", isShowCutIn);
    f.Field("item_CutIn", item_CutIn);
    f.Field("pf_EnemyModel", pf_EnemyModel);
    f.Field("enemyCount", enemyCount);
    f.Field("pf_AllyModel", pf_AllyModel);
    f.Field("allyCount", allyCount);
}

void BattleSkillTester::Start() {
    // These creation routines are started but not waited for, which is why PlayRoutine asks
    // IsCreate again before it uses the sound player or the config.
    if (!SoundPlayer::IsCreate()) {
        StartCoroutine(SoundPlayer::Create());
    }
    if (!Config::IsCreate()) {
        StartCoroutine(Config::Create());
    }
    if (AtlasManager* atlases = AtlasManager::Instance()) {
        atlases->Init();
        atlases->LoadAtlas(Atlas::Atlas_UI_Manager);
    }

    tr_CharRoot = eng::GameObject::Create("Characters")->transform();
    // The caster comes before the allies: CreateChar names the first character on that side
    // Caster, and IsOccupied keeps the allies off the caster's slot only once it exists.
    BuildCaster();
    // Remembering the model that was built keeps the first Update from seeing a difference and
    // building the same characters again.
    curEnemyModel = pf_EnemyModel;
    RedrawChars(list_Enemy, curEnemyModel, true);
    curAllyModel = pf_AllyModel;
    RedrawChars(list_Ally, curAllyModel, false);
    // Update does nothing before this is set, so it can't compare or rebuild characters that
    // haven't been made yet.
    started = true;
}

// ---- characters

int BattleSkillTester::SlotCount(bool isEnemy) const {
    return static_cast<int>((isEnemy ? list_EnemySlot : list_ManagerSlot).size());
}

eng::Vector3 BattleSkillTester::SlotPosition(bool isEnemy, int slot) const {
    const auto& slots = isEnemy ? list_EnemySlot : list_ManagerSlot;
    if (slots.empty()) {
        return {};
    }
    // A slot beyond the list uses the nearest end: slot 7 of 5 gives the position of slot 4. An
    // empty list or a missing transform gives the origin.
    const eng::Transform* t = slots[static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(slots.size()) - 1))].Get();
    return t != nullptr ? t->Position() : eng::Vector3{};
}

BattleSkillTester::TestChar BattleSkillTester::CreateChar(const std::string& model, bool isEnemy, int slot,
                                                          const char* idle) {
    TestChar c;
    c.slot = slot;
    c.isEnemy = isEnemy;
    const char* name = isEnemy ? "Enemy" : (caster.tr.Get() == nullptr ? "Caster" : "Ally");
    eng::GameObject* object = eng::GameObject::Create(name, tr_CharRoot.Get());
    object->transform()->SetPosition(SlotPosition(isEnemy, slot));
    c.tr = object->transform();
    // The model hangs under this scaled holder, not directly under the placed object.
    // SetCasterVisible relies on the holder being the first child, so nothing may be attached to
    // the object before it.
    eng::GameObject* holder = eng::GameObject::Create("Root", object->transform());
    holder->transform()->SetLocalScale({kModelScale, kModelScale, kModelScale});
    // With no model name, or when nothing can be instantiated, the character still exists as a
    // bare object on its slot. It can be dragged and targeted, but its model, animator and parts
    // stay null.
    if (!model.empty()) {
        if (eng::GameObject* made =
                eng::Engine::Get().Service<eng::AssetService>().Instantiate(model, holder->transform())) {
            c.model = made;
            c.anim = made->GetComponentInChildren<eng::Animator>(true);
            c.parts = made->GetComponentInChildren<CharacterParts>(true);
            if (eng::Animator* anim = c.anim.Get()) {
                anim->Play(idle, -1, 0.f);
            }
        }
    }
    return c;
}

void BattleSkillTester::DestroyChar(TestChar& c) {
    if (eng::Transform* t = c.tr.Get()) {
        // Ends a drag of this character before its object goes, so a rebuild in the middle of a
        // drag doesn't leave the mouse holding a destroyed transform.
        if (dragged.Get() == t) {
            dragged = nullptr;
        }
        eng::Object::DestroyImmediate(t->gameObject());
    }
    c = TestChar{};
}

void BattleSkillTester::BuildCaster() {
    // A rebuilt caster stays on the slot it was dragged to; 2 is only the place of the first one.
    const int slot = caster.tr.Get() != nullptr ? caster.slot : 2;
    // Destroying first also clears caster.tr, which CreateChar reads to choose the name Caster
    // over Ally.
    DestroyChar(caster);
    caster = CreateChar(pf_CasterModel, false, slot, "Idle_Right");
    curCasterModel = pf_CasterModel;
}

void BattleSkillTester::RedrawChars(std::vector<TestChar>& list, const std::string& model, bool isEnemy) {
    // The slots are noted before the characters are destroyed, so a change of model keeps an
    // arrangement made by dragging. On the first call the list is empty and RedrawCharCount
    // creates everyone.
    std::vector<int> slots;
    for (TestChar& c : list) {
        slots.push_back(c.slot);
        DestroyChar(c);
    }
    list.clear();
    for (const int slot : slots) {
        list.push_back(CreateChar(model, isEnemy, slot, isEnemy ? "Idle_Left" : "Idle_Right"));
    }
    RedrawCharCount(list, isEnemy ? enemyCount : allyCount, isEnemy);
}

bool BattleSkillTester::IsOccupied(const std::vector<TestChar>& list, bool isEnemy, int slot) const {
    // The caster shares the manager slots with the allies but isn't in their list, so it needs a
    // test of its own. Enemies have their own row, where the same slot number is a different
    // place.
    if (!isEnemy && caster.tr.Get() != nullptr && caster.slot == slot) {
        return true;
    }
    return std::any_of(list.begin(), list.end(), [slot](const TestChar& c) { return c.slot == slot; });
}

void BattleSkillTester::RedrawCharCount(std::vector<TestChar>& list, int count, bool isEnemy) {
    // A negative count is none at all.
    const size_t wanted = static_cast<size_t>(std::max(0, count));
    // Surplus characters go from the end of the list, so those added last leave first and the
    // others keep their slots.
    while (list.size() > wanted) {
        DestroyChar(list.back());
        list.pop_back();
    }
    const std::string& model = isEnemy ? curEnemyModel : curAllyModel;
    // Each slot is tried once, so a count above the free slots stops at what fits.
    for (const int slot : SlotFillOrder) {
        if (list.size() >= wanted) {
            break;
        }
        // Skips slots that the scene doesn't have and slots in use. With the caster on slot 2, for
        // example, no ally is placed there.
        if (slot >= SlotCount(isEnemy) || IsOccupied(list, isEnemy, slot)) {
            continue;
        }
        list.push_back(CreateChar(model, isEnemy, slot, isEnemy ? "Idle_Left" : "Idle_Right"));
    }
}

// ---- every frame

void BattleSkillTester::Update() {
    if (!started) {
        return;
    }
    // The fields are polled, so a change made by a key and one made from outside take the same
    // path. The caster goes first, which frees or keeps its slot before allies are placed.
    if (pf_CasterModel != curCasterModel) {
        BuildCaster();
    }
    if (pf_EnemyModel != curEnemyModel) {
        curEnemyModel = pf_EnemyModel;
        RedrawChars(list_Enemy, curEnemyModel, true);
    }
    if (pf_AllyModel != curAllyModel) {
        curAllyModel = pf_AllyModel;
        RedrawChars(list_Ally, curAllyModel, false);
    }
    // Uses the same floor of 0 as RedrawCharCount; without it a negative count would never match.
    // A count above the free slots keeps differing, and the repeated call then finds no room and
    // changes nothing.
    if (static_cast<int>(list_Enemy.size()) != std::max(0, enemyCount)) {
        RedrawCharCount(list_Enemy, enemyCount, true);
    }
    if (static_cast<int>(list_Ally.size()) != std::max(0, allyCount)) {
        RedrawCharCount(list_Ally, allyCount, false);
    }
    HandleKeys();
    HandleMouse();
}

void BattleSkillTester::HandleKeys() {
    using eng::Input;
    const bool shift = Input::GetKey(eng::KeyCode::LeftShift) || Input::GetKey(eng::KeyCode::RightShift);
    if (Input::GetKeyDown(kRightBracket)) {
        StepEffect(1);
    }
    if (Input::GetKeyDown(kLeftBracket)) {
        StepEffect(-1);
    }
    // Pressing both keys in one frame cancels out to 0 and leaves the counts alone.
    const int change = (Input::GetKeyDown(kEquals) ? 1 : 0) - (Input::GetKeyDown(eng::KeyCode::Minus) ? 1 : 0);
    if (change != 0) {
        int& count = shift ? allyCount : enemyCount;
        // The limit is the length of the fill order, as RedrawCharCount can't place more
        // characters than it has slots to try. It may still place fewer when slots are missing or
        // taken.
        count = std::clamp(count + change, 0, static_cast<int>(SlotFillOrder.size()));
    }
    if (Input::GetKeyDown(eng::KeyCode::T)) {
        NextTargetType();
    }
    if (Input::GetKeyDown(eng::KeyCode::C)) {
        isShowCutIn = !isShowCutIn;
    }
    if (Input::GetKeyDown(eng::KeyCode::Space)) {
        Play();
    }
}

void BattleSkillTester::HandleMouse() {
    const eng::Camera* cam = battleCam.Get();
    if (cam == nullptr) {
        return;
    }
    const eng::Vector3 screen = eng::Input::mousePosition();
    eng::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    // Exactly one branch runs per frame. The press is tested before the held state, so the frame
    // that picks a character doesn't drag it as well.
    if (eng::Input::GetMouseButtonDown(0)) {
        PickAt(world);
    } else if (eng::Input::GetMouseButton(0)) {
        DragTo(world);
    } else if (eng::Input::GetMouseButtonUp(0)) {
        DropAt(world);
    }
}

void BattleSkillTester::NextTargetType() {
    // Steps through the values and wraps from DEAD_ALLY to 0, which relies on DEAD_ALLY being the
    // highest value and on the values running from 0 without gaps.
    targetType = static_cast<E_SKILL_TARGET_TYPE>((static_cast<int>(targetType) + 1) %
                                                  (static_cast<int>(E_SKILL_TARGET_TYPE::DEAD_ALLY) + 1));
}

void BattleSkillTester::StepEffect(int direction) {
    const std::vector<int> shipped = ShippedSignatures();
    if (shipped.empty()) {
        return;
    }
    auto at = std::find(shipped.begin(), shipped.end(), skillIdx);
    // An effect number that isn't shipped starts just outside the list. With 3, 7 and 12 shipped
    // and 5 current, forward goes from -1 to index 0 (effect 3), and backward from 0 to index 2
    // (effect 12).
    int index = at != shipped.end() ? static_cast<int>(at - shipped.begin()) : (direction > 0 ? -1 : 0);
    // Adding the size before the remainder keeps the index from going negative: with three
    // effects, a step back from index 0 gives (0 - 1 + 3) % 3 = 2.
    index = (index + direction + static_cast<int>(shipped.size())) % static_cast<int>(shipped.size());
    skillIdx = shipped[static_cast<size_t>(index)];
    pf_Fx = kEffectPrefix + std::to_string(skillIdx);
    skillName = "Signature " + std::to_string(skillIdx);
    // The owner's model and names, when the tables are at hand.
    const Tables* tables = Tables::Instance();
    const Table<Manager_InfoData>* managers = tables != nullptr ? tables->GetTable<Manager_InfoData>() : nullptr;
    if (managers == nullptr) {
        return;
    }
    for (const Manager_InfoData& row : managers->mDataList) {
        // The first row that lists the skill wins. If none does, the caster's index, name and
        // model keep their earlier values although the effect has changed.
        if (std::find(row._skill.begin(), row._skill.end(), skillIdx) != row._skill.end()) {
            casterIdx = row._idx;
            casterName = row._name;
            // Only the name is set here; the next Update sees that it differs from the built model
            // and rebuilds the caster.
            pf_CasterModel = "Manager_" + std::to_string(row._idx);
            break;
        }
    }
}

// ---- dragging

BattleSkillTester::TestChar* BattleSkillTester::FindChar(eng::Transform* tr) {
    // The result points into a list or at the caster member, so it holds only until the characters
    // are next added or removed. That is why a drag remembers the transform and looks the
    // character up again.
    for (TestChar& c : list_Enemy) {
        if (c.tr.Get() == tr) {
            return &c;
        }
    }
    for (TestChar& c : list_Ally) {
        if (c.tr.Get() == tr) {
            return &c;
        }
    }
    return caster.tr.Get() == tr ? &caster : nullptr;
}

bool BattleSkillTester::PickAt(eng::Vector3 world) {
    eng::Transform* best = nullptr;
    // Starting from the pick radius makes it the limit: a character at that distance or farther is
    // never chosen, and a click on empty ground picks nothing.
    float bestDistance = kPickRadius;
    const auto consider = [&](const TestChar& c) {
        eng::Transform* t = c.tr.Get();
        if (t == nullptr) {
            return;
        }
        const eng::Vector3 p = t->Position();
        // Measures to a point half a unit above the character's position, so clicks a little above
        // that position count as closest.
        const float d = Distance({p.x, p.y + 0.5f, p.z}, world);
        // The strict comparison gives a tie to whoever was considered first: enemies, then allies,
        // then the caster.
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    };
    for (const TestChar& c : list_Enemy) {
        consider(c);
    }
    for (const TestChar& c : list_Ally) {
        consider(c);
    }
    consider(caster);
    dragged = best;
    if (best == nullptr) {
        return false;
    }
    const eng::Vector3 p = best->Position();
    // Keeps the grip point, so the character doesn't jump to the cursor. Grabbed at (2.5, 1.5)
    // while standing at (2, 1), the offset is (-0.5, -0.5), and a cursor at (5, 3) puts it at
    // (4.5, 2.5).
    dragOffset = {p.x - world.x, p.y - world.y, 0.f};
    dragFromSlot = FindChar(best)->slot;
    return true;
}

void BattleSkillTester::DragTo(eng::Vector3 world) {
    if (eng::Transform* t = dragged.Get()) {
        t->SetPosition({world.x + dragOffset.x, world.y + dragOffset.y, t->Position().z});
    }
}

void BattleSkillTester::DropAt(eng::Vector3 world) {
    eng::Transform* t = dragged.Get();
    // Released before the checks below, so the drag is over even when the character can't be found
    // any more.
    dragged = nullptr;
    TestChar* moved = t != nullptr ? FindChar(t) : nullptr;
    if (moved == nullptr) {
        return;
    }
    // The nearest slot is judged from where the character ends up, not from the cursor, so the
    // final mouse position is applied first.
    t->SetPosition({world.x + dragOffset.x, world.y + dragOffset.y, t->Position().z});
    const auto& slots = moved->isEnemy ? list_EnemySlot : list_ManagerSlot;
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (const eng::Transform* s = slots[i].Get()) {
            const float d = Distance(s->Position(), t->Position());
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = static_cast<int>(i);
            }
        }
    }
    // Without a usable slot transform on this side, the character goes back to the slot it came
    // from.
    if (nearest < 0) {
        nearest = moved->slot;
    }
    const int oldSlot = moved->slot;
    // Whoever of the same side stood there takes the dropped character's old slot.
    std::vector<TestChar*> side;
    if (moved->isEnemy) {
        for (TestChar& c : list_Enemy) {
            side.push_back(&c);
        }
    } else {
        // The caster belongs to the ally side for swapping, so an ally dropped on it changes
        // places with it, and the other way round.
        for (TestChar& c : list_Ally) {
            side.push_back(&c);
        }
        if (caster.tr.Get() != nullptr) {
            side.push_back(&caster);
        }
    }
    for (TestChar* other : side) {
        // A character dragged from slot 1 to slot 3 sends the one on 3 to slot 1, so no two end up
        // on the same slot. Dropped back on its own slot, it finds no other there and nobody
        // moves.
        if (other != moved && other->slot == nearest) {
            other->slot = oldSlot;
            if (eng::Transform* ot = other->tr.Get()) {
                ot->SetPosition(SlotPosition(other->isEnemy, oldSlot));
            }
        }
    }
    moved->slot = nearest;
    t->SetPosition(SlotPosition(moved->isEnemy, nearest));
}

// ---- the preview

std::vector<eng::Vector3> BattleSkillTester::ResolveTargets() const {
    std::vector<const TestChar*> chosen;
    switch (targetType) {
    case E_SKILL_TARGET_TYPE::NEAREST_ENEMY: {
        const TestChar* best = nullptr;
        for (const TestChar& e : list_Enemy) {
            const int d = std::abs(e.slot - caster.slot);
            // Distance is counted in slot numbers, not in world units, and the lower slot wins a
            // tie: for a caster on slot 2, an enemy on 1 is taken before one on 3, whatever their
            // order in the list.
            if (best == nullptr || d < std::abs(best->slot - caster.slot) ||
                (d == std::abs(best->slot - caster.slot) && e.slot < best->slot)) {
                best = &e;
            }
        }
        if (best != nullptr) {
            chosen.push_back(best);
        }
        break;
    }
    case E_SKILL_TARGET_TYPE::ALL_ENEMY:
        for (const TestChar& e : list_Enemy) {
            chosen.push_back(&e);
        }
        break;
    case E_SKILL_TARGET_TYPE::SELF:
        chosen.push_back(&caster);
        break;
    case E_SKILL_TARGET_TYPE::SIDE_ALLY:
        for (const TestChar& a : list_Ally) {
            // Direct neighbours only: for a caster on slot 2 these are the allies on 1 and 3, and
            // the result is empty when both places are free.
            if (std::abs(a.slot - caster.slot) == 1) {
                chosen.push_back(&a);
            }
        }
        break;
    case E_SKILL_TARGET_TYPE::ALL_ALLY:
        chosen.push_back(&caster);
        for (const TestChar& a : list_Ally) {
            chosen.push_back(&a);
        }
        break;
    case E_SKILL_TARGET_TYPE::DEAD_ALLY:
        // Takes the first ally in the list, and gives no target when there are no allies.
        if (!list_Ally.empty()) {
            chosen.push_back(&list_Ally.front());
        }
        break;
    default:
        break;
    }
    std::vector<eng::Vector3> positions;
    for (const TestChar* c : chosen) {
        // Characters without a live transform are left out, so the result can be shorter than the
        // choice. It holds copied positions and doesn't follow characters that move afterwards.
        if (const eng::Transform* t = c->tr.Get()) {
            positions.push_back(t->Position());
        }
    }
    return positions;
}

void BattleSkillTester::SetCasterVisible(bool visible) {
    const eng::Transform* t = caster.tr.Get();
    // Switches only the holder with the model, not the caster's own object. The aura is attached
    // to that object, so it stays visible while the model is hidden.
    if (t != nullptr && t->ChildCount() > 0) {
        t->GetChild(0)->gameObject()->SetActive(visible);
    }
}

void BattleSkillTester::Play() {
    eng::Engine& engine = eng::Engine::Get();
    const bool hasTemplate = !pf_Fx.empty() && engine.Service<eng::AssetService>().Catalogue().Find(
                                                   eng::AssetKind::Template, pf_Fx) != nullptr;
    // Checked before anything is cleaned up, so a wrong effect name leaves a preview that is still
    // running untouched.
    if (!hasTemplate) {
        eng::Log::Warning(eng::Format("[BattleSkillTester] {0} 스킬 연출 프리팹이 없습니다 (Effect/Signature_{1})",
                                      skillIdx, skillIdx));
        return;
    }
    if (caster.tr.Get() == nullptr) {
        return;
    }
    // The old routine is stopped before its effect and aura are destroyed, so it doesn't go on
    // working with them.
    if (playing) {
        StopCoroutine(playRoutine);
        playing = false;
    }
    if (eng::GameObject* old = curFx.Get()) {
        eng::Object::DestroyImmediate(old);
    }
    if (eng::GameObject* old = curAura.Get()) {
        eng::Object::DestroyImmediate(old);
    }
    curFx = nullptr;
    curAura = nullptr;
    // A routine stopped halfway never reaches its own closing steps, so a caster hidden by the old
    // effect has to be shown again here.
    SetCasterVisible(true);
    if (Item_SignatureCutIn* cut = item_CutIn.Get()) {
        cut->Hide();
    }
    eng::GameObject* made = engine.Service<eng::AssetService>().Instantiate(pf_Fx, tr_BattleRoot.Get());
    SignatureSkillFx* fx = made != nullptr ? made->GetComponent<SignatureSkillFx>() : nullptr;
    if (fx == nullptr) {
        eng::Log::Warning("[BattleSkillTester] '" + pf_Fx + "' has no SignatureSkillFx; nothing plays");
        // curFx doesn't hold the new object yet, so the next Play wouldn't find it to clean up; it
        // has to be removed here.
        if (made != nullptr) {
            eng::Object::DestroyImmediate(made);
        }
        return;
    }
    made->transform()->SetLocalPosition({0.f, 2.f, 0.f});
    curFx = made;
    // Set before the routine starts, because PlayRoutine clears the flag when it ends. Set
    // afterwards, it would stay true if the routine finished straight away.
    playing = true;
    playRoutine = StartCoroutine(PlayRoutine(eng::Ref<SignatureSkillFx>(fx)));
}

void BattleSkillTester::Shake(float duration, float strength) {
    eng::Camera* cam = battleCam.Get();
    if (cam == nullptr) {
        return;
    }
    eng::Transform* t = cam->transform();
    eng::DOKill(t);
    // Overlapping shakes all return to where the camera stood before the first, so it never drifts.
    if (!isShaking) {
        // The rest position is taken only when no shake is running; during one, the camera's
        // position is already displaced.
        camRestPos = t->Position();
        isShaking = true;
    }
    // The new shake starts from the camera's current position, so the camera is first put back
    // from wherever the killed one left it.
    t->SetPosition(camRestPos);
    eng::DOShakePosition(t, duration, strength, 5, 90.f, false, true).OnComplete(eng::BindToLife(*this, [this] {
        if (eng::Camera* c = battleCam.Get()) {
            c->transform()->SetPosition(camRestPos);
        }
        isShaking = false;
    }));
}

eng::Routine BattleSkillTester::PlayRoutine(eng::Ref<SignatureSkillFx> fx) {
    if (fx.Get() == nullptr) {
        playing = false;
        co_return;
    }
    // Keeps the freshly made effect out of sight while the cut-in plays.
    fx->gameObject()->SetActive(false);
    Item_SignatureCutIn* cut = item_CutIn.Get();
    if (isShowCutIn && cut != nullptr) {
        // Without an atlas manager the portrait is null, and the cut-in is still shown.
        eng::Sprite* portrait = AtlasManager::HasInstance()
                                    ? AtlasManager::Instance()->GetSprite(
                                          Atlas::Atlas_UI_Manager, eng::Format("Manager_Character_{0}", casterIdx))
                                    : nullptr;
        if (!signatureSound.empty() && SoundPlayer::IsCreate()) {
            SoundPlayer::Instance()->PlaySound(signatureSound);
        }
        const eng::SequenceHandle seq =
            cut->Show(casterName, skillName, portrait, Config::IsCreate() ? casterIdx : 0, false);
        // Holds the effect back until the cut-in's sequence is no longer active.
        co_await eng::WaitWhile([seq] { return seq.IsActive(); });
    }
    // Checked again because the effect may have been destroyed during the wait. The flag must be
    // cleared here too, or the next Play would try to stop a routine that has ended.
    if (fx.Get() == nullptr) {
        playing = false;
        co_return;
    }
    // Picked after the cut-in, so characters moved while it was showing are aimed at where they
    // stand now. From here on the positions are fixed for this run.
    const std::vector<eng::Vector3> targets = ResolveTargets();
    if (eng::GameObject* aura = fx->CasterAura(); aura != nullptr && caster.tr.Get() != nullptr) {
        eng::GameObject* made = eng::GameObject::Instantiate(aura, caster.tr.Get());
        made->SetActive(true);
        const eng::Vector3 offset = fx->CasterAuraOffset();
        // Only x and y come from the effect's offset; z is taken from the aura it was copied from,
        // which keeps its depth relative to the caster.
        made->transform()->SetLocalPosition({offset.x, offset.y, aura->transform()->LocalPosition().z});
        curAura = made;
    }
    // The references and values are copied for the attack callback, so it doesn't read the caster
    // member, which a rebuild replaces while the effect is running.
    const eng::Ref<eng::Animator> anim = caster.anim;
    const eng::Ref<CharacterParts> parts = caster.parts;
    const eng::Vector3 casterPos = caster.tr.Get() != nullptr ? caster.tr->Position() : eng::Vector3{};
    const std::string attackName = casterAttackAniName;
    auto attack = [anim, parts, casterPos, targets, attackName] {
        if (eng::Animator* a = anim.Get()) {
            a->Play(attackName, -1, 0.f);
        }
        CharacterParts* p = parts.Get();
        if (!targets.empty() && p != nullptr && p->tr_Hand_L_Item.Get() != nullptr) {
            // The vertical difference is negated, so a target higher up gives a negative angle.
            // One 4 to the right and 1 up gives about -14 degrees; one 1 to the right and 2 up
            // gives about -63, which is held at -35.
            const float angle =
                std::atan2(-(targets.front().y - casterPos.y), targets.front().x - casterPos.x) * eng::Mathf::Rad2Deg;
            p->tr_Hand_L_Item->SetLocalEulerAngles({0.f, 0.f, std::clamp(angle, -35.f, 35.f)});
        }
    };
    auto hit = [] { eng::Log::Info("[BattleSkillTester] 효과 적용 시점"); };
    // These two callbacks use this object, unlike attack and hit, so they are bound to its life
    // before being handed to the effect.
    auto visible = eng::BindToLife(*this, [this](bool shown) { SetCasterVisible(shown); });
    auto shake = eng::BindToLife(*this, [this](float duration, float strength) { Shake(duration, strength); });
    // Muzzle and model are null for a caster without parts or without a model, and are passed on
    // to the effect as such.
    eng::Transform* muzzle = parts.Get() != nullptr ? parts->tr_GunFx_L.Get() : nullptr;
    eng::Transform* model = caster.model.Get() != nullptr ? caster.model->transform() : nullptr;
    eng::Routine play = fx->Play(casterPos, muzzle, targets, skillSound, attack, hit, {}, visible, model, shake);
    co_await play;
    // Shows the caster again, whatever the last visibility call from the effect was.
    SetCasterVisible(true);
    // The parts are looked up again after the wait, since the caster may have been rebuilt
    // meanwhile. Both hands return to zero rotation, so the aim set by the attack doesn't carry
    // over into the idle pose.
    if (CharacterParts* p = parts.Get()) {
        if (eng::Transform* l = p->tr_Hand_L_Item.Get()) {
            l->SetLocalEulerAngles({});
        }
        if (eng::Transform* r = p->tr_Hand_R_Item.Get()) {
            r->SetLocalEulerAngles({});
        }
    }
    // From here on Play starts a new run without stopping this finished one. The effect and aura
    // objects stay until that next Play removes them.
    playing = false;
}
