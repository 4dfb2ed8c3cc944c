#include "game/seasonal/screens/HudSeasonal.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/world/InGameSystem.h"

void HudSeasonal::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Close", btn_Close);
    f.Field("text_Score", text_Score);
}

void HudSeasonal::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* close = btn_Close.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Close(); }));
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
        },
        disposable, false);
}

void HudSeasonal::OnClick_Close() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    if (InGameSeasonal* mode = root->InGameSystem().GetInGame<InGameSeasonal>()) {
        mode->GoMain();
    }
}
