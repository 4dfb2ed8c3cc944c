/*
 * Carries package events to other systems: a HUD refresh goes to the total HUD, and a bought
 * starter pack goes to the mission system. Both do nothing when there is no game root.
 */
#include "game/shop/ShopPackageSystem.h"

#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/world_ui/HUDTotal.h"
#include "game/world_ui/MissionSystem.h"

void ShopPackageSystem::RefreshHudPackage() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    if (HUDTotal* hud = root->HudTotal()) {
        hud->RefreshPackageGroup();
    }
}

void ShopPackageSystem::OnNewStarterPackPurchased(int packageIdx) {
    using Content = ConfigEnums::E_CONTENTS_OPEN;
    Content content;
    // Pack 122 picks PACKAGE_STARTER_NEW_1 and 123 picks PACKAGE_STARTER_NEW_2. The enum value is
    // then the key of the unlock row, whose _type_target is the chapter to clear. Other packages
    // leave here.
    if (packageIdx == kNewStarterPack1) {
        content = Content::PACKAGE_STARTER_NEW_1;
    } else if (packageIdx == kNewStarterPack2) {
        content = Content::PACKAGE_STARTER_NEW_2;
    } else {
        return;
    }
    const Tables* tables = Tables::Instance();
    const Table<ContentsOpenData>* rows = tables != nullptr ? tables->GetTable<ContentsOpenData>() : nullptr;
    const ContentsOpenData* row = rows != nullptr ? rows->GetData(static_cast<int>(content)) : nullptr;
    GameRoot* root = GameRoot::Instance();
    if (row == nullptr || root == nullptr) {
        return;
    }
    root->MissionSystem().ClearRemainChapterMission(row->_type_target);
}
