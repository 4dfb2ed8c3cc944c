#!/usr/bin/env python3
"""Writes the idle world's stage and character data: assets/Stage_01.json, the character templates, the
believer's animator and the sprite names of Atlas_InGame and Atlas_Character that they use.

Run it from the repository root after changing the layout below: python3 tools/world/make_world_data.py
"""

import json
import os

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
CAMP_ORIGIN = (-21, 25)
CAMP_PLACES = 6


def t(x, y, z=0):
    return {"type": "Transform", "position": [x, y, z]}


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


def facility(idx):
    cy, cx = SLOTS[idx]
    name = f"Facility_{idx:02d}"
    # The object stands on the door step: the middle of the footprint's bottom edge.
    ox, oy = cx + 0.5, cy
    work = work_cells(idx)
    cur = currency_cells(idx)
    children = [
        {"name": "Pos_UI", "transform": t(0, 3.4)},
        {"name": "Pos_UnlockUI", "transform": t(0, 1.4)},
        {"name": "Pos_ChapterUI", "transform": t(0, 3.1)},
        {"name": "Pos_Load", "transform": t(-2.5, -0.5)},
        {"name": "Pos_Manager", "transform": t(2.3, 0.2)},
        {"name": "Model", "transform": t(0, 0), "children": [
            {"name": "Active", "transform": t(0, 0), "components": [sprite("Atlas_InGame", name, 0)]},
            {"name": "Disable", "transform": t(0, 0),
             "components": [sprite("Atlas_InGame", name, 0, material="GrayScaleFacility")]},
        ]},
        {"name": "Chapter", "active": False, "transform": t(0, 3.0),
         "components": [sprite("Atlas_UI_Common", "Common_Icon_Alarm_Notice", 6)]},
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
    ]
    # Template references run from the stage's root.
    at = f"Facilities/{name}/"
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
        "components": [{"type": KINDS.get(idx, "Facility_Base"), "idx": idx, "baseLink": at[:-1]}, link],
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
    camp = {"name": "FollowerCamp", "transform": t(CAMP_ORIGIN[0] + 0.5, CAMP_ORIGIN[1]),
            "components": [{"type": "FollowerCamp"}],
            "children": [{"name": f"Place_{i}", "transform": t(i - 2.5, -1.5)} for i in range(CAMP_PLACES)]}
    return {
        "name": "Stage_01",
        "transform": t(0, 0),
        "components": [
            {"type": "InGameBaseStage", "IngameAstar": "Astar", "CameraPadding": ".", "tr_LordPos": "LordPos",
             "list_Facility": [f"Facilities/Facility_{i:02d}" for i in order], "followerCamp": "FollowerCamp"},
            # The entry view takes in the Gate and the first workshops around it.
            {"type": "InGameCameraPadding", "camStartZoom": 13, "camStartPosition": [4.0, 8.0]},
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
            {"name": "LordPos", "transform": t(LORD_CELL[0] + 0.5, LORD_CELL[1] + 0.5)},
        ],
    }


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
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "Idle_Front", "states": states,
                                          "transitions": []}]}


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
    return ingame, chars


def write(path, data, compact=False):
    with open(os.path.join(ASSETS, path), 'w') as f:
        if compact:
            json.dump(data, f, separators=(',', ':'))
        else:
            json.dump(data, f, indent=1)
        f.write('\n')


def write_atlas(name, sprites):
    path = os.path.join(ASSETS, 'atlases', name + '.json')
    with open(path) as f:
        atlas = json.load(f)
    listed = atlas.get("sprites", [])
    if isinstance(listed, list):
        atlas["sprites"] = sorted(set(listed) | set(sprites))
    write(os.path.join('atlases', name + '.json'), atlas)


def main():
    write('Stage_01.json', stage())
    write(os.path.join('anim', 'Believer.json'), animator())
    write('InGameBeliever.json', character("InGameBeliever", "InGameBeliever", "Believer", carry=True))
    write('InGameBelieverAds.json',
          character("InGameBelieverAds", "InGameBeliever", "Believer", tint="#FFE7A0", carry=True))
    write('InGameLord.json', character("InGameLord", "InGameLord", "Lord"))
    write('InGameManager.json', character("InGameManager", "InGameManager", "ManagerFigure"))
    ingame, chars = sprite_names()
    write_atlas('Atlas_InGame', ingame)
    write_atlas('Atlas_Character', chars)


if __name__ == '__main__':
    main()
