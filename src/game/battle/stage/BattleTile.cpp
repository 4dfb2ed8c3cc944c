/*
 * Picks a ground tile's sprite by its type, switches the whole object on or off, and serializes
 * the renderer reference that the sprite change depends on.
 */
#include "game/battle/stage/BattleTile.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/AtlasManager.h"

void BattleTile::SetTile(E_GROUND_TILE_TYPE type) {
    const char* name = nullptr;
    switch (type) {
    case E_GROUND_TILE_TYPE::Empty:
        name = "Common_Frame_Battle_Tile_Blank";
        break;
    case E_GROUND_TILE_TYPE::Equip:
        name = "Common_Frame_Battle_Tile_Equip";
        break;
    case E_GROUND_TILE_TYPE::Enemy:
        name = "Common_Frame_Battle_Tile_Enemy";
        break;
    }
    if (name == nullptr || sp_Tile.Get() == nullptr) {
        return;
    }
    // HasInstance is asked before Instance, so with no atlas manager present the tile simply keeps
    // the sprite it has.
    if (AtlasManager* atlases = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr) {
        sp_Tile->SetSprite(atlases->GetSprite(Atlas::Atlas_UI_Common, name));
    }
}

void BattleTile::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

void BattleTile::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("sp_Tile", sp_Tile);
}
