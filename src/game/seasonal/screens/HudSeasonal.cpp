#include "game/seasonal/screens/HudSeasonal.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"
#include "game/seasonal/screens/PopupSeasonalReward.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/tutorial/TutorialIdent.h"
#include "game/tutorial/TutorialRegister.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui_common/TapButton.h"
#include "game/world/InGameSystem.h"

void HudSeasonal::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Close", btn_Close);
    f.Field("text_Score", text_Score);
    f.Field("btn_Reward", btn_Reward);
    f.Field("obj_RewardReddot", obj_RewardReddot);
}

void HudSeasonal::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* close = btn_Close.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Close(); }));
    }
    if (eng::Button* reward = btn_Reward.Get()) {
        reward->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Reward(); }));
    }
}

void HudSeasonal::OnDestroy() {
    disposable.Clear();
    UIBase::OnDestroy();
}

void HudSeasonal::InitHud() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    disposable.Clear();
    eng::Ref<HudSeasonal> self(this);
    root->SeasonalSystem().SubscribeMilestoneScore(
        [self](const eng::BigInteger& score) {
            HudSeasonal* hud = self.Get();
            if (hud != nullptr && hud->text_Score.Get() != nullptr) {
                hud->text_Score->SetText(VsUtility::CalculateMoneyToStringKMBT(score, true));
            }
            if (hud != nullptr) {
                hud->RedrawMilestone();
            }
        },
        disposable, false);
    if (eng::Button* reward = btn_Reward.Get();
        reward != nullptr && reward->GetComponent<TutorialRegister>() == nullptr) {
        reward->gameObject()->AddComponent<TutorialRegister>()->AddData(
            static_cast<int>(TutorialIdent::HudSeasonal_RewardBtn));
    }
}

void HudSeasonal::RedrawMilestone() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    if (eng::GameObject* reddot = obj_RewardReddot.Get()) {
        reddot->SetActive(root->SeasonalSystem().HasReceivableStep());
    }
    CheckStepRewardTutorial();
}

bool HudSeasonal::IsSeasonalHudVisible() const {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr && gameObject()->activeInHierarchy() &&
           root->InGameSystem().GetInGame<InGameSeasonal>() != nullptr;
}

void HudSeasonal::CheckEnterTutorial() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr || !root->SeasonalSystem().IsCurSeasonActive() ||
        root->TutorialSystem().IsClearTuto(kTutorialEnter)) {
        return;
    }
    eng::Ref<HudSeasonal> self(this);
    root->TutorialSystem().StartTutorialReady(kTutorialEnter, [self] {
        const HudSeasonal* hud = self.Get();
        return hud != nullptr && hud->IsSeasonalHudVisible();
    });
}

void HudSeasonal::CheckStepRewardTutorial() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    TutorialSystem& tutorials = root->TutorialSystem();
    if (tutorials.IsTuto || !tutorials.IsClearTuto(kTutorialEnter) || tutorials.IsClearTuto(kTutorialStepReward) ||
        !root->SeasonalSystem().HasReceivableStep()) {
        return;
    }
    eng::Ref<HudSeasonal> self(this);
    tutorials.StartTutorialReady(kTutorialStepReward, [self] {
        const HudSeasonal* hud = self.Get();
        GameRoot* r = GameRoot::Instance();
        return hud != nullptr && r != nullptr && hud->IsSeasonalHudVisible() && r->SeasonalSystem().HasReceivableStep();
    });
}

void HudSeasonal::OpenRewardPopup(std::function<void(PopupSeasonalReward*)> cbOpened) {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    root->UISystem().OpenUI<PopupSeasonalReward>(
        [cb = std::move(cbOpened)](PopupSeasonalReward* popup) {
            popup->SetInfo();
            if (cb) {
                cb(popup);
            }
        },
        eng::BindToLife(*this, [this] {
            RedrawMilestone();
            if (GameRoot* r = GameRoot::Instance(); r != nullptr && r->SeasonalSystem().IsCurSeasonActive()) {
                r->SeasonalSystem().OpenStartPackage();
            }
        }));
}

HudSeasonalBottom* HudSeasonal::GetHudSeasonalBottom() {
    if (hudSeasonalBottom.Get() == nullptr) {
        hudSeasonalBottom = gameObject()->GetComponentInChildren<HudSeasonalBottom>(true);
    }
    return hudSeasonalBottom.Get();
}

std::optional<eng::Vector3> HudSeasonal::GetTabPosition(E_TAB tab) {
    HudSeasonalBottom* bar = GetHudSeasonalBottom();
    if (bar == nullptr) {
        return std::nullopt;
    }
    // The bar's tabs count from home; the flights name managers and enforcement.
    const std::size_t index = tab == E_TAB::MANAGER ? 1 : 2;
    if (index < bar->list_TapButtons.size() && bar->list_TapButtons[index].Get() != nullptr) {
        return bar->list_TapButtons[index]->transform()->Position();
    }
    return bar->transform()->Position();
}

void HudSeasonal::OnClick_Close() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    if (HudSeasonalBottom* bar = GetHudSeasonalBottom()) {
        bar->OnClick_Close();
        return;
    }
    if (InGameSeasonal* mode = root->InGameSystem().GetInGame<InGameSeasonal>()) {
        mode->GoMain();
    }
}
