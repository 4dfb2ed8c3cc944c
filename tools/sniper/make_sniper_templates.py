#!/usr/bin/env python3
"""Writes the sniper scene's data: the stage templates assets/Sniper/Stage_{bg}_{layout}.json (six layouts over
four backgrounds), the `_prefab` column of Sniper_Stage_Info.csv so every layout is played, the animator
controllers of the player, the gunmen and the hostages, the battle HUD, the result popup, the lobby page and
the entry popup, the sprite list of Atlas_Sniper with its SVG art, and the sniper texts in Localize.csv.
Rerun after changing a layout or the stage table."""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import read_rows, upsert, write_rows  # noqa: E402
from common.ui import image, keyed_text as text, rect, t, node as ui  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sniper_pass_ui  # noqa: E402
import sniper_reward_ui  # noqa: E402
import sniper_tabs  # noqa: E402
import sniper_stage_art  # noqa: E402
import sniper_weapon_art  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, '..', '..', 'assets')
INK = "#2A2136"
CREAM = "#FFF8E8"

# ---- stage layouts -------------------------------------------------------------------------------------
# Gunmen: (x, y, cover side: 0 none, -1 steps out to the left, 1 to the right, 2 coinciding markers).
# Bosses: (x, y, [firing points]). Hostages and barrels: (x, y).
LAYOUTS = {
    1: dict(gunmen=[(-6, 1, 1), (5, 2, -1), (-14, 3, 0), (13, 0, 1), (0, 5, 2), (-19, -1, 0), (19, 3, -1), (9, 6, 0)],
            bosses=[], hostages=[(-2, 0)], barrels=[(7, -1), (9, -1), (8, 0.6)]),
    2: dict(gunmen=[(-8, 2, 1), (8, 2, -1), (-15, 0, 0), (15, 1, 1), (-3, 6, 0), (3, 6, 2), (-20, 4, 0), (20, 4, 0)],
            bosses=[(0, 2, [(0, 2), (-5, 3), (5, 3)]), (-11, 6, [])],
            hostages=[(-5, 0), (11, 0)],
            barrels=[(-2, -1.5), (-0.5, -1.5), (1, -1.5), (1, 0), (-0.5, 0.5), (-2, 0)]),
    3: dict(gunmen=[(-4, 0, 2), (4, 0, 1), (-12, 3, -1), (12, 3, 0), (-18, 1, 1), (18, 1, 0), (0, 6, 0), (-8, 6, 0)],
            bosses=[(8, 6, [(8, 6), (14, 6)])], hostages=[], barrels=[]),
    4: dict(gunmen=[(-7, 1, 1), (7, 1, -1), (-13, 4, 0), (13, 4, 2), (-19, 0, 0), (19, 0, 1), (-2, 6, 0), (2, 6, 0)],
            bosses=[(0, 1, [(0, 1), (-4, 2)]), (16, 6, [(16, 6), (10, 6), (20, 5)])],
            hostages=[(-4, -1), (4, -1), (-10, 0), (10, 0)],
            barrels=[(-16, -1), (-14.5, -1), (15, -1), (16.5, -1)]),
    5: dict(gunmen=[(-5, 2, 1), (5, 2, -1), (-11, 0, 0), (11, 0, 0), (-16, 4, 1), (16, 4, 2), (0, 6, 0), (-20, 2, 0)],
            bosses=[(-2, 5, [(-2, 5), (3, 5)])], hostages=[(-8, -1), (8, -1), (2, 0)],
            barrels=[(-13, -1), (-11.5, -0.5)]),
    6: dict(gunmen=[(-9, 2, 1), (9, 2, -1), (-3, 0, 0), (3, 0, 2), (-16, 5, 0), (16, 5, 1), (-20, 0, 0), (20, 0, 0)],
            bosses=[(0, 4, [(0, 4)]), (12, 6, [(12, 6), (6, 6)])], hostages=[],
            barrels=[(-6, -1.5), (-4.5, -1.5), (-3, -1.5), (4.5, -1.5), (6, -1.5)]),
}
BOSS_LAYOUTS = [2, 4, 6]
PLAIN_LAYOUTS = [1, 3, 5]
PADDING = dict(cam_NormalZoom=10, cam_AimingZoom=4, cameraMinXPadding=-26, cameraMaxXPadding=26,
               cameraMinYPadding=-12, cameraMaxYPadding=16, PlayerWall_Y=-7.5)
SORT_LEDGE, SORT_ENEMY, SORT_COVER, SORT_BARREL, SORT_WALL = 5, 10, 20, 15, 60
LEDGE_FROM_Y = 0.5  # figures standing higher than this are up on a balcony, not on the street


def sprite(name, order, atlas="Atlas_Sniper", color=None):
    c = {"type": "SpriteRenderer", "sprite": f"{atlas}/{name}", "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def box(w, h, oy=0.0):
    return {"type": "BoxCollider2D", "size": [w, h], "offset": [0, oy]}


def circle(r, oy=0.0):
    return {"type": "CircleCollider2D", "radius": r, "offset": [0, oy]}


def hit(part, kind=0):
    return {"type": "InGameSniperEnemyHitBox", "hitType": kind, "part": part}


def figure_parts(kind, path):
    """The hit boxes of a standing figure: head, body and legs (Head 0, Body 1, Tail 2)."""
    return [
        {"name": "Hit_Head", "transform": t(0, 1.75), "components": [circle(0.38), hit(0, kind)]},
        {"name": "Hit_Body", "transform": t(0, 0.95), "components": [box(1.0, 1.0), hit(1, kind)]},
        {"name": "Hit_Tail", "transform": t(0, 0.22), "components": [box(0.8, 0.45), hit(2, kind)]},
    ]


def model(name, art, path):
    return {"name": "Model", "transform": t(0, 0),
            "components": [sprite(art, 0), {"type": "Animator", "controller": f"anim/{name}"},
                           {"type": "AnimatorListener"},
                           {"type": "CharacterParts", "tr_Body_Front": f"{path}/Model/Body_Front", "tr_Hand_R_Item": None,
                            "tr_Hand_L_Item": None, "tr_GunFx_R": None, "tr_GunFx_L": None}],
            "children": [{"name": "Body_Front", "transform": t(0, 1.0)}]}


def gunman(i, x, y, cover):
    name = f"Enemy_{i}"
    path = f"Enemies/{name}"
    comp = {"type": "InGameSniperEnemy", "charAnim": f"{path}/Model",
            "tr_UIRoot": f"{path}/UIRoot", "obj_TargetArrow": f"{path}/TargetArrow", "obj_DeathEffect": f"{path}/DeathFx",
            "pos_Bullet": f"{path}/Muzzle", "moveSpeed": 2}
    children = [model("SniperEnemy", "Sniper_Gunman", path),
                {"name": "UIRoot", "transform": t(0, 2.5)},
                {"name": "Muzzle", "transform": t(0.6, 1.1)},
                {"name": "TargetArrow", "transform": t(0, 2.9), "components": [sprite("Sniper_TargetArrow", 1)]},
                {"name": "DeathFx", "active": False, "transform": t(0, 1), "components": [sprite("Sniper_DeathFx", 2)]}]
    children += figure_parts(0, path)
    if cover:
        step = 0 if cover == 2 else 1.8 * cover
        comp["pos_Hide"] = f"{path}/Pos_Hide"
        comp["pos_Attack"] = f"{path}/Pos_Attack"
        children += [{"name": "Pos_Hide", "transform": t(0, 0)}, {"name": "Pos_Attack", "transform": t(step, 0)}]
    return {"name": name, "transform": t(x, y), "components": [comp, {"type": "SortingGroup", "sortingOrder": SORT_ENEMY}],
            "children": children}


def cover_crate(i, x, y):
    """The crate a gunman hides behind: it has no hit box, so a shot into it hits nothing."""
    return {"name": f"Cover_{i}", "transform": t(x, y + 0.05),
            "components": [sprite("Sniper_Cover", SORT_COVER), box(1.6, 1.5, 0.75)]}


def boss(i, x, y, points):
    name = f"Boss_{i}"
    path = f"Bosses/{name}"
    comp = {"type": "InGameSniperEnemy", "charAnim": f"{path}/Model", "tr_UIRoot": f"{path}/UIRoot",
            "obj_TargetArrow": f"{path}/TargetArrow", "obj_DeathEffect": f"{path}/DeathFx", "isBoss": True,
            "pos_Bullet": f"{path}/Muzzle", "list_BossAttackPos": [f"{path}/Points/P_{k}" for k in range(len(points))]}
    children = [model("SniperEnemy", "Sniper_Boss", path),
                {"name": "UIRoot", "transform": t(0, 2.8)},
                {"name": "Muzzle", "transform": t(0.7, 1.2)},
                {"name": "TargetArrow", "transform": t(0, 3.2), "components": [sprite("Sniper_TargetArrow", 1)]},
                {"name": "DeathFx", "active": False, "transform": t(0, 1), "components": [sprite("Sniper_DeathFx", 2)]},
                # Firing points are world places: the boss's own offset is taken off.
                {"name": "Points", "transform": t(0, 0),
                 "children": [{"name": f"P_{k}", "transform": t(px - x, py - y)} for k, (px, py) in enumerate(points)]}]
    children += figure_parts(0, path)
    return {"name": name, "transform": t(x, y),
            "components": [comp, {"type": "SortingGroup", "sortingOrder": SORT_ENEMY + 1}], "children": children}


def hostage(i, x, y):
    name = f"Hostage_{i}"
    path = f"Hostages/{name}"
    return {"name": name, "transform": t(x, y),
            "components": [{"type": "InGameSniperHostage", "charAnim": f"{path}/Model", "tr_UIRoot": f"{path}/UIRoot",
                            "obj_DeathEffect": f"{path}/DeathFx"},
                           {"type": "SortingGroup", "sortingOrder": SORT_ENEMY}],
            "children": [model("SniperHostage", "Sniper_Hostage", path), {"name": "UIRoot", "transform": t(0, 2.4)},
                         {"name": "DeathFx", "active": False, "transform": t(0, 1),
                          "components": [sprite("Sniper_DeathFx", 2)]}] + figure_parts(1, path)}


def barrel(i, x, y):
    name = f"Barrel_{i}"
    return {"name": name, "transform": t(x, y),
            "components": [{"type": "SniperBomb", "sp_Bomb": f"Bombs/{name}", "explodeRange": 2.0},
                           sprite("Sniper_Barrel", SORT_BARREL), box(1.0, 1.3, 0.65), hit(1, 2)]}


def ledges(plan):
    """A balcony under every place a figure stands above the street: where a gunman hides and steps out to,
    a hostage, and each of a boss's firing points. Places on one height that overlap share a ledge."""
    spans = []
    for x, y, c in plan["gunmen"]:
        step = 0 if c in (0, 2) else 1.8 * c
        spans.append((y, min(x, x + step), max(x, x + step)))
    spans += [(y, x, x) for x, y in plan["hostages"]]
    for x, y, points in plan["bosses"]:
        spans += [(py_, px, px) for px, py_ in [(x, y)] + list(points)]
    merged = []
    for y, x0, x1 in sorted(s for s in spans if s[0] > LEDGE_FROM_Y):
        if merged and merged[-1][0] == y and x0 <= merged[-1][2] + 1.0:
            merged[-1][2] = max(merged[-1][2], x1)
        else:
            merged.append([y, x0, x1])
    out = []
    for i, (y, x0, x1) in enumerate(merged, 1):
        # The ledge sprite is 3.6 units wide; a longer walk gets a wider one.
        width = max(1.0, (x1 - x0 + 2.0) / 3.6)
        out.append({"name": f"Ledge_{i}", "transform": dict(t((x0 + x1) / 2, y), scale=[round(width, 3), 1, 1]),
                    "components": [sprite("Sniper_Ledge", SORT_LEDGE)]})
    return out


def stage(bg, layout):
    plan = LAYOUTS[layout]
    name = f"Stage_{bg:02d}_{layout:02d}"
    covers = [cover_crate(i, x, y) for i, (x, y, c) in enumerate(plan["gunmen"], 1) if c]
    return {
        "name": name, "transform": t(0, 0),
        "components": [
            {"type": "InGameSniperStage", "obj_BG": "BG", "tr_PlayerWall": "BG/PlayerWall", "parent_Bombs": "Bombs",
             "obj_EnemyRoot": "Enemies", "obj_BossRoot": "Bosses", "ani_Player": "BG/PlayerWall/Player",
             "sp_Player_Weapon": "BG/PlayerWall/Player/Weapon", "pos_Spark_1": "Spark_1", "pos_Spark_2": "Spark_2"},
            dict(type="InGameSniperCameraPadding", **PADDING),
        ],
        "children": [
            {"name": "BG", "transform": t(0, 0), "children": [
                {"name": "Backdrop", "transform": t(0, 2), "components": [sprite(f"Sniper_Bg_Chapter{bg:02d}", -100)]},
                {"name": "PlayerWall", "transform": t(0, PADDING["PlayerWall_Y"]),
                 "components": [sprite("Sniper_Wall", SORT_WALL)],
                 "children": [{"name": "Player", "transform": t(-9, 0.6),
                               "components": [sprite("Sniper_Player", SORT_WALL - 1),
                                              {"type": "Animator", "controller": "anim/SniperPlayer"}],
                               "children": [{"name": "Weapon", "transform": t(0.9, 1.0),
                                             "components": [sprite("Sniper_Rifle", SORT_WALL - 2)]}]}]},
            ]},
            {"name": "Ledges", "transform": t(0, 0), "children": ledges(plan)},
            {"name": "Covers", "transform": t(0, 0), "children": covers},
            {"name": "Enemies", "transform": t(0, 0),
             "children": [gunman(i, x, y, c) for i, (x, y, c) in enumerate(plan["gunmen"], 1)]},
            {"name": "Bosses", "transform": t(0, 0),
             "children": [boss(i, x, y, p) for i, (x, y, p) in enumerate(plan["bosses"], 1)]},
            {"name": "Hostages", "transform": t(0, 0),
             "children": [hostage(i, x, y) for i, (x, y) in enumerate(plan["hostages"], 1)]},
            {"name": "Bombs", "transform": t(0, 0),
             "children": [barrel(i, x, y) for i, (x, y) in enumerate(plan["barrels"], 1)]},
            {"name": "Spark_1", "transform": t(-12, -5)},
            {"name": "Spark_2", "transform": t(12, -5)},
        ],
    }


def stage_for_row(idx, bosses):
    chapter = (idx - 1) // 5 + 1
    bg = (chapter - 1) % 4 + 1
    pool = BOSS_LAYOUTS if bosses > 0 else PLAIN_LAYOUTS
    return bg, pool[(idx - 1) % len(pool)] if bosses == 0 else pool[(chapter - 1) % len(pool)]


def fill_prefabs():
    rows = read_rows('Sniper_Stage_Info.csv')
    head = rows[0]
    at, enemy = head.index('_prefab'), head.index('_enemy_value')
    used = set()
    for row in rows[1:]:
        if not row:
            continue
        counts = [int(v) for v in row[enemy].split('|')]
        bosses = counts[1] if len(counts) > 1 else 0
        bg, layout = stage_for_row(int(row[0]), bosses)
        assert counts[0] <= len(LAYOUTS[layout]["gunmen"]) and bosses <= len(LAYOUTS[layout]["bosses"]), row[0]
        row[at] = f"Sniper/Stage_{bg:02d}_{layout:02d}"
        used.add((bg, layout))
    write_rows('Sniper_Stage_Info.csv', rows)
    return sorted(used)


# ---- animator controllers -------------------------------------------------------------------------------

def state(name, length, loop, events=()):
    s = {"name": name, "length": length, "loop": loop}
    if events:
        s["events"] = [{"time": tm, "functionName": "AnimatonEvent", "stringParameter": key} for tm, key in events]
    return s


def controller(default, states):
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": default, "states": states}]}


def enemy_anim():
    return controller("Init", [
        state("Init", 1.0, True), state("Judgement_Scared", 0.6, False),
        state("Attack_Pistol", 0.4, False, [(0.5, "Sniper_Enemy_Bullet")]),
        state("Revolver_Reload", 1.0, True), state("Move_Left", 0.6, True), state("Move_Right", 0.6, True),
        state("Death_Left", 0.8, False, [(0.5, "death")]), state("Death_Right", 0.8, False, [(0.5, "death")]),
    ])


def hostage_anim():
    return controller("Judgement_Scared", [
        state("Judgement_Scared", 0.8, True),
        state("Death_Left", 0.8, False, [(0.5, "death")]), state("Death_Right", 0.8, False, [(0.5, "death")]),
    ])


def player_anim():
    return controller("Init", [state("Init", 1.0, True), state("Sniper_TurnBack", 0.2, False),
                               state("Rifle_Reload", 3.0, False), state("Death_Right", 1.0, False)])


# ---- screens ---------------------------------------------------------------------------------------------

FULL = dict(anchor=(0, 0), anchor_max=(1, 1))


def btn(name, sprite, pos, size, children, anchor=(0.5, 0.5)):
    return ui(name, rect(pos, size, anchor), [image(sprite, raycast=True, sliced=True), {"type": "Button"},
                                              {"type": "Animator", "controller": "UIButton"}, {"type": "ButtonScale"}],
              children)


# The sniper screens' counters: gems, points (nodes) and upgrade chips (rifle levels). Rewards fly to them.
GOODS = [1, 26, 27]
SNIPER_SCOPE = 4


def goods_row(at, pos, anchor=(0.5, 1), size=(250, 72)):
    """A row of sniper-scope currency counters; at: the row's path from the template root."""
    w, h = size
    cells = []
    for cid in GOODS:
        p = f"{at}/Goods_{cid}"
        cells.append(ui(f"Goods_{cid}", rect((0, 0), size), [
            {"type": "HudGoods", "currencyID": cid, "hudScope": SNIPER_SCOPE, "img_Icon": p + "/img_Icon",
             "text_Value": p + "/text_Value"}], [
            ui("Bg", rect((0, 0), size), [image("Atlas_UI_HUD/HUD_Bar_Currency", sliced=True)]),
            ui("img_Icon", rect((-w / 2 + h / 2, 0), (h, h)), [image(f"Atlas_UI_Dynamic/Dynamic_Icon_Currency_{cid:02d}")]),
            ui("text_Value", rect((h / 2 - 14, 0), (w - h - 14, 50)), text(32, CREAM, True)),
        ]))
    return ui(at.rsplit("/", 1)[-1], rect(pos, (len(GOODS) * (w + 16), h), anchor),
              [{"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 4, "childControlWidth": False,
                "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], cells)


def tutorial_target(node):
    """Marks a node as a tutorial target; the screen gives the register its ident when it shows."""
    node["components"].append({"type": "TutorialRegister"})
    return node


def label(key, size=46, color="#FFFFFF", box_size=(300, 100)):
    return ui("Label", rect((0, 0), box_size), text(size, color, True, key))


def slider(name, pos, size, fill, at, anchor=(0.5, 0.5)):
    """at: the slider's path from the template root."""
    return ui(name, rect(pos, size, anchor),
              [image("Common_Progress_Bg", sliced=True), {"type": "Slider", "interactable": False,
                                                          "fillRect": f"{at}/Fill", "minValue": 0, "maxValue": 1,
                                                          "value": 0}],
              [ui("Fill", rect((0, 0), (0, 0), (0, 0), (1, 1)), [image(fill, sliced=True)])])


def hud():
    at = "Body/"
    corners = {"LT": (-230, 230), "RT": (230, 230), "LB": (-230, -230), "RB": (230, -230)}
    comp = {"type": "HudSniper", "uiType": 0, "isCache": True, "btn_Close": None,
            "btn_GoMain": at + "btn_GoMain", "btn_Option": at + "btn_Option",
            "btn_AimCancel": at + "Scope/btn_AimCancel", "canvasGroup_Aim": at + "Aim", "img_Aim": at + "Aim/img_Aim",
            "obj_Scope": at + "Scope", "obj_Crosshair": at + "Crosshair", "img_HitGlow": at + "img_HitGlow",
            "img_Scope_Center": at + "img_Scope_Center",
            "list_Bullets": [at + f"Bullets/Bullet_{i}" for i in range(6)],
            "obj_Reload": at + "Reload", "slider_Reload": at + "Reload/slider_Reload",
            "obj_PlayerHP": at + "PlayerHP", "slider_PlayerHP": at + "PlayerHP/slider_PlayerHP",
            "slider_PlayerHPEff": at + "PlayerHP/slider_PlayerHPEff",
            "text_EnemyCount": at + "Enemy/text_EnemyCount", "obj_Hostage": at + "Hostage",
            "text_HostageCount": at + "Hostage/text_HostageCount"}
    for k in corners:
        comp[f"img_Scope_{k}"] = at + f"Scope/img_Scope_{k}"
    return {
        "name": "HudSniper", "layer": 5, "transform": rect(**FULL),
        "components": [comp, {"type": "GraphicRaycaster"}],
        "children": [ui("Body", rect(**FULL), None, [
            # Behind everything: dragging the view pans the camera.
            ui("DragArea", rect(**FULL), [image(color="#00000000", raycast=True), {"type": "SniperDragArea"}]),
            ui("Crosshair", rect((0, 0), (120, 120)), [image("Atlas_UI_Sniper/Sniper_Crosshair")]),
            ui("Scope", rect(**FULL), None, [
                ui("Ring", rect((0, 0), (760, 760)), [image("Atlas_UI_Sniper/Sniper_Scope")]),
            ] + [ui(f"img_Scope_{k}", rect(p, (140, 140)), [image("Atlas_UI_Sniper/Sniper_Scope_Corner",
                                                                   color="#000000FF")])
                 for k, p in corners.items()] + [
                btn("btn_AimCancel", "Common_Btn_Red", (-120, 420), (150, 110), [
                    ui("Icon", rect((0, 0), (64, 64)), [image("Common_Icon_Close")])], anchor=(1, 0)),
            ], active=False),
            ui("img_Scope_Center", rect((0, 0), (16, 16)), [image(color="#D2404F")]),
            ui("img_HitGlow", rect(**FULL), [image(color="#D2404F66")], active=False),
            ui("Aim", rect((-200, 230), (260, 260), (1, 0)), [{"type": "CanvasGroup"}], [
                ui("img_Aim", rect((0, 0), (240, 240)),
                   [image("Atlas_UI_Sniper/Sniper_Btn_Aim", raycast=True), {"type": "SniperAimArea"},
                    {"type": "TutorialRegister"}],
                   [ui("Label", rect((0, -150), (300, 60)), text(38, "#FFFFFF", True, "str_sniper_aim"))]),
            ]),
            ui("Bullets", rect((-230, 450), (300, 60), (1, 0)), None,
               [ui(f"Bullet_{i}", rect((-110 + i * 44, 0), (36, 56)), [image("Atlas_UI_Sniper/Sniper_Icon_Bullet")])
                for i in range(6)]),
            ui("Reload", rect((0, -140), (420, 90)), None, [
                ui("Label", rect((0, 40), (400, 50)), text(34, "#FFFFFF", True, "str_sniper_reload")),
                slider("slider_Reload", (0, -10), (400, 30), "Common_Progress_Fill_Green", at + "Reload/slider_Reload"),
            ], active=False),
            # Left of the aim button's label, which it covered in the longer languages.
            ui("PlayerHP", rect((-60, 90), (560, 64), (0.5, 0)), [image(color="#2A2136C0")], [
                slider("slider_PlayerHPEff", (0, 0), (520, 36), "Common_Progress_Fill_Yellow", at + "PlayerHP/slider_PlayerHPEff"),
                slider("slider_PlayerHP", (0, 0), (520, 36), "Common_Progress_Fill_Green", at + "PlayerHP/slider_PlayerHP"),
            ]),
            ui("Enemy", rect((0, -90), (360, 90), (0.5, 1)), [image(color="#2A2136C0")], [
                ui("Icon", rect((-120, 0), (64, 64)), [image("Atlas_UI_Sniper/Sniper_Icon_Enemy")]),
                ui("text_EnemyCount", rect((40, 0), (220, 80)), text(48, "#FFF8E8", True)),
            ]),
            ui("Hostage", rect((0, -190), (300, 80), (0.5, 1)), [image(color="#9E2B3CC0")], [
                ui("Icon", rect((-100, 0), (56, 56)), [image("Atlas_UI_Sniper/Sniper_Icon_Hostage")]),
                ui("text_HostageCount", rect((30, 0), (180, 70)), text(42, "#FFF8E8", True)),
            ], active=False),
            btn("btn_GoMain", "Common_Btn_Red", (90, -90), (120, 120), [
                ui("Icon", rect((0, 0), (64, 64)), [image("Common_Icon_Close")])], anchor=(0, 1)),
            btn("btn_Option", "Common_Btn_Blue", (-90, -90), (120, 120), [
                ui("Icon", rect((0, 0), (64, 64)), [image("Atlas_UI_HUD/HUD_Icon_Settings")])], anchor=(1, 1)),
        ])],
    }


def popup_frame(name, comp, size, children):
    return {
        "name": name, "layer": 5, "transform": rect(**FULL),
        "components": [comp, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [ui("Dim", rect(**FULL), [image(color="#000000A6", raycast=True)]),
                     ui("Panel", rect((0, 0), size), [image("Common_Frame_Popup", raycast=True, sliced=True)],
                        children)],
    }


# The reward cell's parts the result does not use.
ARTICLE_UNUSED = ["img_BG", "img_BG_Weapon", "img_BG_MergeItem", "img_BG_LegendManager", "text_Name", "btn_Tooltip",
                  "obj_TooltipIcon", "btn_Info_Legend", "obj_Tooltip", "text_Tooltip", "obj_Reddot",
                  "obj_Frame_Weapon", "obj_Frame_MergeItem", "obj_Frame_Legend"]


def result_popup():
    w, l = "Panel/Win/", "Panel/Lose/"
    comp = {"type": "PopupSniperResult", "uiType": 2, "btn_Close": None, "obj_Win": "Panel/Win",
            "btn_Win_GoLobby": w + "btn_Win_GoLobby", "btn_Win_AdsReward": w + "btn_Win_AdsReward",
            "text_Win_EnemyCount": w + "Kills/text_Win_EnemyCount",
            "text_Win_HostageCount": w + "Hostages/text_Win_HostageCount",
            "text_Win_EnemyPoint": w + "Kills/text_Win_EnemyPoint",
            "text_Win_HostagePoint": w + "Hostages/text_Win_HostagePoint",
            "list_Win_Rewards": [w + "Rewards/Reward_0"], "obj_Lose": "Panel/Lose",
            "text_Lose_Desc": l + "text_Lose_Desc", "btn_Lose_Guide_1": l + "btn_Lose_Guide_1",
            "btn_Lose_Guide_2": l + "btn_Lose_Guide_2", "btn_Lose_GoLobby": l + "btn_Lose_GoLobby",
            "btn_Lose_ReviveAds": l + "btn_Lose_ReviveAds", "btn_Lose_PackagePass": l + "btn_Lose_PackagePass"}
    row = lambda name, y, key, count, point: ui(name, rect((0, y), (700, 80)), [image("Common_Frame_Panel", sliced=True)], [
        ui("Label", rect((-200, 0), (280, 70)), text(36, key=key)),
        ui(count, rect((60, 0), (160, 70)), text(40, bold=True)),
        ui(point, rect((240, 0), (160, 70)), text(40, "#9E2B3C" if "Hostage" in point else "#458A37", True))])
    win = ui("Win", rect(**FULL), None, [
        ui("Title", rect((0, 330), (760, 100)), text(64, "#C98A1B", True, "str_sniper_result_win")),
        row("Kills", 200, "str_sniper_result_kill", "text_Win_EnemyCount", "text_Win_EnemyPoint"),
        row("Hostages", 110, "str_sniper_result_hostage", "text_Win_HostageCount", "text_Win_HostagePoint"),
        ui("Rewards", rect((0, -40), (760, 180)), [{"type": "HorizontalLayoutGroup", "spacing": 20,
                                                   "childAlignment": 4}], [
            ui("Reward_0", rect((0, 0), (160, 160)), [dict({"type": "ItemArticle", "img_Icon": w + "Rewards/Reward_0/Icon",
                                                       "text_Value": w + "Rewards/Reward_0/Value",
                                                       "obj_BonusReward": w + "Rewards/Reward_0/Bonus",
                                                       "text_BonusRewardValue": w + "Rewards/Reward_0/Bonus/Value"},
                                                      **{k: None for k in ARTICLE_UNUSED})],
               [ui("Icon", rect((0, 20), (110, 110)), [image("Atlas_UI_Dynamic/Dynamic_Icon_Spawner")]),
                ui("Value", rect((0, -60), (160, 50)), text(34, bold=True)),
                ui("Bonus", rect((50, 60), (80, 50)), [image(color="#D2404F")],
                   [ui("Value", rect((0, 0), (80, 46)), text(30, "#FFFFFF", True))], active=False)], active=False)]),
        btn("btn_Win_AdsReward", "Common_Btn_Yellow", (-190, -260), (340, 130),
            [label("str_sniper_result_double", 40, INK)]),
        tutorial_target(btn("btn_Win_GoLobby", "Common_Btn_Green", (190, -260), (340, 130),
                            [label("str_sniper_result_lobby")])),
    ])
    lose = ui("Lose", rect(**FULL), None, [
        ui("Title", rect((0, 330), (760, 100)), text(64, "#9E2B3C", True, "str_sniper_result_lose")),
        ui("text_Lose_Desc", rect((0, 220), (740, 100)), text(36, key="str_sniper_result_lose_desc")),
        btn("btn_Lose_Guide_1", "Common_Btn_Blue", (-190, 90), (340, 120), [label("str_sniper_tab_weapon", 40)]),
        btn("btn_Lose_Guide_2", "Common_Btn_Blue", (190, 90), (340, 120), [label("str_sniper_tab_upgrade", 40)]),
        btn("btn_Lose_PackagePass", "Common_Btn_Yellow", (0, -40), (560, 110), [label("str_sniper_result_vip", 38, INK,
                                                                                      (520, 100))]),
        btn("btn_Lose_ReviveAds", "Common_Btn_Green", (-190, -260), (340, 130), [label("str_sniper_result_revive")]),
        btn("btn_Lose_GoLobby", "Common_Btn_Red", (190, -260), (340, 130), [label("str_sniper_result_lobby")]),
    ], active=False)
    return popup_frame("PopupSniperResult", comp, (860, 860), [win, lose])


def enter_popup():
    comp = {"type": "PopupSniperEnter", "uiType": 2, "btn_Close": "Panel/btn_Close", "btn_Enter": "Panel/btn_Enter"}
    return popup_frame("PopupSniperEnter", comp, (860, 720), [
        ui("Title", rect((0, 270), (760, 100)), text(60, bold=True, key="str_sniper")),
        ui("Picture", rect((0, 60), (420, 260)), [image("Atlas_UI_Sniper/Sniper_Icon_Mode")]),
        ui("Desc", rect((0, -120), (740, 100)), text(34, key="str_sniper_enter_desc")),
        tutorial_target(btn("btn_Enter", "Common_Btn_Green", (0, -250), (380, 130), [label("str_sniper_enter", 50)])),
        ui("btn_Close", rect((-40, -40), (96, 96), anchor=(1, 1)),
           [image("Common_Icon_Close", raycast=True), {"type": "Button"}, {"type": "ButtonScale"}]),
    ])


def recharge_popup():
    at = "Panel/"
    comp = {"type": "PopupSniperRecharge", "uiType": 2, "btn_Close": at + "btn_Close", "btn_Ads": at + "btn_Ads",
            "buttonAdsTicket": at + "btn_Ads", "btn_Gem": at + "btn_Gem", "text_Gem": at + "btn_Gem/text_Gem",
            "btn_Pass": at + "btn_Pass", "text_Pass": at + "btn_Pass/text_Pass"}
    ads = btn("btn_Ads", "Common_Btn_Green", (-190, -40), (340, 150), [
        ui("Label", rect((0, 30), (300, 60)), text(38, "#FFFFFF", True, "str_sniper_ticket_charge")),
        ui("img_Icon", rect((-80, -30), (56, 56)), [image("Common_Icon_Goods_Ads")]),
        ui("text_Value", rect((30, -30), (200, 56)), text(34, "#FFFFFF", True))])
    ads["components"].append({"type": "ButtonAdsTicket", "text_Value": at + "btn_Ads/text_Value",
                              "img_Icon": at + "btn_Ads/img_Icon"})
    return popup_frame("PopupSniperRecharge", comp, (860, 700), [
        ui("Title", rect((0, 260), (760, 100)), text(56, bold=True, key="str_sniper_ticket_charge")),
        ui("Ticket", rect((0, 130), (140, 110)), [image("Atlas_UI_Sniper/Sniper_Icon_Ticket")]),
        ads,
        btn("btn_Gem", "Common_Btn_Yellow", (190, -40), (340, 150), [
            ui("Icon", rect((-60, 0), (56, 56)), [image("Common_Icon_Goods_Gem")]),
            ui("text_Gem", rect((40, 0), (180, 60)), text(44, INK, True))]),
        btn("btn_Pass", "Common_Btn_Blue", (0, -230), (700, 110), [
            ui("text_Pass", rect((0, 0), (660, 90)), text(34, "#FFFFFF", True))]),
        ui("btn_Close", rect((-40, -40), (96, 96), anchor=(1, 1)),
           [image("Common_Icon_Close", raycast=True), {"type": "Button"}, {"type": "ButtonScale"}]),
    ])


def lobby_page():
    m = "Body/obj_Main/"
    this = sys.modules[__name__]
    weapon_comp, weapon_nodes = sniper_tabs.weapon_panel(this, "Body/contents_Weapon/")
    upgrade_comp, upgrade_nodes = sniper_tabs.upgrade_panel(this, "Body/contents_PointUpgrade/")
    comp = {"type": "PageSniperMain", "uiType": 1, "btn_Close": None, "text_Chapter": "Body/Top/text_Chapter",
            "text_ChapterName": "Body/Top/text_ChapterName", "btn_Back": "Body/btn_Back", "btn_Pass": "Body/btn_Pass",
            "obj_Main": "Body/obj_Main", "contents_Weapon": "Body/contents_Weapon",
            "contents_PointUpgrade": "Body/contents_PointUpgrade",
            "list_Toggles": [f"Body/Tabs/Tab_{i}" for i in range(3)],
            "btn_Enter": m + "btn_Enter", "btn_TicketCharge": m + "btn_TicketCharge",
            "text_EnterTicket": m + "btn_Enter/text_EnterTicket",
            "text_TicketCharge": m + "btn_TicketCharge/text_TicketCharge",
            "obj_Ticket_ChargeTime": m + "obj_Ticket_ChargeTime",
            "text_Ticket_ChargeTime": m + "obj_Ticket_ChargeTime/text_Ticket_ChargeTime",
            "img_Stage": m + "Track/img_Stage", "slider_Stage": m + "Track/slider_Stage",
            "img_StageBossIcon": m + "Track/img_StageBossIcon",
            "list_Stages": [m + f"Track/Stages/Stage_{i}" for i in range(1, 5)]}

    def stage_cell(i):
        p = m + f"Track/Stages/Stage_{i}/"
        return ui(f"Stage_{i}", rect((-330 + (i - 1) * 165, 0), (90, 90)),
                  [{"type": "Item_Stage", "obj_Boss": None, "img_BG": p + "img_BG", "img_Inner": p + "img_Inner",
                    "img_Progress": None}],
                  [ui("img_BG", rect((0, 0), (90, 90)), [image("Atlas_UI_Sniper/Sniper_Stage_Marker")]),
                   ui("img_Inner", rect((0, 0), (56, 56)), [image("Atlas_UI_Sniper/Sniper_Stage_Dot")])])

    tabs = [("str_sniper_tab_main", -300), ("str_sniper_tab_weapon", 0), ("str_sniper_tab_upgrade", 300)]
    return {
        "name": "PageSniperMain", "layer": 5, "transform": rect(**FULL),
        "components": [comp, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 500},
                       {"type": "GraphicRaycaster"}],
        "children": [ui("Body", rect(**FULL), None, [
            ui("obj_Main", rect(**FULL), None, [
                ui("Track", rect((0, 420), (900, 260), (0.5, 0)), [image(color="#2A2136A0")], [
                    ui("img_Stage", rect((0, 160), (880, 200)), [image("Atlas_Sniper/Sniper_Bg_Chapter01")]),
                    slider("slider_Stage", (0, 0), (760, 24), "Common_Progress_Fill_Green", m + "Track/slider_Stage"),
                    ui("Stages", rect((0, 0), (900, 100)), None, [stage_cell(i) for i in range(1, 5)]),
                    ui("img_StageBossIcon", rect((370, 0), (110, 110)), [image("Atlas_UI_Sniper/Sniper_Icon_Boss")]),
                ]),
                tutorial_target(btn("btn_Enter", "Common_Btn_Green", (0, 220), (440, 150), [
                    ui("Label", rect((0, 22), (400, 80)), text(52, "#FFFFFF", True, "str_sniper_lobby_enter")),
                    ui("Ticket", rect((-60, -40), (48, 48)), [image("Atlas_UI_Sniper/Sniper_Icon_Ticket")]),
                    ui("text_EnterTicket", rect((30, -40), (160, 50)), text(38, "#FFFFFF", True))], anchor=(0.5, 0))),
                btn("btn_TicketCharge", "Common_Btn_Yellow", (0, 220), (440, 150), [
                    ui("Label", rect((0, 22), (400, 80)), text(46, INK, True, "str_sniper_ticket_charge")),
                    ui("text_TicketCharge", rect((0, -40), (200, 50)), text(38, INK, True))], anchor=(0.5, 0)),
                ui("obj_Ticket_ChargeTime", rect((0, 120), (400, 50), (0.5, 0)), [image(color="#2A2136C0")], [
                    ui("text_Ticket_ChargeTime", rect((0, 0), (380, 46)), text(32, "#FFF8E8", True))]),
            ]),
            ui("contents_Weapon", rect(**FULL), [weapon_comp], weapon_nodes, active=False),
            ui("contents_PointUpgrade", rect(**FULL), [upgrade_comp], upgrade_nodes, active=False),
            # Over the tabs' backdrops, so the chapter stays in sight.
            # The chapter's lines stand between the back and pass buttons in the corners: a long name shrinks there.
            ui("Top", rect((0, -140), (900, 200), (0.5, 1)), [image(color="#2A2136C0")], [
                ui("text_Chapter", rect((0, 45), (640, 70)), text(40, "#F2B632", True)),
                ui("text_ChapterName", rect((0, -35), (640, 80)), text(52, "#FFF8E8", True)),
            ]),
            ui("Tabs", rect((0, 50), (900, 100), (0.5, 0)), [{"type": "ToggleGroup"}],
               [ui(f"Tab_{i}", rect((x, 0), (280, 90)),
                   [image("Common_Btn_Blue", raycast=True, sliced=True),
                    {"type": "Toggle", "group": "Body/Tabs", "isOn": i == 0}] +
                   ([{"type": "TutorialRegister"}] if i == 1 else []),
                   [label(key, 38, "#FFFFFF", (260, 80))]) for i, (key, x) in enumerate(tabs)]),
            goods_row("Body/Goods", (0, -285)),
            btn("btn_Back", "Common_Btn_Red", (90, -90), (120, 120), [
                ui("Icon", rect((0, 0), (64, 64)), [image("Common_Icon_Close")])], anchor=(0, 1)),
            btn("btn_Pass", "Common_Btn_Yellow", (-110, -90), (180, 120), [label("str_sniper_pass", 36, INK, (170, 100))],
                anchor=(1, 1)),
        ])],
    }


# ---- art -----------------------------------------------------------------------------------------------

def svg(w, h, body, pivot="0.5 0", ppu=64):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
            f'data-pivot="{pivot}" data-ppu="{ppu}">\n{body}\n</svg>\n')


def shape(path, base, dark):
    return (f'<g fill="{dark}"><path d="{path}"/></g><g fill="{base}" transform="translate(-4,-4)"><path d="{path}"/></g>'
            f'<g fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"><path d="{path}"/></g>')


UI_ART = {
    "Sniper_Crosshair": svg(64, 64, f'<circle cx="32" cy="32" r="20" fill="none" stroke="{INK}" stroke-width="4"/>'
                                    f'<path d="M32 2 L32 22 M32 42 L32 62 M2 32 L22 32 M42 32 L62 32" stroke="{INK}" '
                                    f'stroke-width="4"/>', "0.5 0.5", 100),
    "Sniper_Scope": svg(256, 256, f'<circle cx="128" cy="128" r="120" fill="none" stroke="{INK}" stroke-width="8"/>'
                                  f'<path d="M128 20 L128 236 M20 128 L236 128" stroke="{INK}" stroke-width="3"/>',
                        "0.5 0.5", 100),
    "Sniper_Scope_Corner": svg(64, 64, f'<path d="M4 60 L4 4 L60 4" fill="none" stroke="#FFFFFF" stroke-width="8"/>',
                               "0.5 0.5", 100),
    "Sniper_Btn_Aim": svg(128, 128, shape("M64 6 A58 58 0 1 1 63.9 6 Z", "#D2404F", "#9E2B3C") +
                          f'<circle cx="64" cy="64" r="26" fill="none" stroke="{CREAM}" stroke-width="6"/>',
                          "0.5 0.5", 100),
    "Sniper_Icon_Bullet": svg(32, 64, shape("M8 60 L8 24 Q16 2 24 24 L24 60 Z", "#F2B632", "#C98A1B"), "0.5 0.5", 100),
    "Sniper_Icon_Enemy": svg(64, 64, shape("M32 6 A20 20 0 1 1 31.9 6 Z", "#737A86", "#4E5460"), "0.5 0.5", 100),
    "Sniper_Icon_Hostage": svg(64, 64, shape("M32 6 A20 20 0 1 1 31.9 6 Z", "#FFF8E8", "#E6D9BD"), "0.5 0.5", 100),
    "Sniper_Icon_Ticket": sniper_stage_art.ticket_icon(),
    "Sniper_Icon_Boss": svg(64, 64, shape("M10 50 L14 20 L26 32 L32 12 L38 32 L50 20 L54 50 Z", "#D2404F", "#9E2B3C"),
                            "0.5 0.5", 100),
    "Sniper_Icon_Mode": svg(128, 96, shape("M8 40 L96 40 L124 34 L124 50 L96 50 L40 58 L8 64 Z", "#A8693B", "#7A4826")
                            + f'<circle cx="60" cy="30" r="12" fill="none" stroke="{INK}" stroke-width="4"/>',
                            "0.5 0.5", 100),
    "Sniper_Stage_Marker": sniper_stage_art.stage_marker(),
    "Sniper_Stage_Dot": sniper_stage_art.stage_dot(),
}


def write_art():
    names = []
    folder = os.path.join(ASSETS, 'art', 'Atlas_Sniper')
    os.makedirs(folder, exist_ok=True)
    for name, make in sniper_stage_art.ART.items():
        names.append(name)
        files.write_text(os.path.join(folder, name + '.svg'), make())
    for bg in sniper_stage_art.CHAPTERS:
        name = f"Sniper_Bg_Chapter{bg:02d}"
        names.append(name)
        files.write_text(os.path.join(folder, name + '.svg'), sniper_stage_art.backdrop(bg))
    write(os.path.join('atlases', 'Atlas_Sniper.json'), {"placeholderSize": [100, 100], "sprites": names}, 2)
    ui_folder = os.path.join(ASSETS, 'art', 'Atlas_UI_Sniper')
    os.makedirs(ui_folder, exist_ok=True)
    ui_art = dict(UI_ART)
    ui_art.update(sniper_weapon_art.sprites())
    for name, body in ui_art.items():
        files.write_text(os.path.join(ui_folder, name + '.svg'), body)
    atlas_path = os.path.join(ASSETS, 'atlases', 'Atlas_UI_Sniper.json')
    atlas = files.read_json(atlas_path)
    # The weapon drawings are templates, not sprites.
    listed = [n for n in atlas.setdefault("sprites", []) if not n.startswith("Image_WaeponReward")]
    for name in ui_art:
        if name not in listed:
            listed.append(name)
    atlas["sprites"] = listed
    write(os.path.join('atlases', 'Atlas_UI_Sniper.json'), atlas, 2)
    write_dynamic_icons()


def write_dynamic_icons():
    """The upgrade ladder shows one icon per node stat (1-7); their art comes from tools/art/make_art.py."""
    path = os.path.join(ASSETS, 'atlases', 'Atlas_UI_Dynamic.json')
    atlas = files.read_json(path)
    listed = atlas.setdefault("sprites", [])
    added = False
    for stat in range(1, 8):
        name = f"Dynamic_Icon_Sniper_Upgrade{stat}"
        if name not in listed:
            listed.append(name)
            added = True
    if added:
        write(os.path.join('atlases', 'Atlas_UI_Dynamic.json'), atlas, 2)


# ---- texts -----------------------------------------------------------------------------------------------
TEXTS = [
    # key, ko, en, ja, es, ru, vi
    ("str_sniper_chapter", "챕터 {0}", "Chapter {0}", "チャプター{0}", "Capítulo {0}", "Глава {0}", "Chương {0}"),
    ("str_sniper_chapter_1", "항구 창고", "Harbour Docks", "港の倉庫", "Muelles del puerto", "Портовые доки", "Bến cảng"),
    ("str_sniper_chapter_2", "사막 협곡", "Desert Canyon", "砂漠の峡谷", "Cañón del desierto", "Пустынный каньон",
     "Hẻm núi sa mạc"),
    ("str_sniper_chapter_3", "밤의 숲", "Night Forest", "夜の森", "Bosque nocturno", "Ночной лес", "Rừng đêm"),
    ("str_sniper_chapter_4", "눈 덮인 요새", "Snowy Fort", "雪の要塞", "Fuerte nevado", "Снежная крепость",
     "Pháo đài tuyết"),
    ("str_sniper_chapter_5", "최후의 결전", "Final Stand", "最後の決戦", "Última batalla", "Последний бой",
     "Trận cuối"),
    ("str_sniper_exit_warning", "전투를 포기할까요? 입장권은 돌려받지 못합니다.",
     "Leave the battle? The ticket is not returned.", "戦闘をやめますか？入場券は戻りません。",
     "¿Abandonar la batalla? El boleto no se devuelve.", "Покинуть бой? Билет не вернётся.",
     "Rời trận? Vé sẽ không được hoàn lại."),
    ("str_exit", "나가기", "Leave", "退出", "Salir", "Выйти", "Rời đi"),
    ("str_continue", "계속하기", "Keep going", "続ける", "Continuar", "Продолжить", "Tiếp tục"),
    ("str_sniper_enter", "입장", "Enter", "入場", "Entrar", "Войти", "Vào"),
    ("str_sniper_enter_desc", "조준하고, 숨을 참고, 쏘세요!", "Aim, hold your breath and fire!",
     "狙って、息を止めて、撃て！", "¡Apunta, contén la respiración y dispara!", "Цельтесь, задержите дыхание и стреляйте!",
     "Ngắm, nín thở và bắn!"),
    ("str_sniper_lobby_enter", "전투 시작", "Battle", "出撃", "Combatir", "В бой", "Chiến đấu"),
    ("str_sniper_ticket_charge", "입장권 충전", "Refill tickets", "入場券補充", "Recargar boletos", "Пополнить билеты",
     "Nạp vé"),
    ("str_sniper_tab_main", "로비", "Lobby", "ロビー", "Vestíbulo", "Лобби", "Sảnh"),
    ("str_sniper_tab_weapon", "무기", "Weapons", "武器", "Armas", "Оружие", "Vũ khí"),
    ("str_sniper_tab_upgrade", "강화", "Upgrades", "強化", "Mejoras", "Улучшения", "Nâng cấp"),
    ("str_sniper_pass", "패스", "Pass", "パス", "Pase", "Пропуск", "Thẻ"),
    ("str_sniper_aim", "조준", "Aim", "照準", "Apuntar", "Прицел", "Ngắm"),
    ("str_sniper_reload", "재장전 중", "Reloading", "リロード中", "Recargando", "Перезарядка", "Đang nạp đạn"),
    ("str_sniper_result_win", "승리!", "Victory!", "勝利！", "¡Victoria!", "Победа!", "Chiến thắng!"),
    ("str_sniper_result_lose", "패배", "Defeat", "敗北", "Derrota", "Поражение", "Thất bại"),
    ("str_sniper_result_lose_desc", "무기를 강화하고 다시 도전하세요.", "Upgrade your rifle and try again.",
     "武器を強化して再挑戦しよう。", "Mejora tu rifle y vuelve a intentarlo.", "Улучшите винтовку и попробуйте снова.",
     "Nâng cấp súng và thử lại."),
    ("str_sniper_result_kill", "처치", "Defeated", "撃破", "Abatidos", "Повержено", "Hạ gục"),
    ("str_sniper_result_hostage", "인질 피해", "Hostages hit", "人質被害", "Rehenes heridos", "Ранено заложников",
     "Con tin bị thương"),
    ("str_sniper_result_lobby", "로비로", "To lobby", "ロビーへ", "Al vestíbulo", "В лобби", "Về sảnh"),
    ("str_sniper_result_double", "보상 2배", "Double rewards", "報酬2倍", "Doble premio", "Двойная награда",
     "Nhân đôi thưởng"),
    ("str_sniper_result_revive", "부활", "Revive", "復活", "Revivir", "Воскреснуть", "Hồi sinh"),
    ("str_sniper_result_vip", "VIP 패스로 더 강하게", "Get stronger with the VIP pass", "VIPパスでもっと強く",
     "Más fuerte con el pase VIP", "Сильнее с VIP-пропуском", "Mạnh hơn với thẻ VIP"),
    ("str_sniper_pass_noti_1", "받을 수 있는 패스 보상이 있습니다!", "Pass rewards are waiting!",
     "受け取れるパス報酬があります！", "¡Tienes premios del pase!", "Вас ждут награды пропуска!", "Có thưởng thẻ đang chờ!"),
    ("str_gun_new", "새로운 총을 얻었습니다!", "New rifle unlocked!", "新しい銃を手に入れた！", "¡Nuevo rifle desbloqueado!",
     "Новая винтовка открыта!", "Đã mở khóa súng mới!"),
    ("str_gun_parts", "부품 {0}/{1}", "Parts {0}/{1}", "パーツ {0}/{1}", "Piezas {0}/{1}", "Детали {0}/{1}",
     "Linh kiện {0}/{1}"),
    ("str_gun_lv_open", "{0} 최고 레벨 달성 시 해금", "Unlocks when {0} reaches max level", "{0}を最大レベルで解放",
     "Se desbloquea con {0} al nivel máximo", "Откроется, когда {0} достигнет макс. уровня",
     "Mở khóa khi {0} đạt cấp tối đa"),
    ("str_damage", "공격력", "Damage", "攻撃力", "Daño", "Урон", "Sát thương"),
    ("str_zoon_speed", "조준 속도", "Zoom speed", "ズーム速度", "Velocidad de zoom", "Скорость прицела", "Tốc độ ngắm"),
    ("str_bullet_count", "탄창", "Magazine", "装弾数", "Cargador", "Магазин", "Băng đạn"),
    ("str_add_gp", "추가 체력", "Extra health", "追加体力", "Salud extra", "Доп. здоровье", "Máu thêm"),
    ("str_gun_desc_2_107", "VIP 패스로 획득", "Comes with the VIP pass", "VIPパスで入手", "Incluido en el pase VIP",
     "Входит в VIP-пропуск", "Có trong thẻ VIP"),
    ("str_sniper_weapon_upgrade", "강화", "Level up", "強化", "Mejorar", "Улучшить", "Nâng cấp"),
    ("str_sniper_weapon_open", "해금", "Unlock", "解放", "Desbloquear", "Открыть", "Mở khóa"),
    ("str_sniper_grade_rare", "레어", "Rare", "レア", "Raro", "Редкое", "Hiếm"),
    ("str_sniper_grade_epic", "에픽", "Epic", "エピック", "Épico", "Эпическое", "Sử thi"),
    ("str_sniper_pass_free", "무료", "Free", "無料", "Gratis", "Бесплатно", "Miễn phí"),
    ("str_sniper_pass_premium", "프리미엄", "Premium", "プレミアム", "Prémium", "Премиум", "Cao cấp"),
    ("str_sniper_pass_vip", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP"),
    ("str_sniper_reward_title", "보상 상자", "Reward boxes", "報酬ボックス", "Cajas de premio", "Ящики с наградой",
     "Hộp thưởng"),
    ("str_sniper_reward_keys", "열쇠", "Keys", "カギ", "Llaves", "Ключи", "Chìa khóa"),
    ("str_sniper_reward_confirm", "확인", "Done", "確認", "Listo", "Готово", "Xong"),
    ("str_sniper_reward_more_keys", "열쇠 충전", "More keys", "カギ補充", "Más llaves", "Ещё ключи", "Thêm chìa"),
    ("str_sniper_pass_noti_2", "패스로 더 많은 보상을 받으세요.", "Earn more with the pass.", "パスでもっと報酬を。",
     "Gana más con el pase.", "Больше наград с пропуском.", "Nhận thêm với thẻ."),
]


def write_texts():
    assert read_rows('Localize.csv')[0] == ["_idx", "_ko", "_en", "_ja", "_es", "_ru", "_vi"]
    upsert('Localize.csv', [list(entry) for entry in TEXTS])


def write(path, data, indent=1):
    os.makedirs(os.path.dirname(os.path.join(ASSETS, path)), exist_ok=True)
    files.write_json(os.path.join(ASSETS, path), data, indent=indent, ensure_ascii=False)


def main():
    for bg, layout in fill_prefabs():
        write(os.path.join('Sniper', f'Stage_{bg:02d}_{layout:02d}.json'), stage(bg, layout))
    write(os.path.join('anim', 'SniperEnemy.json'), enemy_anim())
    write(os.path.join('anim', 'SniperHostage.json'), hostage_anim())
    write(os.path.join('anim', 'SniperPlayer.json'), player_anim())
    write(os.path.join('UI', 'HUD', 'HudSniper.json'), hud())
    write(os.path.join('UI', 'Popup', 'PopupSniperResult.json'), result_popup())
    write(os.path.join('UI', 'Popup', 'PopupSniperEnter.json'), enter_popup())
    write(os.path.join('UI', 'Page', 'PageSniperMain.json'), lobby_page())
    write(os.path.join('UI', 'Popup', 'PopupSniperRecharge.json'), recharge_popup())
    write(os.path.join('UI', 'Page', 'PageSniperPass.json'), sniper_pass_ui.pass_page())
    write(os.path.join('UI', 'Popup', 'PopupPassPurchase.json'), sniper_pass_ui.purchase_popup())
    write(os.path.join('UI', 'Page', 'PageSniperReward.json'), sniper_reward_ui.ads_ticket(sniper_reward_ui.reward_page()))
    write(os.path.join('UI', 'Page', 'PageSniperRewardGet.json'), sniper_reward_ui.weapon_get_page())
    for idx in sniper_weapon_art.EPIC:
        write(f'Image_WaeponReward{idx}.json', sniper_weapon_art.drawing(idx, sys.modules[__name__]))
    write_art()
    write_texts()


if __name__ == '__main__':
    main()
