#include "game/merge/HudMerge.h"

#include "engine/core/BindToLife.h"
#include "engine/ui/Button.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"

void HudMerge::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Back", btn_Back);
}

void HudMerge::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* back = btn_Back.Get()) {
        back->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Back(); }));
    }
}

void HudMerge::OnClick_Back() {
    GameRoot* root = GameRoot::Instance();
    if (root != nullptr && root->MergeSystem().IsMergeMode.Value() && IsOpen() && !IsHiding()) {
        root->MergeSystem().SetMergeMode(false, true, false);
    }
}
