"""The battle area inside the Dungeon's object of the idle world's stage: the engine, five ground tiles a side with
their colliders, the ground and the fighter template the engine clones. tools/world/make_world_data.py places it;
the engine moves it to the battle camera's spot when the player enters."""

TILES = 5
# Slot positions relative to the engine: managers on the left, enemies on the right, slot 0 at the top.
MANAGER_X, ENEMY_X = -2.3, 2.3
TOP_Y, STEP_Y, STAGGER_X = 3.0, 1.45, 0.35


def _t(x, y, z=0.0):
    return {"type": "Transform", "position": [round(x, 3), round(y, 3), z]}


def _sprite(atlas, name, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": f"{atlas}/{name}", "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def tile_pos(side, slot):
    x = (MANAGER_X if side == "M" else ENEMY_X) + (STAGGER_X if slot % 2 else 0.0) * (-1 if side == "M" else 1)
    return x, TOP_Y - STEP_Y * slot


def _tile(at, side, slot):
    name = f"Tile_{side}{slot}"
    x, y = tile_pos(side, slot)
    look = "Common_Frame_Battle_Tile_Blank" if side == "M" else "Common_Frame_Battle_Tile_Enemy"
    return {"name": name, "active": False, "transform": _t(x, y - 0.15),
            "components": [_sprite("Atlas_UI_Common", look, 3),
                           {"type": "BoxCollider2D", "size": [1.5, 0.9]},
                           {"type": "BattleTile", "sp_Tile": f"{at}Battle/{name}"}]}


def _effect(name, sprite, x, y, color, scale=0.4):
    transform = _t(x, y)
    transform["scale"] = [scale, scale, 1]
    return {"name": name, "active": False, "transform": transform,
            "components": [_sprite("Atlas_InGame", sprite, 14, color)]}


def _fighter(at):
    root = f"{at}Battle/BattleChar"
    return {"name": "BattleChar", "active": False, "transform": _t(0, 0),
            "components": [{"type": "InGameBattleChar", "charRoot": f"{root}/Model", "tr_UIRoot": f"{root}/UIRoot",
                            "obj_DeathEffect": f"{root}/DeathEffect", "obj_Eff_Heal": f"{root}/Eff_Heal",
                            "obj_Eff_Stun": f"{root}/Eff_Stun", "obj_Eff_Buff": f"{root}/Eff_Buff",
                            "obj_Eff_DeBuff": f"{root}/Eff_DeBuff", "obj_Eff_Shield": f"{root}/Eff_Shield"}],
            "children": [
                {"name": "Model", "transform": _t(0, 0)},
                {"name": "UIRoot", "transform": _t(0, 1.0)},
                # Small marks beside the figure, clear of it and of the bars.
                _effect("Eff_Stun", "Battle_Fx_Stun", 0, 1.45, None),
                _effect("Eff_Shield", "Battle_Fx_Shield", -0.55, 0.3, None),
                _effect("Eff_Heal", "Battle_Fx_Heal", 0.55, 0.9, None),
                _effect("Eff_Buff", "Battle_Fx_Buff", 0.55, 0.3, None),
                _effect("Eff_DeBuff", "Battle_Fx_DeBuff", 0.55, 0.6, None),
                _effect("DeathEffect", "Fx_Star", 0, 0.4, "#B0A8C0", 0.8),
            ]}


def battle_area(at):
    manager_tiles = [f"{at}Battle/Tile_M{i}" for i in range(TILES)]
    enemy_tiles = [f"{at}Battle/Tile_E{i}" for i in range(TILES)]
    children = [{"name": "Ground", "transform": _t(0, 0.6),
                 "components": [_sprite("Atlas_InGame", "Battle_Ground", 1)]}]
    children += [_tile(at, "M", i) for i in range(TILES)] + [_tile(at, "E", i) for i in range(TILES)]
    children.append(_fighter(at))
    return {"name": "Battle", "transform": _t(0, 0),
            "components": [{"type": "BattleManager", "pf_BattleChar": f"{at}Battle/BattleChar",
                            "list_Manager_Tiles": manager_tiles, "list_Enemy_Tiles": enemy_tiles,
                            "turnResolveDelay": 0.6}],
            "children": children}


SPRITES_INGAME = ["Battle_Ground", "Battle_Fx_Stun", "Battle_Fx_Shield", "Battle_Fx_Heal", "Battle_Fx_Buff",
                  "Battle_Fx_DeBuff"]
