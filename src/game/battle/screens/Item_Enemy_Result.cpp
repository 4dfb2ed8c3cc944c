/*
 * Draws one enemy of a battle that is over. SetInfo looks up the enemy's table row first and, if
 * there is one, sets the boss tag, portrait, attack text and hit point bar, then passes the death
 * flag to ShowDieEff. HpRatio turns the big integers into the bar's 0 to 1 value.
 */
#include "game/battle/screens/Item_Enemy_Result.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/VsUtility.h"
#include "game/managers/screens/ManagerViews.h"

#include <algorithm>

float Item_Enemy_Result::HpRatio(const eng::BigInteger& hp, const eng::BigInteger& maxHp) {
    if (!(maxHp > eng::BigInteger(0))) {
        return 0.f;
    }
    // The multiplication comes first because integer division drops the fraction: 1 of 3 gives 100
    // / 3 = 33, so 0.33, where 1 / 3 would already be 0. Less than a hundredth left, such as 1 of
    // 300, reads as 0.
    const eng::BigInteger hundredths = hp * eng::BigInteger(100) / maxHp;
    // The clamp holds the bar in range: 150 of 100 gives 1.5 and is cut to 1, a negative amount to
    // 0.
    return std::clamp(static_cast<float>(hundredths.ToInt64()) / 100.f, 0.f, 1.f);
}

void Item_Enemy_Result::SetInfo(int enemyIdx, const eng::BigInteger& atk, const eng::BigInteger& hp,
                                const eng::BigInteger& maxHp, bool isDie) {
    const Tables* tables = Tables::Instance();
    const Table<Enemy_InfoData>* rows = tables != nullptr ? tables->GetTable<Enemy_InfoData>() : nullptr;
    const Enemy_InfoData* row = rows != nullptr ? rows->GetData(enemyIdx) : nullptr;
    // An unknown enemy leaves the cell as it was, including its active state, and only logs a
    // warning.
    if (row == nullptr) {
        eng::Log::Warning("[Item_Enemy_Result] enemy " + std::to_string(enemyIdx) + " has no Enemy_Info row");
        return;
    }
    if (eng::GameObject* tag = obj_BossTag.Get()) {
        tag->SetActive(row->_idx > 200);
    }
    if (eng::Image* icon = img_CharIcon.Get()) {
        AtlasManager* atlases = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr;
        icon->SetSprite(atlases != nullptr
                            ? atlases->GetSprite(Atlas::Atlas_UI_Manager, eng::Format("Manager_Enemy_{0}", enemyIdx))
                            : nullptr);
    }
    // Called for the living as well, so a reused cell is told either way.
    ManagerViews::SetGray(img_CharIcon, isDie);
    if (eng::Text* power = text_Power.Get()) {
        power->SetText(VsUtility::CalculateMoneyToStringKMBT(atk, true));
    }
    if (eng::Slider* bar = slider_HP.Get()) {
        bar->SetValue(HpRatio(hp, maxHp));
    }
    ShowDieEff(isDie);
}

void Item_Enemy_Result::ShowDieEff(bool isShow) {
    if (eng::GameObject* eff = obj_DieEff.Get()) {
        eff->SetActive(isShow);
    }
}

bool Item_Enemy_Result::IsDieEffShown() const {
    return obj_DieEff.Get() != nullptr && obj_DieEff->activeSelf();
}

void Item_Enemy_Result::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_BossTag", obj_BossTag);
    f.Field("img_CharIcon", img_CharIcon);
    f.Field("text_Power", text_Power);
    f.Field("slider_HP", slider_HP);
    f.Field("obj_DieEff", obj_DieEff);
}
