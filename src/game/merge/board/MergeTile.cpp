/*
 * Paints one cell of the merge board and keeps its lock state in step with the shop. SetTileIdx
 * and the package subscription both end in RedrawTile, which looks up the item stored under _idx
 * and picks a sprite for it. The subscription runs from OnEnable to OnDisable, and the destructor
 * releases it as well. IsLocked therefore reports the state found by the last redraw, not a fresh
 * check.
 */
#include "game/merge/board/MergeTile.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/AtlasManager.h"
#include "game/merge/rules/MergeLookups.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"

using namespace merge_rules;

namespace {
// Columns count from 0, so the fifth one is 4.
constexpr int kFifthColumn = MergeSystem::TILE_ROW_COUNT - 1;
}

MergeTile::~MergeTile() {
    disposable.Dispose();
}

void MergeTile::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("sp_Tile", sp_Tile);
}

void MergeTile::SetTileIdx(int idx) {
    _idx = idx;
    RedrawTile();
}

std::string MergeTile::GetTileSpriteName() const {
    GameRoot& root = Root();
    // Passing false keeps painting read-only: an empty cell gets no record just because it was
    // drawn.
    const MergeTileData* data = _idx >= 0 ? root.MergeSystem().GetTileData(_idx, false) : nullptr;
    const Merge_Item_InfoData* row = data != nullptr && data->Itemidx > 0 ? ItemRow(data->Itemidx) : nullptr;
    if (row != nullptr && IsSpawnerType(row->_type)) {
        return "BG_MergeTile_01";
    }
    if (row != nullptr && row->_type == static_cast<int>(ConfigEnums::E_MERGE_ITEM_TYPE::ITEM)) {
        return "BG_MergeTile_04";
    }
    return "BG_MergeTile_02";
}

void MergeTile::RedrawTile() {
    GameRoot& root = Root();
    eng::SpriteRenderer* face = sp_Tile.Get();
    if (face == nullptr) {
        return;
    }
    AtlasManager* atlases = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr;
    auto show = [&](Atlas atlas, const std::string& name) {
        if (atlases != nullptr) {
            face->SetSprite(atlases->GetSprite(atlas, name));
        }
    };
    // With five columns, index 9 gives 9 % 5 = 4 and takes the lock path below, while index 10
    // gives 0 and is an ordinary cell.
    if (_idx < 0 || _idx % MergeSystem::TILE_ROW_COUNT != kFifthColumn) {
        isLocked = false;
        face->color = eng::Color::White();
        show(Atlas::Atlas_UI_Merge, GetTileSpriteName());
        return;
    }
    const bool contentOpen =
        root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_MERGE_TILE_5X);
    if (!contentOpen || _idx > root.MergeSystem().CurTileCount) {
        isLocked = true;
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    isLocked = !root.ShopSystem().IsPackageMergeTile5x.Value();
    if (isLocked) {
        show(Atlas::Atlas_InGame, "BG_MergeTile_03");
    } else {
        face->color = eng::Color::White();
        show(Atlas::Atlas_UI_Merge, GetTileSpriteName());
    }
}

void MergeTile::OnEnable() {
    WatchPackage();
}

void MergeTile::OnDisable() {
    disposable.Dispose();
}

void MergeTile::WatchPackage() {
    GameRoot& root = Root();
    // A live subscription is kept, so a repeated call does not add a second one.
    if (!disposable.IsDisposed()) {
        return;
    }
    // The callback looks the tile up through the Ref each time and does nothing once Get returns
    // null.
    eng::Ref<MergeTile> self(this);
    disposable = root.ShopSystem().IsPackageMergeTile5x.Subscribe(
        [self](const bool&) {
            if (MergeTile* tile = self.Get()) {
                tile->RedrawTile();
            }
        },
        true);
}
