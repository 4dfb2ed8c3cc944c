/*
 * Keeps the model under the character root in step with the manager index last asked for.
 * LoadCharacter records the index, releases the old model and starts a load unless one is in
 * flight. An arriving model is adopted if its index is still wanted; otherwise it is released and
 * the wanted one loaded. _managerIdx is what is wanted and modelIdx_ what is shown, so they differ
 * during a load and after a failed one.
 */
#include "game/world/stage/InGameManager.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AssetService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// The asset service gets the first chance to take the instance back; if it is gone or does not
// accept the object, the object is destroyed directly.
void Release(eng::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr || !assets->ReleaseInstance(object)) {
        eng::Object::Destroy(object);
    }
}

void SetActive(eng::GameObject* object, bool value) {
    if (object != nullptr && object->activeSelf() != value) {
        object->SetActive(value);
    }
}

} // namespace

void InGameManager::Serialize(eng::Fields& f) {
    InGameCharacter::Serialize(f);
    f.Field("obj_EquipEff", obj_EquipEff);
    f.Field("obj_EquipEff_UP", obj_EquipEff_UP);
    f.Field("obj_EquipEff_DOWN", obj_EquipEff_DOWN);
}

void InGameManager::LoadCharacter(int managerIdx) {
    if (managerIdx == _managerIdx) {
        return;
    }
    _managerIdx = managerIdx;
    ReleaseModel();
    // The load in flight checks what is wanted when it arrives.
    if (isCharacterLoaded) {
        return;
    }
    StartModelLoad();
}

void InGameManager::StartModelLoad() {
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    // An index of 0 or less loads nothing, so asking for one just removes the current model.
    if (assets == nullptr || _managerIdx <= 0) {
        return;
    }
    // Set before the request, so a callback that ran at once would not have its reset overwritten.
    isCharacterLoaded = true;
    const int requested = _managerIdx;
    eng::Ref<InGameManager> self(this);
    assets->InstantiateAsync(
        eng::Format("Manager_{0}", requested), charRoot.Get(), false, [self, requested](eng::GameObject* model) {
            InGameManager* manager = self.Get();
            // With the figure gone nobody else owns the model, so it is released here.
            if (manager == nullptr) {
                Release(model);
                return;
            }
            // Cleared before the index check because StartModelLoad sets it again. If 3 is loading
            // and 5 is asked for, model 3 is dropped on arrival and 5 starts.
            manager->isCharacterLoaded = false;
            if (requested != manager->_managerIdx) {
                // Another manager was asked for meanwhile: this model is not wanted, that one is loaded now.
                Release(model);
                manager->StartModelLoad();
                return;
            }
            if (model == nullptr) {
                eng::Log::Warning("[InGameManager] no model for manager " + std::to_string(requested));
                return;
            }
            manager->obj_Character = model;
            manager->modelIdx_ = requested;
            if (auto* animator = model->GetComponentInChildren<eng::Animator>(true)) {
                manager->charAnim = animator;
            }
            manager->SetAni(E_CHARACTER_STATE::Idle, E_CHARACTER_DIR::Front);
        });
}

void InGameManager::ReleaseModel() {
    if (eng::GameObject* model = obj_Character.Get()) {
        Release(model);
    }
    obj_Character = nullptr;
    modelIdx_ = -1;
}

void InGameManager::ShowEquipEff(bool isActive, bool isUp) {
    // Switching off touches only the parent effect; the up and down objects are both set again at
    // the next activation.
    if (!isActive) {
        SetActive(obj_EquipEff.Get(), false);
        return;
    }
    SetActive(obj_EquipEff.Get(), true);
    SetActive(obj_EquipEff_UP.Get(), isUp);
    SetActive(obj_EquipEff_DOWN.Get(), !isUp);
}

void InGameManager::Destroy() {
    InGameCharacter::Destroy();
    ReleaseModel();
}
