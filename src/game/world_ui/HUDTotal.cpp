/*
 * Keeps one line of text up to date with the player's gems, believers and currencies, and opens
 * the manager page. Update polls instead of subscribing: each run rebuilds the line from the user
 * data and asks ContentsOpenSystem whether the manager button may show. ShowHud switches the
 * contents on and off as a whole.
 */
#include "game/world_ui/HUDTotal.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/PageManager.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/world/CharacterSystem.h"
#include "game/world_ui/ContentsOpenSystem.h"
#include "game/world_ui/HudChapterMission.h"

void HUDTotal::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Currency", text_Currency);
    f.Field("hud_ChapterMission", hud_ChapterMission);
    f.Field("btn_Manager", btn_Manager);
}

void HUDTotal::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* button = btn_Manager.Get()) {
        // The callback captures this, so it is bound to the HUD's life and cannot run on a
        // destroyed HUD.
        button->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Manager(); }));
    }
}

void HUDTotal::OnClick_Manager() {
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().OpenUI<PageManager>();
    }
}

void HUDTotal::ShowHud(bool isShow, bool /*isAni*/, bool /*onlyAni*/) {
    hudShown_ = isShow;
    eng::Transform* own = transform();
    // Switches the children and leaves the HUD's own object as it is, so the HUD can be shown
    // again through the same call.
    for (int i = 0; i < own->ChildCount(); ++i) {
        VsUtility::SetActiveCheck(own->GetChild(i)->gameObject(), isShow);
    }
}

void HUDTotal::ShowContentsButton(ConfigEnums::E_CONTENTS_OPEN content) {
    GameRoot* root = GameRoot::Instance();
    if (root != nullptr && content == ConfigEnums::E_CONTENTS_OPEN::SEASONAL) {
        root->ContentsOpenSystem().SetUnlockNotified(content);
    }
}

eng::Vector3 HUDTotal::GetContentsButtonPos(ConfigEnums::E_CONTENTS_OPEN /*content*/) const {
    return transform()->Position();
}

std::string HUDTotal::CurrencyLine() const {
    GameRoot* root = GameRoot::Instance();
    // Without a current mode there is no stage data to read, and the line is empty.
    if (root == nullptr || root->UserData().CurMode == nullptr) {
        return {};
    }
    const UserDataSystem& data = root->UserData();
    std::string line = ProjectUtility::GetCurrencyName(ConfigEnums::CurrencyID::Cash) + " " +
                       std::to_string(data.Cash.Value()) + "  " +
                       std::to_string(root->CharacterSystem().GetBelieverCount()) + "/" +
                       std::to_string(root->CharacterSystem().BelieverMaxCount.Value());
    for (const auto& [currency, amount] : data.CurMode->StageData.Currencydata) {
        // Gems already lead the line, so a gem entry here would show them twice. Currencies at
        // zero are left out to keep the line short.
        if (currency == static_cast<int>(ConfigEnums::CurrencyID::Cash) || amount.Value().IsZero()) {
            continue;
        }
        line += "  " + ProjectUtility::GetCurrencyName(currency) + " " +
                VsUtility::CalculateMoneyToStringKMBT(amount.Value(), true);
    }
    return line;
}

void HUDTotal::Update() {
    if (eng::Button* button = btn_Manager.Get()) {
        GameRoot* root = GameRoot::Instance();
        // Asked on each Update, so the button follows the unlock state without a subscription;
        // without a game root it is hidden.
        VsUtility::SetActiveCheck(button->gameObject(), root != nullptr && root->ContentsOpenSystem().IsContentsOpen(
                                                                               ConfigEnums::E_CONTENTS_OPEN::MANAGER));
    }
    if (eng::Text* text = text_Currency.Get()) {
        std::string line = CurrencyLine();
        // The text is set only when it differs, so an unchanged line costs no text update.
        if (line != text->text()) {
            text->SetText(std::move(line));
        }
    }
}
