#!/usr/bin/env python3
"""Writes the idle world's stage and character data: assets/Stage_01.json, the character templates (believers,
the lord, followers, the manager figure and one model per Manager_Info row), the animators of the characters and
of the stage's props, and the sprite names of Atlas_InGame and Atlas_Character that they use.

Run it from the repository root after changing the layout below: python3 tools/world/make_world_data.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import read_dicts, read_rows  # noqa: E402
from common.ui import t  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'battle'))
from battle_area import SPRITES_INGAME as BATTLE_SPRITES_INGAME, battle_area  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import merge_board  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

# The stage's grid covers the camera's default bounds: x -28..47, y -30..35, one cell a unit.
GRID_MIN = (-28, -30)
GRID_SIZE = (75, 65)

COLUMNS = [-21, -11, -1, 9, 19, 29]
ROWS = [25, 14, 3, -8]
# (row, column) of each facility, by index: the early chain stands together around the Gate.
SLOTS = {
    4: (14, -21), 2: (14, -11), 1: (14, -1), 3: (14, 9), 5: (14, 19), 10: (14, 29),
    11: (3, -21), 8: (3, -11), 7: (3, -1), 6: (3, 9), 9: (3, 19), 12: (3, 29),
    13: (-8, -21), 14: (-8, -11), 15: (-8, -1), 16: (-8, 9), 17: (-8, 19), 18: (-8, 29),
    19: (25, -1), 20: (25, 9),
}
KINDS = {1: 'Facility_Gate', 2: 'Facility_Chapel', 4: 'Facility_Creatures', 5: 'Facility_Altar',
         9: 'Facility_Dungeon', 10: 'Facility_Casino'}
BACK = 3
FRONT = 0
GATE_POSITIONS = 60  # the Gate's highest believer cap
CHAPEL_POSITIONS = 12  # more than the Chapel's highest cap of 10
LORD_CELL = (2, 15)
# The follower camp stands above the Gate's road, in the entry view: one place per follower of the camp's
# maximum (5) and one for the extra-follower package.
CAMP_ORIGIN = (4, 18)
CAMP_PLACES = 6
# Where the camp's followers line up for an initiation: beside the Gate's door, in front of the Altar (fewer
# places than the camp holds: the last ones share the last place).
# Cells by their offset from the facility's door cell.
GATE_FOLLOWER_CELLS = [(3, 0), (4, 0), (5, 0), (3, 1), (4, 1), (5, 1)]
# The chosen one stands first; the cell at its right stays free for the lord's judgement.
ALTAR_FOLLOWER_CELLS = [(-1, -3), (1, -3), (2, -3)]
LEFT = 1


def sprite(atlas, name, order=0, color=None, material=None):
    c = {"type": "SpriteRenderer", "sprite": f"{atlas}/{name}", "sortingOrder": order}
    if color:
        c["color"] = color
    if material:
        c["material"] = material
    return c


def footprint(idx):
    cy, cx = SLOTS[idx]
    return {(x, y) for x in range(cx - 1, cx + 2) for y in range(cy, cy + 3)}


def work_cells(idx):
    """Work positions with facings, nearest the door first."""
    cy, cx = SLOTS[idx]
    if idx == 1:
        cells = [(x, y) for y in range(cy - 1, cy - 7, -1) for x in range(cx - 4, cx + 6)]
        return [(c, FRONT) for c in cells[:GATE_POSITIONS]]
    if idx == 2:
        cells = [(x, y) for y in (cy - 1, cy - 2) for x in range(cx - 2, cx + 4)]
        return [(c, BACK) for c in cells[:CHAPEL_POSITIONS]]
    return [((x, cy - 1), BACK) for x in range(cx - 1, cx + 2)]


def currency_cells(idx):
    cy, cx = SLOTS[idx]
    if idx in (1, 2):
        return []
    return [(x, cy - 2) for x in range(cx - 1, cx + 2)]


def centre(cell):
    return [cell[0] + 0.5, cell[1] + 0.5]


def blocks(cells_in):
    """Row runs of a set of cells as tile blocks."""
    out = []
    rows = {}
    for (x, y) in cells_in:
        rows.setdefault(y, []).append(x)
    for y in sorted(rows):
        xs = sorted(rows[y])
        start = prev = xs[0]
        for x in xs[1:] + [None]:
            if x is not None and x == prev + 1:
                prev = x
                continue
            out.append((start, y, prev - start + 1))
            if x is not None:
                start = prev = x
    return out


def anim_component(controller):
    return {"type": "Animator", "controller": f"anim/{controller}"}


def frames(animator_path, renderer_path, states):
    return {"type": "StateSpriteFrames", "animator": animator_path, "spriteRenderer": renderer_path, "atlas": 1,
            "states": [{"state": k, "frames": v} for k, v in states]}


def world_text(name, pos, size, font, color="#FFF8E8"):
    """A text standing in the world: its own world-space canvas, 100 canvas units a world unit."""
    return {"name": name, "layer": 5,
            "transform": {"type": "RectTransform", "sizeDelta": list(size), "position": [pos[0], pos[1], 0],
                          "scale": [0.01, 0.01, 1]},
            "components": [{"type": "Canvas", "renderMode": 2, "sortingOrder": 7},
                           {"type": "Text", "text": "", "fontSize": font, "color": color, "alignment": 4,
                            "bold": True, "raycastTarget": False}]}


def follower_places(cells, facing, oy_ox):
    oy, ox = oy_ox
    return [{"name": f"Follower_{i}", "transform": t(c[0] + 0.5 - ox, c[1] + 0.5 - oy),
             "components": [{"type": "CharacterDirInfo", "workDir": facing}]} for i, c in enumerate(cells)]


def special(idx, at):
    """The children, the component fields and the parts of the built model (shown only once it is open) that a
    facility kind adds to the common building."""
    cy, cx = SLOTS[idx]
    model = f"{at}Model/Active/"
    if idx == 1:
        cells = [(cx + dx, cy + dy) for (dx, dy) in GATE_FOLLOWER_CELLS]
        kids = [{"name": "FollowerPos", "transform": t(0, 0),
                 "children": follower_places(cells, LEFT, (cy, cx + 0.5))}]
        return kids, {"list_Pos_Followers": [f"{at}FollowerPos/Follower_{i}" for i in range(len(cells))]}, []
    if idx == 5:
        cells = [(cx + dx, cy + dy) for (dx, dy) in ALTAR_FOLLOWER_CELLS]
        kids = [{"name": "FollowerPos", "transform": t(0, 0), "children": follower_places(cells, BACK, (cy, cx + 0.5))}]
        parts = [
            # The drum beats beside the altar, then hops towards the shark's pond on the left.
            {"name": "DrumParent", "transform": t(2.3, 0.4), "children": [
                {"name": "DrumGroup", "transform": t(0, 0), "components": [{"type": "SortingGroup", "sortingOrder": 0}],
                 "children": [{"name": "Drum", "transform": t(0, 0),
                               "components": [sprite("Atlas_InGame", "Prop_Drum_0", 4), anim_component("Drum"),
                                              frames(f"{model}DrumParent/DrumGroup/Drum",
                                                     f"{model}DrumParent/DrumGroup/Drum",
                                                     [("Idle", ["Prop_Drum_0"]),
                                                      ("Drum", ["Prop_Drum_1", "Prop_Drum_0"] * 2)])]}]}]},
            {"name": "Pond", "transform": t(-4.5, -1.55), "components": [sprite("Atlas_InGame", "Prop_Pond", -4)]},
            {"name": "Shark", "transform": t(-4.5, -1.75),
             "components": [sprite("Atlas_InGame", "Prop_Shark_0", 6), anim_component("Shark"),
                            frames(f"{model}Shark", f"{model}Shark",
                                   [("Hidden", []), ("Shark", ["Prop_Shark_0", "Prop_Shark_1", "Prop_Shark_2",
                                                               "Prop_Shark_2"])])]},
        ]
        return kids, {"list_Pos_Followers": [f"{at}FollowerPos/Follower_{i}" for i in range(len(cells))],
                      "ani_Shark": f"{model}Shark", "ani_Drum": f"{model}DrumParent/DrumGroup/Drum",
                      "parent_Drum": f"{model}DrumParent", "sortingGroup_Drum": f"{model}DrumParent/DrumGroup"}, parts
    if idx == 2:
        kids = [{"name": "Panel", "active": False, "transform": t(2.6, 0.1),
                 "components": [sprite("Atlas_InGame", "Prop_Chapel_Sign", 4)]}]
        return kids, {"obj_Panel": f"{at}Panel"}, []
    if idx == 4:
        kids = [
            # Above the merge board, which covers the den while it is played.
            {"name": "SpeechPos", "transform": t(0, 4.5)},
            {"name": "SpeechCharacter", "transform": t(0, -1),
             # Over the merge board, which it talks about.
             "components": [sprite("Atlas_InGame", "Creature_Guide_0", 31), anim_component("CreatureGuide"),
                            frames(f"{at}SpeechCharacter", f"{at}SpeechCharacter",
                                   [("Idle", ["Creature_Guide_0", "Creature_Guide_1"])])]},
            merge_board.merge_board(at),
        ]
        return kids, {"tr_SpeechBubble": f"{at}SpeechPos", "anim_Character": f"{at}SpeechCharacter",
                      "mergeManager": f"{at}MergeBoard"}, []
    if idx == 9:
        # The battle area, with its engine, tiles and fighter template, comes from the battles' own data.
        kids = [battle_area(at)]
        parts = [
            {"name": "DoorL", "transform": t(-0.83, 0.02, 0),
             "components": [sprite("Atlas_InGame", "Facility_09_DoorL", 2)]},
            {"name": "DoorR", "transform": t(0.83, 0.02, 0),
             "components": [sprite("Atlas_InGame", "Facility_09_DoorR", 2)]},
        ]
        return kids, {"text_Unlock": f"{at}Chapter/Board/text_Unlock", "battleManager": f"{at}Battle",
                      "sp_DoorL": f"{model}DoorL", "sp_DoorR": f"{model}DoorR"}, parts
    if idx == 10:
        slots = len(work_cells(idx))
        parts = [{"name": "Slots", "transform": t(0, 0), "children": [
            {"name": f"Slot_{i}", "transform": {"type": "Transform", "position": [i - 1, 0.55, 0],
                                                "scale": [0.6, 0.6, 1]},
             "components": [sprite("Atlas_InGame", "BG_SlotAni_0", 5), anim_component("SlotMachine"),
                            frames(f"{model}Slots/Slot_{i}", f"{model}Slots/Slot_{i}",
                                   [("BG_SlotAni", ["BG_SlotAni_0", "BG_SlotAni_1"])])]} for i in range(slots)]},
            {"name": "SlotEffects", "transform": t(0, 0), "children": [
                {"name": f"Effect_{i}", "active": False, "transform": t(i - 1, 1.5),
                 "components": [sprite("Atlas_InGame", "Fx_Star", 8),
                                {"type": "TweenScriptComponent", "AutoPlay": False, "OnEnablePlay": True,
                                 "Tweens": [{"TweenType": 8, "useFrom": True, "From": [0.2, 0.2, 1],
                                             "To": [0.9, 0.9, 1], "Duration": 0.3, "EaseType": 27},
                                            {"TweenType": 2, "Value": 0, "Duration": 0.4, "EaseType": 5}]}]}
                for i in range(slots)]}]
        return [], {"list_SlotAnis": [f"{model}Slots/Slot_{i}" for i in range(slots)],
                    "list_SlotEffs": [f"{model}SlotEffects/Effect_{i}" for i in range(slots)]}, parts
    return [], {}, []


# The lord's place at an initiation (the Gate's believers wait in the rows below its door), and the place of the
# Creature Den's speech character, under the merge board.
LOAD_POS = {1: t(-2.5, 1.0), 4: t(0, -3.0)}


def facility(idx):
    cy, cx = SLOTS[idx]
    name = f"Facility_{idx:02d}"
    # The object stands on the door step: the middle of the footprint's bottom edge.
    ox, oy = cx + 0.5, cy
    work = work_cells(idx)
    cur = currency_cells(idx)
    at = f"Facilities/{name}/"
    extra_children, extra_fields, model_parts = special(idx, at)
    chapter_children = []
    if idx == 9:
        # The board beside the Dungeon names the chapter it opens in while it waits for it.
        chapter_children = [{"name": "Board", "transform": t(2.7, -3.0),
                             "components": [sprite("Atlas_InGame", "Prop_Dungeon_Board", 5)],
                             "children": [world_text("text_Unlock", (0, 0.5), (250, 70), 30)]}]
    children = [
        {"name": "Pos_UI", "transform": t(0, 3.4)},
        {"name": "Pos_UnlockUI", "transform": t(0, 1.4)},
        {"name": "Pos_ChapterUI", "transform": t(0, 3.1)},
        # The lord's place at an initiation; the Gate's believers wait in the rows below its door.
        {"name": "Pos_Load", "transform": LOAD_POS.get(idx, t(-2.5, -0.5))},
        {"name": "Pos_Manager", "transform": t(2.3, 0.2)},
        {"name": "Model", "transform": t(0, 0), "children": [
            {"name": "Active", "transform": t(0, 0), "components": [sprite("Atlas_InGame", name, 0)],
             "children": model_parts},
            {"name": "Disable", "transform": t(0, 0),
             "components": [sprite("Atlas_InGame", name, 0, material="GrayScaleFacility")]},
        ]},
        {"name": "Chapter", "active": False, "transform": t(0, 3.0),
         "components": [sprite("Atlas_UI_Common", "Common_Icon_Alarm_Notice", 6)], "children": chapter_children},
        {"name": "MergeLock", "active": False, "transform": t(1.1, 0.6),
         "components": [sprite("Atlas_UI_Common", "Common_Icon_Lock", 6)]},
        {"name": "Manager", "active": False, "transform": t(2.3, 0.2), "children": [
            {"name": "Empty", "transform": t(0, 0),
             "components": [sprite("Atlas_Character", "ManagerFigure_Idle_Front", 5, color="#FFFFFF80")]},
            {"name": "Reddot", "active": False, "transform": t(0.4, 1.2),
             "components": [sprite("Atlas_UI_Common", "Common_Icon_RedDot", 7)]},
            {"name": "Alarm", "active": False, "transform": t(-0.4, 1.2),
             "components": [sprite("Atlas_UI_Common", "Common_Icon_Alarm_Warning", 7)]},
        ]},
        {"name": "FxBuild", "active": False, "transform": t(0, 0),
         "components": [sprite("Atlas_InGame", "Facility_Construction", 2)]},
        {"name": "FxOpen", "active": False, "transform": t(0, 1.5),
         "components": [{"type": "BuildingOpenEffect", "autoRemove": True, "targetTime": 1.0},
                        sprite("Atlas_UI_Common", "Fx_Star", 8)]},
        {"name": "Lock", "active": False, "transform": t(0, 1.4),
         "components": [sprite("Atlas_UI_Common", "Common_Icon_Lock", 6)]},
        {"name": "Unlock", "active": False, "transform": t(0, 3.2),
         "components": [sprite("Atlas_UI_Common", "Common_Icon_Arrow_Down", 6)]},
        {"name": "TouchArea", "tag": "Facility", "transform": t(0, 0),
         "components": [{"type": "BoxCollider2D", "size": [3, 3], "offset": [0, 1.4]},
                        {"type": "ClickCallback", "targetTagName": "Facility"}]},
        {"name": "WorkPos", "transform": t(0, 0), "children": [
            {"name": f"Work_{i}", "transform": t(centre(c)[0] - ox, centre(c)[1] - oy),
             "components": [{"type": "CharacterDirInfo", "workDir": d}]} for i, (c, d) in enumerate(work)]},
        {"name": "CurrencyPos", "transform": t(0, 0), "children": [
            {"name": f"Currency_{i}", "transform": t(centre(c)[0] - ox, centre(c)[1] - oy)}
            for i, c in enumerate(cur)]},
    ] + extra_children
    # Template references run from the stage's root.
    link = {
        "type": "Facility_BaseLink",
        "tr_Pos_UI": at + "Pos_UI", "tr_Pos_UnlockUI": at + "Pos_UnlockUI", "tr_Pos_ChapterUI": at + "Pos_ChapterUI",
        "tr_Pos_Load": at + "Pos_Load", "tr_Pos_Manager": at + "Pos_Manager",
        "obj_Model": at + "Model", "obj_Model_Disable": at + "Model/Disable", "obj_Model_Active": at + "Model/Active",
        "obj_Model_Chapter": at + "Chapter", "obj_Model_MergeLock": at + "MergeLock",
        "obj_Manager": at + "Manager", "obj_Manager_Empty": at + "Manager/Empty",
        "obj_Manager_Reddot": at + "Manager/Reddot", "obj_Manager_Alarm": at + "Manager/Alarm",
        "obj_FxBuild": at + "FxBuild", "fx_BuildingOpen": at + "FxOpen",
        "obj_Lock": at + "Lock", "obj_Unlock": at + "Unlock", "obj_TouchArea": at + "TouchArea",
        "list_Pos_Work": [f"{at}WorkPos/Work_{i}" for i in range(len(work))],
        "list_Pos_Currency": [f"{at}CurrencyPos/Currency_{i}" for i in range(len(cur))],
    }
    return {
        "name": name,
        "transform": t(ox, oy),
        "components": [dict({"type": KINDS.get(idx, "Facility_Base"), "idx": idx, "baseLink": at[:-1]},
                            **extra_fields), link],
        "children": children,
    }


def stage():
    gx, gy = GRID_MIN
    w, h = GRID_SIZE
    every = {(x, y) for x in range(gx, gx + w) for y in range(gy, gy + h)}
    plots = set()
    for idx in SLOTS:
        plots |= footprint(idx)
    walkable = every - plots
    ground = [{"x": x, "y": y, "width": n, "height": 1, "tile": "Tile_Grass"} for (x, y, n) in blocks(walkable)]
    # A few flower beds and a pond for the eye.
    for (x, y) in [(-25, 30), (44, -27), (-26, -24), (45, 31), (10, -26), (-2, 32)]:
        ground.append({"x": x, "y": y, "width": 2, "height": 2, "tile": "Tile_Grass_Flowers"})
    road_rows = [r - 8 for r in ROWS]
    road_cols = [c + 5 for c in COLUMNS[:-1]]
    top, bottom = ROWS[0] + 4, road_rows[-1]
    left, right = COLUMNS[0] - 4, COLUMNS[-1] + 4
    roads = []
    for y in road_rows:
        roads.append({"x": left, "y": y, "width": right - left + 1, "height": 1, "tile": "Tile_Road_H"})
    for x in road_cols:
        for (y0, y1) in zip([bottom] + road_rows[::-1], road_rows[::-1] + [top]):
            if y1 - y0 > 1:
                roads.append({"x": x, "y": y0 + 1, "width": 1, "height": y1 - y0 - 1, "tile": "Tile_Road_V"})
        for y in road_rows:
            roads.append({"x": x, "y": y, "width": 1, "height": 1, "tile": "Tile_Road_Cross"})
    plot_tiles = [{"x": x, "y": y, "width": n, "height": 1, "tile": "Tile_Dirt"} for (x, y, n) in blocks(plots)]
    centre_x = gx + w / 2
    centre_y = gy + h / 2
    order = sorted(SLOTS)
    camp = follower_camp()
    return {
        "name": "Stage_01",
        "transform": t(0, 0),
        "components": [
            {"type": "InGameBaseStage", "IngameAstar": "Astar", "CameraPadding": ".", "tr_LordPos": "LordPos",
             "list_Facility": [f"Facilities/Facility_{i:02d}" for i in order], "followerCamp": "FollowerCamp"},
            # The entry view takes in the Gate and the first workshops around it.
            {"type": "InGameCameraPadding", "camStartZoom": 13, "camStartPosition": [4.0, 12.0]},
        ],
        "children": [
            {"name": "Grid", "transform": t(0, 0), "components": [{"type": "Grid", "cellSize": [1, 1, 0]}],
             "children": [
                 {"name": "Ground", "transform": t(0, 0),
                  "components": [{"type": "Tilemap", "atlas": "Atlas_InGame", "tiles": ground},
                                 {"type": "TilemapRenderer", "sortingOrder": -30}]},
                 {"name": "Plots", "transform": t(0, 0),
                  "components": [{"type": "Tilemap", "atlas": "Atlas_InGame", "tiles": plot_tiles},
                                 {"type": "TilemapRenderer", "sortingOrder": -8}]},
                 {"name": "Roads", "transform": t(0, 0),
                  "components": [{"type": "Tilemap", "atlas": "Atlas_InGame", "tiles": roads},
                                 {"type": "TilemapRenderer", "sortingOrder": -6}]},
             ]},
            {"name": "Astar", "transform": t(centre_x, centre_y),
             "components": [{"type": "InGameAstar", "MapGrid": "Grid", "ObstacleMap": "Grid/Ground",
                             "GridWorldSize": [w, h, 0]}]},
            {"name": "Facilities", "transform": t(0, 0), "children": [facility(i) for i in order]},
            camp,
            decorations(),
            {"name": "LordPos", "transform": t(LORD_CELL[0] + 0.5, LORD_CELL[1] + 0.5)},
        ],
    }


def follower_camp():
    """The camp: a tent with its fire, the followers' places in a row before it (the last one the extra place
    of the package) and the places they walk in from, at the tent's door."""
    x0, y0 = CAMP_ORIGIN
    cx, cy = x0 + 3, y0 + 0.5
    places = [{"name": f"Place_{i}", "transform": t(x0 + 0.5 + i - cx, 0),
               "components": [{"type": "CharacterDirInfo", "workDir": FRONT}]} for i in range(CAMP_PLACES)]
    starts = [{"name": f"Start_{i}", "transform": t(-0.3 + 0.12 * i, 1.2)} for i in range(CAMP_PLACES)]
    return {"name": "FollowerCamp", "transform": t(cx, cy),
            "components": [{"type": "FollowerCamp", "obj_EmptyAddImg": "FollowerCamp/EmptyAddImg",
                            "tr_Pos_UI": "FollowerCamp/Pos_UI",
                            "list_Pos": [f"FollowerCamp/Places/Place_{i}" for i in range(CAMP_PLACES)],
                            "list_Pos_Start": [f"FollowerCamp/Starts/Start_{i}" for i in range(CAMP_PLACES)]}],
            "children": [
                {"name": "Tent", "transform": t(0, 1.3), "components": [sprite("Atlas_InGame", "Camp_Tent", 1)]},
                {"name": "Fire", "transform": t(-2.4, 1.1), "components": [sprite("Atlas_InGame", "Camp_Fire", 2)]},
                # The widget hangs over the road in front of the row's left end, below the top of the entry
                # view: centred on the row it would sit under the Sawmill's panel, next door on the right.
                {"name": "Pos_UI", "transform": t(-2.5, -1.3)},
                {"name": "Places", "transform": t(0, 0), "children": places},
                {"name": "Starts", "transform": t(0, 0), "children": starts},
                {"name": "EmptyAddImg", "active": False, "transform": t(x0 + CAMP_PLACES - 0.5 - cx, 0),
                 "components": [sprite("Atlas_InGame", "Camp_EmptyPlace", 3)]},
            ]}


def flag(name, x, y):
    return {"name": name, "transform": t(x, y),
            "components": [sprite("Atlas_InGame", "Deco_Flag_0", 3), anim_component("Flag"),
                           {"type": "DecoAnimation", "aniName": "Wait", "isRandomStart": True, "aniSpeed": 1},
                           frames(f"Decorations/{name}", f"Decorations/{name}",
                                  [("Wait", ["Deco_Flag_0", "Deco_Flag_1", "Deco_Flag_2", "Deco_Flag_1"])])]}


def decorations():
    """The scenery: pennants about the camp and the Gate, a bridge over the brook that is laid in chapter 3, and
    a launch pad the world keeps hidden."""
    x0, y0 = CAMP_ORIGIN
    flags = [flag("Flag_0", x0 - 0.6, y0 + 0.6), flag("Flag_1", x0 + 6.6, y0 + 0.6), flag("Flag_2", -4.6, 16.2),
             flag("Flag_3", 1.5, 15.6)]
    brook = [{"name": f"Brook_{i}", "transform": {"type": "Transform", "position": [-12.1, 19.2 + 2.3 * i, 0],
                                                  "rotation": [0, 0, 90]},
              "components": [sprite("Atlas_InGame", "Prop_Pond", -5)]} for i in range(3)]
    # It lies on the bank until chapter 3, then spans the brook.
    bridge = {"name": "Bridge", "transform": t(-8.6, 23.6),
              "components": [sprite("Atlas_InGame", "Deco_Bridge", -3),
                             {"type": "ChapterOpenChangePos", "unlockChapter": 3, "pos_Before": [-8.6, 23.6],
                              "pos_After": [-12.1, 21.5]}]}
    pad = {"name": "LaunchingPad", "transform": t(24.5, 6.5),
           "components": [{"type": "LaunchingPad", "ani": "Decorations/LaunchingPad", "delayTime": 0.15,
                           "targetSRs": ["Decorations/LaunchingPad"], "grayScaleMat": "GrayScaleFacility"},
                          {"type": "Animation", "playAutomatically": False,
                           "clip": {"name": "Launch", "length": 0.5, "loop": False}},
                          sprite("Atlas_InGame", "Deco_LaunchPad", -2)]}
    return {"name": "Decorations", "transform": t(0, 0), "children": flags + brook + [bridge, pad]}


FACINGS = ["Front", "Left", "Right", "Back"]
WORK_STATES = (["Work_Gun_" + f for f in FACINGS] + ["Work_MakeGun"] + ["Work_Cultivation_" + f for f in FACINGS] +
               ["Work_Distillery", "Work_Refinery", "Work_Slot", "Work_GunSmithing", "Work_Gold", "Work_Cigar",
                "Work_Lighter", "Work_CockTail", "Work_Cooking", "Work_Drug", "Work_GoldRing", "Work_FireBlast",
                "Work_Fryingpan"])


def animator():
    states = []
    for s, length in [("Idle", 1.0), ("Move", 0.5), ("Work", 0.6), ("Death", 1.0)]:
        for f in FACINGS:
            states.append({"name": f"{s}_{f}", "length": length, "loop": s != "Death"})
    states.append({"name": "Wait", "length": 1.2, "loop": True})
    for name in WORK_STATES:
        states.append({"name": name, "length": 0.6, "loop": True})
    for f in FACINGS:
        states.append({"name": f"Clap_{f}", "length": 0.4, "loop": True})
    # The initiations': the follower's fright and contract, the lord's judgement, a new believer's entrance.
    states.append({"name": "Judgement_Scared", "length": 0.3, "loop": True})
    states.append({"name": "Judgement_Boss", "length": 0.5833333, "loop": False})
    states.append({"name": "Work_Contract", "length": 0.6, "loop": True})
    states.append({"name": "Show", "length": 0.5, "loop": False})
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "Idle_Front", "states": states,
                                          "transitions": []}]}


def prop_animator(default, states, transitions=()):
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": default,
                                          "states": [{"name": n, "length": length, "loop": loop}
                                                     for (n, length, loop) in states],
                                          "transitions": [{"from": a, "to": b, "hasExitTime": True, "exitTime": 1.0,
                                                           "duration": 0} for (a, b) in transitions]}]}


PROP_ANIMATORS = {
    "Drum": prop_animator("Idle", [("Idle", 1.0, True), ("Drum", 0.4, False)], [("Drum", "Idle")]),
    "Shark": prop_animator("Hidden", [("Hidden", 1.0, True), ("Shark", 0.6, False)], [("Shark", "Hidden")]),
    "SlotMachine": prop_animator("BG_SlotAni", [("BG_SlotAni", 0.3, True)]),
    "Flag": prop_animator("Wait", [("Wait", 0.9, True)]),
    "CreatureGuide": prop_animator("Idle", [("Idle", 1.2, True)]),
    "MergeShark": prop_animator(*merge_board.SHARK_ANIMATOR),
}


def manager_figure():
    """The manager figure: its model ("Manager_<idx>") is loaded under Body; the equip effect over its head."""
    fields = {"type": "InGameManager", "charAnim": None, "charRoot": "Body", "tr_UIRoot": "UIRoot",
              "obj_EquipEff": "EquipEff", "obj_EquipEff_UP": "EquipEff/Up", "obj_EquipEff_DOWN": "EquipEff/Down"}
    return {"name": "InGameManager", "transform": t(0, 0), "components": [fields], "children": [
        {"name": "Body", "transform": t(0, 0)},
        {"name": "UIRoot", "transform": t(0, 1.7)},
        {"name": "EquipEff", "active": False, "transform": t(0, 1.5), "children": [
            {"name": "Glow", "transform": t(0, 0), "components": [sprite("Atlas_UI_Common", "Fx_Ring", 11,
                                                                          color="#F2B632A0")]},
            {"name": "Up", "active": False, "transform": t(0, 0),
             "components": [sprite("Atlas_UI_Common", "Common_Icon_Arrow_Up", 12)]},
            {"name": "Down", "active": False, "transform": t(0, 0),
             "components": [sprite("Atlas_UI_Common", "Common_Icon_Arrow_Down", 12)]}]}]}


def manager_model(idx):
    prefix = f"Manager_{idx}"
    return {"name": prefix, "transform": t(0, 0),
            "components": [sprite("Atlas_Character", f"{prefix}_Idle_Front", 10),
                           {"type": "Animator", "controller": "anim/Believer"},
                           {"type": "CharacterPose", "animator": ".", "spriteRenderer": ".", "prefix": prefix,
                            "workFrames": 1}]}


def manager_indices():
    return [int(r[0]) for r in read_rows('Manager_Info.csv')[1:] if r]


def character(name, component, prefix, tint=None, carry=False):
    body = [sprite("Atlas_Character", f"{prefix}_Idle_Front", 10, color=tint),
            {"type": "Animator", "controller": "anim/Believer"},
            {"type": "CharacterPose", "animator": "Body", "spriteRenderer": "Body", "prefix": prefix,
             "workFrames": 2 if prefix != "ManagerFigure" else 1}]
    fields = {"type": component, "charAnim": "Body", "charRoot": "Body", "tr_UIRoot": "UIRoot"}
    children = [{"name": "Body", "transform": t(0, 0), "components": body},
                {"name": "UIRoot", "transform": t(0, 1.7)}]
    if carry:
        fields["sp_Currency"] = "Carry"
        children.append({"name": "Carry", "active": False, "transform": t(0, 1.35),
                         "components": [sprite("Atlas_Character", "Item_Currency04", 11)]})
    return {"name": name, "transform": t(0, 0), "components": [fields], "children": children}


def sprite_names():
    facilities = [f"Facility_{i:02d}" for i in range(1, 21)]
    ingame = facilities + ["Facility_Construction", "Facility_LevelUp", "Tile_Grass", "Tile_Grass_Flowers",
                           "Tile_Dirt", "Tile_Road_H", "Tile_Road_V", "Tile_Road_Cross"]
    chars = []
    for who in ["Believer", "Lord", "Follower", "ManagerFigure"]:
        for f in FACINGS:
            chars.append(f"{who}_Idle_{f}")
            chars += [f"{who}_Move_{f}_{i}" for i in range(4)]
            if who != "ManagerFigure":
                chars += [f"{who}_Work_{f}_{i}" for i in range(2)]
    currencies = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                  29, 30, 31]
    chars += [f"Item_Currency{c:02d}" for c in currencies] + ["Bubble_Money", "Bubble_Speech"]
    chars += [f"Manager_{i}_Idle_{f}" for i in manager_indices() for f in FACINGS]
    ingame += ["Prop_Drum_0", "Prop_Drum_1", "Prop_Shark_0", "Prop_Shark_1", "Prop_Shark_2", "Prop_Pond",
               "Deco_Flag_0", "Deco_Flag_1", "Deco_Flag_2", "Camp_Tent", "Camp_Fire", "Camp_EmptyPlace",
               "Deco_Bridge", "Deco_LaunchPad", "Prop_Chapel_Sign", "Prop_Dungeon_Board", "Merge_Board",
               "Creature_Guide_0", "Creature_Guide_1", "BG_SlotAni_0", "BG_SlotAni_1", "Facility_09_DoorL",
               "Facility_09_DoorR", "Fx_Star"]
    return ingame, chars


def merge_item_icons():
    """Every icon the merge item table names, and the inventory box's open face."""
    rows = read_dicts('Merge_Item_Info.csv')
    icons = [r['_icon'] for r in rows if r['_icon']]
    icons += [r['_icon'] + '_2' for r in rows if r['_index'] == '1000001' and r['_icon']]
    return icons


def write(path, data, compact=False):
    if compact:
        files.write_json(os.path.join(ASSETS, path), data, separators=(',', ':'))
    else:
        files.write_json(os.path.join(ASSETS, path), data, indent=1)


def main():
    write('Stage_01.json', stage())
    write(os.path.join('anim', 'Believer.json'), animator())
    write('InGameBeliever.json', character("InGameBeliever", "InGameBeliever", "Believer", carry=True))
    write('InGameBelieverAds.json',
          character("InGameBelieverAds", "InGameBeliever", "Believer", tint="#FFE7A0", carry=True))
    write('InGameLord.json', character("InGameLord", "InGameLord", "Lord"))
    write('InGameManager.json', manager_figure())
    write('InGameFollower.json', character("InGameFollower", "InGameFollower", "Follower"))
    for idx in manager_indices():
        write(f'Manager_{idx}.json', manager_model(idx))
    for name, controller in PROP_ANIMATORS.items():
        write(os.path.join('anim', name + '.json'), controller)
    ingame, chars = sprite_names()
    files.add_sprites('Atlas_InGame', ingame + BATTLE_SPRITES_INGAME + merge_board.SPRITES_INGAME)
    files.add_sprites('Atlas_UI_Merge', merge_board.SPRITES_MERGE + merge_item_icons())
    files.add_sprites('Atlas_Character', chars)


if __name__ == '__main__':
    main()
