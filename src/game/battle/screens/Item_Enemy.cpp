/*
 * Fills one enemy cell from the values passed in: the portrait is looked up by enemy index, the
 * attack is shortened to text and the index alone decides the boss tag. Widgets without a
 * reference are skipped, and the cell shows itself at the end.
 */
#include "game/battle/screens/Item_Enemy.h"

#include "engine/base/Format.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/VsUtility.h"

void Item_Enemy::SetInfo(int enemyIdx, const eng::BigInteger& atk, const eng::BigInteger& /*hp*/) {
    if (eng::Image* icon = img_CharIcon.Get()) {
        AtlasManager* atlases = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr;
        // Without an atlas manager the sprite becomes null, so a reused cell does not keep the
        // last enemy's picture.
        icon->SetSprite(atlases != nullptr
                            ? atlases->GetSprite(Atlas::Atlas_UI_Manager, eng::Format("Manager_Enemy_{0}", enemyIdx))
                            : nullptr);
    }
    if (eng::Text* power = text_Power.Get()) {
        power->SetText(VsUtility::CalculateMoneyToStringKMBT(atk, true));
    }
    if (eng::GameObject* tag = obj_BossTag.Get()) {
        // Index 200 is still a plain enemy, 201 shows the tag.
        tag->SetActive(enemyIdx > kLastPlainEnemy);
    }
    gameObject()->SetActive(true);
}

void Item_Enemy::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_CharIcon", img_CharIcon);
    f.Field("text_Power", text_Power);
    f.Field("obj_BossTag", obj_BossTag);
}
