"""The merge board inside the Creature Den's object of the idle world's stage: the board's picture, tile 0 (the
board copies it for the other cells), the item view template, the shark with its drop area and feed point, the
selection frame and the feed effect. tools/world/make_world_data.py places it; the board's controller shows the
picture only while merge mode is on.

Everything on the board sorts as one group above the world; inside it the picture, the cells, the items (each its
own group, raised while dragged), the frame and the shark follow in that order."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common.ui import node as _node  # noqa: E402

# Where tile 0 sits, relative to the den; the controller lays the cells out from there (columns to the right,
# rows downwards) and shifts the columns when the fifth one opens.
TILES_AT = (-0.76, 2.5)
TILE_SIZE = 1.1
SHARK_AT = (0.3, 4.55)
SHARK_AREA = (2.4, 1.5)
FEED_AT = (0.3, 4.2)
BOARD_ORDER = 30

SPRITES_INGAME = ["Merge_Board", "Merge_Airship", "BG_MergeTile_03", "Fx_Star"]
SPRITES_MERGE = ["BG_MergeTile_01", "BG_MergeTile_02", "BG_MergeTile_03", "BG_MergeTile_04", "Merge_Select",
                 "Merge_Bubble", "Merge_Badge", "Merge_Check", "Merge_Charge", "Merge_Time_On", "Merge_Time_Off",
                 "Merge_Timer", "Merge_InvenFull", "Merge_Glow", "Merge_ItemBG"]

SHARK_STATES = [("MergeShark_Idle", 1.0, True), ("MergeShark_Wait", 0.6, True), ("MergeShark_Eat", 0.5, False),
                ("Airship_Open", 0.4, False), ("Airship_Close", 0.4, False)]
SHARK_ANIMATOR = ("MergeShark_Idle", SHARK_STATES, [("MergeShark_Eat", "MergeShark_Idle")])


def _t(x, y, z=0.0, scale=None):
    t = {"type": "Transform", "position": [round(x, 3), round(y, 3), z]}
    if scale:
        t["scale"] = list(scale)
    return t


def _sprite(atlas, name, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": f"{atlas}/{name}", "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def _count_label(name, x, y):
    """The count on an item's badge: a text of its own world-space canvas, drawn above the board."""
    return {"name": name, "layer": 5,
            "transform": {"type": "RectTransform", "sizeDelta": [60, 40], "position": [x, y, 0],
                          "scale": [0.01, 0.01, 1]},
            "components": [{"type": "Canvas", "renderMode": 2, "sortingOrder": BOARD_ORDER + 2},
                           {"type": "Text", "text": "", "fontSize": 28, "color": "#FFF8E8", "alignment": 4,
                            "bold": True, "raycastTarget": False}]}


def _item_template(root):
    at = f"{root}/MergeItemTemplate"
    merge = "Atlas_UI_Merge"
    return _node("MergeItemTemplate", _t(0, 0), [
        {"type": "SortingGroup", "sortingOrder": 1},
        {"type": "MergeItem", "sprite_Icon": f"{at}/Icon", "obj_CountBG": f"{at}/obj_CountBG",
         "text_Count": f"{at}/obj_CountBG/text_Count", "obj_Check": f"{at}/obj_Check", "obj_Guide": f"{at}/obj_Guide",
         "obj_Charge": f"{at}/obj_Charge", "sortingGroup": at, "sp_SpawnerTimer": f"{at}/sp_SpawnerTimer",
         "obj_ItemBG": f"{at}/obj_ItemBG", "obj_Time": f"{at}/obj_Time",
         "obj_TimeBgActive": f"{at}/obj_Time/obj_TimeBgActive", "obj_TimeBgDisable": f"{at}/obj_Time/obj_TimeBgDisable",
         "obj_Bubble": f"{at}/obj_Bubble", "sp_BubbleTimer": f"{at}/obj_Bubble/sp_BubbleTimer",
         "obj_InvenFull": f"{at}/obj_InvenFull", "obj_ItemEffect": f"{at}/obj_ItemEffect",
         "obj_ItemUseEffect": f"{at}/obj_ItemUseEffect"}], [
        _node("obj_ItemBG", _t(0, 0), [_sprite(merge, "Merge_ItemBG", 0)], active=False),
        _node("obj_Guide", _t(0, 0), [_sprite(merge, "Merge_Glow", 1, "#FFE07A")], active=False),
        _node("obj_ItemEffect", _t(0, 0), [_sprite(merge, "Merge_Glow", 1, "#9DE4FF")], active=False),
        _node("Icon", _t(0, 0), [_sprite(merge, "Merge_Item_100", 2)]),
        _node("obj_Bubble", _t(0, 0), [_sprite(merge, "Merge_Bubble", 3)], [
            _node("sp_BubbleTimer", _t(0.34, -0.34, 0, (0.35, 0.35, 1)), [_sprite(merge, "Merge_Timer", 4)])],
              active=False),
        _node("sp_SpawnerTimer", _t(-0.34, -0.34, 0, (0.35, 0.35, 1)), [_sprite(merge, "Merge_Timer", 4)],
              active=False),
        _node("obj_CountBG", _t(0.32, -0.34, 0, (0.4, 0.4, 1)), [_sprite(merge, "Merge_Badge", 5)],
              [_count_label("text_Count", 0, 0)], active=False),
        _node("obj_Check", _t(0.34, 0.34, 0, (0.35, 0.35, 1)), [_sprite(merge, "Merge_Check", 5)], active=False),
        _node("obj_Charge", _t(-0.32, 0.32, 0, (0.4, 0.4, 1)), [_sprite(merge, "Merge_Charge", 5)], active=False),
        _node("obj_InvenFull", _t(0.32, 0.32, 0, (0.4, 0.4, 1)), [_sprite(merge, "Merge_InvenFull", 5)],
              active=False),
        _node("obj_Time", _t(-0.32, 0.32, 0, (0.4, 0.4, 1)), None, [
            _node("obj_TimeBgActive", _t(0, 0), [_sprite(merge, "Merge_Time_On", 5)], active=False),
            _node("obj_TimeBgDisable", _t(0, 0), [_sprite(merge, "Merge_Time_Off", 5)])], active=False),
        _node("obj_ItemUseEffect", _t(0, 0.1, 0, (0.7, 0.7, 1)), [
            _sprite("Atlas_InGame", "Fx_Star", 6),
            {"type": "TweenScriptComponent", "AutoPlay": False, "OnEnablePlay": True,
             "Tweens": [{"TweenType": 8, "useFrom": True, "From": [0.2, 0.2, 1], "To": [1.0, 1.0, 1], "Duration": 0.3,
                         "EaseType": 27}, {"TweenType": 2, "Value": 0, "Duration": 0.4, "EaseType": 5}]}],
              active=False),
    ], active=False)


def merge_board(at):
    """The den's MergeBoard child; `at` is the den's path from the stage root (ends with '/')."""
    root = f"{at}MergeBoard"
    board = f"{root}/Board"
    tile0 = f"{board}/Tiles/MergeTile_1"
    shark = f"{board}/Shark"
    children = [
        # Centred on the cells of both column layouts, all six rows.
        _node("Back", _t(0.3, -0.5), [_sprite("Atlas_InGame", "Merge_Board", -2)]),
        _node("Airship", _t(0.3, 5.3), [_sprite("Atlas_InGame", "Merge_Airship", 4)]),
        _node("Shark", _t(*SHARK_AT), [
            _sprite("Atlas_InGame", "Prop_Shark_2", 5), {"type": "Animator", "controller": "anim/MergeShark"},
            {"type": "StateSpriteFrames", "animator": shark, "spriteRenderer": shark, "atlas": 1,
             "states": [{"state": "MergeShark_Idle", "frames": ["Prop_Shark_2"]},
                        {"state": "MergeShark_Wait", "frames": ["Prop_Shark_1", "Prop_Shark_2"]},
                        {"state": "MergeShark_Eat", "frames": ["Prop_Shark_1", "Prop_Shark_2", "Prop_Shark_1",
                                                              "Prop_Shark_2"]},
                        {"state": "Airship_Open", "frames": ["Prop_Shark_1"]},
                        {"state": "Airship_Close", "frames": ["Prop_Shark_2"]}]}]),
        # The drop area of the shark: above the cells, overlapping none of them.
        _node("SharkArea", _t(*SHARK_AT), [{"type": "BoxCollider2D", "size": list(SHARK_AREA)}], tag="MergeUse"),
        _node("RewardPos", _t(*FEED_AT)),
        _node("FeedEffect", _t(SHARK_AT[0], SHARK_AT[1] + 0.3), [
            _sprite("Atlas_InGame", "Fx_Star", 6),
            {"type": "TweenScriptComponent", "AutoPlay": False, "OnEnablePlay": True,
             "Tweens": [{"TweenType": 8, "useFrom": True, "From": [0.2, 0.2, 1], "To": [1.0, 1.0, 1],
                         "Duration": 0.3, "EaseType": 27}, {"TweenType": 2, "Value": 0, "Duration": 0.4,
                                                             "EaseType": 5}]}], active=False),
        _node("Tiles", _t(*TILES_AT), None, [
            _node("MergeTile_1", _t(0, 0), [
                _sprite("Atlas_UI_Merge", "BG_MergeTile_02", 0),
                {"type": "MergeTile", "sp_Tile": tile0}], [
                # The hit area is a child: a press finds the cell through it.
                _node("Collider", _t(0, 0), [{"type": "BoxCollider2D", "size": [TILE_SIZE, TILE_SIZE]}],
                      tag="MergeTile")])]),
        _node("Items", _t(0, 0)),
        _item_template(board),
        _node("SelectFrame", _t(0, 0), [_sprite("Atlas_UI_Merge", "Merge_Select", 3)], active=False),
    ]
    return _node("MergeBoard", _t(0, 0), [{
        "type": "MergeManager", "enabled": False, "obj_Board": board, "parent_Tile": f"{board}/Tiles",
        "parent_MergeItem": f"{board}/Items", "pf_MergeItem": f"{board}/MergeItemTemplate",
        "tr_RewardPos": f"{board}/RewardPos", "tr_SelectImg": f"{board}/SelectFrame", "anim_Airship": shark,
        "obj_FeedEffect": f"{board}/FeedEffect", "list_Tiles": [tile0]}], [
        _node("Board", _t(0, 0), [{"type": "SortingGroup", "sortingOrder": BOARD_ORDER}], children, active=False)],
        active=False)
