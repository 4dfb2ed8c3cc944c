#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

// A ground tile of the battle area; its object also carries a collider so a point test can find it.
class BattleTile : public eng::Behaviour {
public:
    enum class E_GROUND_TILE_TYPE : int { Empty = 0, Equip = 1, Enemy = 2 };

    eng::Ref<eng::SpriteRenderer> sp_Tile;

    // The tile's look from the common UI atlas; another value changes nothing.
    void SetTile(E_GROUND_TILE_TYPE type);
    void SetActive(bool isActive);

    void Serialize(eng::Fields& f) override;
};
