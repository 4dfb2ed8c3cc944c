#include "game/world_ui/HUDTotal.h"

#include "engine/core/Fields.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/world/CharacterSystem.h"
#include "game/world_ui/ContentsOpenSystem.h"
#include "game/world_ui/HudChapterMission.h"

void HUDTotal::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Currency", text_Currency);
    f.Field("hud_ChapterMission", hud_ChapterMission);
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
    if (root == nullptr || root->UserData().CurMode == nullptr) {
        return {};
    }
    const UserDataSystem& data = root->UserData();
    std::string line = ProjectUtility::GetCurrencyName(ConfigEnums::CurrencyID::Cash) + " " +
                       std::to_string(data.Cash.Value()) + "  " +
                       std::to_string(root->CharacterSystem().GetBelieverCount()) + "/" +
                       std::to_string(root->CharacterSystem().BelieverMaxCount.Value());
    for (const auto& [currency, amount] : data.CurMode->StageData.Currencydata) {
        if (currency == static_cast<int>(ConfigEnums::CurrencyID::Cash) || amount.Value().IsZero()) {
            continue;
        }
        line += "  " + ProjectUtility::GetCurrencyName(currency) + " " +
                VsUtility::CalculateMoneyToStringKMBT(amount.Value(), true);
    }
    return line;
}

void HUDTotal::Update() {
    if (eng::Text* text = text_Currency.Get()) {
        std::string line = CurrencyLine();
        if (line != text->text()) {
            text->SetText(std::move(line));
        }
    }
}
