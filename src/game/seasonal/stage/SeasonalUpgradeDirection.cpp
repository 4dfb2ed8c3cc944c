#include "game/seasonal/stage/SeasonalUpgradeDirection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UIBase.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/seasonal/stage/SeasonalManager.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/PopupToastmessageCapo.h"
#include "game/world/InGameMode.h"
#include "game/world/InGameSystem.h"

#include <memory>

namespace {

eng::BigInteger ValueOr1(const eng::BigInteger* value) {
    return value != nullptr ? *value : eng::BigInteger(1);
}

// What the camera and the toast report back; shared so a report after the presentation ended is harmless.
struct Progress {
    bool focused = false;
    bool toastClosed = false;
};

} // namespace

InGameSeasonalStage* SeasonalUpgradeDirection::Stage() {
    return gameObject()->GetComponent<InGameSeasonalStage>();
}

void SeasonalUpgradeDirection::PlayManager(int managerIdx) {
    GameRoot* root = GameRoot::Instance();
    InGameSeasonalStage* stage = Stage();
    if (root == nullptr || stage == nullptr) {
        return;
    }
    SeasonalSystem& seasons = root->SeasonalSystem();
    const Seasonal_Manager_InfoData* info = seasons.GetManagerInfo(managerIdx);
    if (info == nullptr || (info->_manager_stat_type != 1 && info->_manager_stat_type != 2)) {
        return; // only income managers have a value to show
    }
    SeasonalManager* manager = nullptr;
    for (const eng::Ref<SeasonalManager>& candidate : stage->List_Managers()) {
        if (candidate.Get() != nullptr && candidate->idx == managerIdx) {
            manager = candidate.Get();
            break;
        }
    }
    if (manager == nullptr) {
        return;
    }
    const int level = seasons.GetManagerLevel(managerIdx);
    const Seasonal_Manager_UpgradeData* before = seasons.GetManagerUpgradeInfo(managerIdx, level - 1);
    const Seasonal_Manager_UpgradeData* after = seasons.GetManagerUpgradeInfo(managerIdx, level);
    Play(manager->gameObject(), ValueOr1(before != nullptr ? &before->_value : nullptr),
         ValueOr1(after != nullptr ? &after->_value : nullptr));
}

void SeasonalUpgradeDirection::PlayFacility(int facilityIdx) {
    GameRoot* root = GameRoot::Instance();
    InGameSeasonalStage* stage = Stage();
    SeasonalFacility* facility = stage != nullptr ? stage->GetFacility(facilityIdx) : nullptr;
    if (root == nullptr || facility == nullptr) {
        return;
    }
    SeasonalSystem& seasons = root->SeasonalSystem();
    const Seasonal_Facility_EnforceData* before =
        seasons.GetFacilityEnforceInfo(facilityIdx, seasons.GetFacilityEnforceLevel(facilityIdx) - 1);
    Play(facility->gameObject(), ValueOr1(before != nullptr ? &before->_value : nullptr),
         seasons.GetFacilityEnforceValue(facilityIdx));
}

void SeasonalUpgradeDirection::Play(eng::GameObject* target, const eng::BigInteger& before,
                                    const eng::BigInteger& after) {
    GameRoot* root = GameRoot::Instance();
    if (isPlaying || target == nullptr || root == nullptr) {
        return; // a second presentation while one runs is ignored
    }
    isPlaying = true;
    root->UISystem().SetLockScreen(true);
    StartCoroutine(CoPlay(eng::Ref<eng::GameObject>(target), before, after));
}

eng::Routine SeasonalUpgradeDirection::CoPlay(eng::Ref<eng::GameObject> target, eng::BigInteger before,
                                              eng::BigInteger after) {
    HideUI();
    auto progress = std::make_shared<Progress>();
    GameRoot* root = GameRoot::Instance();
    InGameMode* mode = root != nullptr ? root->InGameSystem().CurInGame.Get() : nullptr;
    PanAndZoom* camera = mode != nullptr ? mode->IngameCamera() : nullptr;
    eng::Camera* view = mode != nullptr ? mode->MainCamera() : nullptr;
    if (camera != nullptr && view != nullptr && target.Get() != nullptr) {
        const eng::Vector3 at = view->transform()->Position();
        std::weak_ptr<Progress> weak = progress;
        camera->FocusPosition({at.x, target->transform()->Position().y, at.z}, view->orthographicSize, true, [weak] {
            if (auto p = weak.lock()) {
                p->focused = true;
            }
        });
    } else {
        progress->focused = true;
    }
    const double focusStart = eng::Time::RealtimeSinceStartup();
    const double timeout = stepTimeout;
    auto focused = eng::WaitUntil([progress, target, focusStart, timeout] {
        return progress->focused || target.Get() == nullptr || eng::Time::RealtimeSinceStartup() - focusStart > timeout;
    });
    co_await focused;
    if (target.Get() == nullptr) {
        End();
        co_return;
    }
    if (InGameSeasonalStage* stage = Stage()) {
        if (SeasonalManager* manager = target->GetComponent<SeasonalManager>()) {
            stage->PlayManagerUpgradeFx(manager);
        } else if (SeasonalFacility* facility = target->GetComponent<SeasonalFacility>()) {
            stage->PlayFacilityUpgradeFx(facility);
        }
    }
    auto fx = eng::WaitForSeconds(fxWaitTime);
    co_await fx;

    root = GameRoot::Instance();
    if (root == nullptr) {
        End();
        co_return;
    }
    std::weak_ptr<Progress> weak = progress;
    root->UISystem().OpenUI<PopupToastmessageCapo>(
        [before, after](PopupToastmessageCapo* toast) {
            toast->Show(ConfigEnums::CurrencyID::Seasonal_Money, before, after, true);
            if (GameRoot* r = GameRoot::Instance()) {
                r->UISystem().SetLockScreen(true);
            }
        },
        [weak] {
            if (auto p = weak.lock()) {
                p->toastClosed = true;
            }
        });
    const double toastStart = eng::Time::RealtimeSinceStartup();
    // A toast that never loads (or never closes) must not keep the screen locked.
    auto closed = eng::WaitUntil([progress, toastStart, timeout] {
        return progress->toastClosed || eng::Time::RealtimeSinceStartup() - toastStart > timeout;
    });
    co_await closed;
    End();
}

void SeasonalUpgradeDirection::HideUI() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    UISystem& ui = root->UISystem();
    for (eng::Transform* layer : {ui.UIRootT(), ui.HUDUIRootT()}) {
        if (layer == nullptr) {
            continue;
        }
        for (int i = 0; i < layer->ChildCount(); ++i) {
            eng::GameObject* child = layer->GetChild(i)->gameObject();
            if (child->activeSelf() && child->GetComponent<UIBase>() != nullptr) {
                HideCanvas(child);
            }
        }
    }
    if (eng::Canvas* world = ui.WorldCanvas()) {
        HideCanvas(world->gameObject());
    }
    if (InGameSeasonalStage* stage = Stage()) {
        stage->HideTouchUI();
    }
}

void SeasonalUpgradeDirection::HideCanvas(eng::GameObject* root) {
    for (eng::Canvas* canvas : root->GetComponentsInChildren<eng::Canvas>(false)) {
        if (canvas->enabled()) {
            canvas->SetEnabled(false);
            list_HideCanvas.emplace_back(canvas);
        }
    }
    for (eng::ParticleSystemRenderer* particle : root->GetComponentsInChildren<eng::ParticleSystemRenderer>(false)) {
        if (particle->enabled()) {
            particle->SetEnabled(false);
            list_HideParticle.emplace_back(particle);
        }
    }
}

void SeasonalUpgradeDirection::ShowUI() {
    for (const eng::Ref<eng::Canvas>& canvas : list_HideCanvas) {
        if (canvas.Get() != nullptr) {
            canvas->SetEnabled(true);
        }
    }
    for (const eng::Ref<eng::WorldRenderer>& particle : list_HideParticle) {
        if (particle.Get() != nullptr) {
            particle->SetEnabled(true);
        }
    }
    list_HideCanvas.clear();
    list_HideParticle.clear();
}

void SeasonalUpgradeDirection::End() {
    if (!isPlaying) {
        return;
    }
    isPlaying = false;
    ShowUI();
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().SetLockScreen(false);
    }
}

void SeasonalUpgradeDirection::OnDisable() {
    // The stage going away (or switched off) mid-way ends the presentation: its routine stops with it.
    End();
}

void SeasonalUpgradeDirection::OnDestroy() {
    End();
}
