#!/usr/bin/env python3
"""Writes the battle's templates and art: the fighter bars (assets/BattleCharacterUI.json), the in-battle popup
(assets/UI/Popup/PopupBattle.json), the entry popup (assets/UI/Popup/PopupBattleEntry.json) with its enemy
portraits and track markers, the fighters' animator controller (assets/anim/BattleFighter.json), the enemy
models (assets/Enemy_{n}.json), the signature skill effects
(assets/Effect/Signature_{n}.json) and the SVGs of the ground, the buff marks and the enemies, and lists
those sprites in their atlases. The battle area itself sits in the stage (tools/battle/battle_area.py).

Run it from the repository root: python3 tools/battle/make_battle_templates.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.ui import WHITE, image, rect, text  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'managers'))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'shop'))
import make_manager_templates as ui  # noqa: E402
from make_shop_templates import article  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

INK, CREAM = '#2A2136', '#FFF6E0'
ENEMIES = list(range(1, 25)) + list(range(201, 207))
WEAPON_LOOK = {1: 'Enemy_Rifle', 2: 'Enemy_MachineGun', 3: 'Enemy_Bazooka'}


def tutorial_target(obj, ident):
    """Publishes the object as a tutorial step's target (TutorialIdent value)."""
    obj.setdefault("components", []).append({"type": "TutorialRegister", "index": ident})
    return obj


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    files.write_json(full, data, indent=1, ensure_ascii=False)


def write_svg(atlas, name, body, w, h, pivot='0.5 0.5'):
    path = os.path.join(ASSETS, 'art', atlas, name + '.svg')
    files.write_text(path, f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
                     f'data-pivot="{pivot}">\n{body}</svg>\n')


def shape(kind, attrs, base, dark, stroke=3):
    """A shape in the house style: the dark partner under, the base moved up-left, one ink outline."""
    a = ' '.join(f'{k}="{v}"' for k, v in attrs.items())
    return (f'<g fill="{dark}"><{kind} {a}/></g><g fill="{base}" transform="translate(-3,-3)"><{kind} {a}/></g>'
            f'<g fill="none" stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"><{kind} {a}/></g>\n')


def highlight(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{CREAM}" opacity="0.7"/>\n'


def art():
    # The tiles' art is the common UI set's (Common_Frame_Battle_Tile_*).
    ground = (shape('rect', {'x': 6, 'y': 6, 'width': 628, 'height': 988, 'rx': 24}, '#6E8C55', '#557042', 4) +
              ''.join(f'<ellipse cx="{x}" cy="{y}" rx="26" ry="9" fill="#557042" opacity="0.6"/>\n'
                      for x, y in [(120, 160), (480, 240), (300, 520), (140, 780), (500, 860)]) +
              '<path d="M320 60 V940" stroke="#F4E6C8" stroke-width="6" stroke-dasharray="24 18" opacity="0.5"/>\n')
    write_svg('Atlas_InGame', 'Battle_Ground', ground, 640, 1000)
    fx = {'Battle_Fx_Stun': ('polygon', {'points': '32,6 38,24 58,24 42,36 48,56 32,44 16,56 22,36 6,24 26,24'},
                             '#FFD84A', '#D9A81F'),
          'Battle_Fx_Shield': ('path', {'d': 'M32 6 L56 14 V32 C56 46 44 54 32 58 C20 54 8 46 8 32 V14 Z'},
                               '#7FD3F5', '#4BA3C9'),
          'Battle_Fx_Heal': ('path', {'d': 'M24 8 H40 V24 H56 V40 H40 V56 H24 V40 H8 V24 H24 Z'}, '#7BDB7B',
                             '#4FAE4F'),
          'Battle_Fx_Buff': ('path', {'d': 'M32 6 L56 34 H42 V58 H22 V34 H8 Z'}, '#FFB347', '#D98A1F'),
          'Battle_Fx_DeBuff': ('path', {'d': 'M32 58 L56 30 H42 V6 H22 V30 H8 Z'}, '#B07BE0', '#8453B5')}
    for name, (kind, attrs, base, dark) in fx.items():
        write_svg('Atlas_InGame', name, shape(kind, attrs, base, dark) + highlight(22, 18, 5, 3), 64, 64)

    looks = {'Enemy_Rifle': ('#B5483F', '#8A2F28'), 'Enemy_MachineGun': ('#4F6FA8', '#34507F'),
             'Enemy_Bazooka': ('#6B8F3E', '#4E6C2A'), 'Enemy_Boss': ('#5B3F7A', '#3F2858')}
    for name, (coat, dark) in looks.items():
        big = name == 'Enemy_Boss'
        body = '<g fill="#2A2136" opacity="0.2"><ellipse cx="32" cy="74" rx="18" ry="4"/></g>\n'
        body += shape('path', {'d': 'M14 66 L20 38 C22 33 27 31 32 31 C37 31 42 33 44 38 L50 66 Z'}, coat, dark)
        body += shape('circle', {'cx': 32, 'cy': 21, 'r': 12}, '#D49A6C', '#A8693B')
        body += shape('path', {'d': 'M17 19 C18 6 46 6 47 19 Z'}, '#2A2136' if not big else '#E0B040',
                      '#1A1424' if not big else '#B08A20')
        body += shape('rect', {'x': 6, 'y': 44, 'width': 24, 'height': 7, 'rx': 3}, '#5A5A66', '#3E3E48', 2.5)
        body += highlight(26, 42, 4, 2)
        write_svg('Atlas_Character', name, body, 64, 80, '0.5 0.08')
    files.add_sprites('Atlas_InGame', list(fx) + ['Battle_Ground'])
    files.add_sprites('Atlas_Character', list(looks))


def animator():
    def attack(name, length, key, times):
        return {"name": name, "length": length, "loop": False,
                "events": [{"time": t, "functionName": "AnimatonEvent", "stringParameter": key} for t in times]}

    states = [{"name": f"{s}_{d}", "length": 1.0, "loop": True}
              for s in ("Idle", "Death") for d in ("Front", "Left", "Right")]
    for side in ("Left", "Right"):
        # Each attack raises one "hit" per shot it shows.
        states.append(attack(f"Attack_Rifle_{side}", 0.6, "hit", [0.25, 0.5, 0.75]))
        states.append(attack(f"Attack_MachineGun_{side}", 0.6, "hit", [0.15, 0.3, 0.45, 0.6, 0.75]))
        states.append(attack(f"Attack_Bazooka_{side}", 0.7, "bazooka", [0.5]))
    states.append({"name": "Character_Attack_Stunned", "length": 0.8, "loop": True})
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "Idle_Front", "states": states}]}


def popup_animator():
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "Idle",
                                          "states": [{"name": "Idle", "length": 0.25},
                                                     {"name": "HideBottom", "length": 0.25}]}]}


def enemy_model(idx):
    weapon = (idx - 201) % 3 + 1 if idx > 200 else (idx - 1) % 3 + 1
    look = 'Enemy_Boss' if idx > 200 else WEAPON_LOOK[weapon]
    scale = 1.35 if idx > 200 else 1.0
    return {"name": f"Enemy_{idx}",
            "transform": {"type": "Transform", "position": [0, 0, 0], "scale": [scale, scale, 1]},
            "components": [{"type": "SpriteRenderer", "sprite": f"Atlas_Character/{look}", "sortingOrder": 12,
                            "flipX": True},
                           {"type": "Animator", "controller": "anim/BattleFighter"},
                           {"type": "AnimatorListener"},
                           {"type": "CharacterParts", "tr_Hand_L_Item": "Hand", "tr_Hand_R_Item": "Hand",
                            "tr_Body_Front": "Body", "tr_GunFx_L": "Hand/Muzzle", "tr_GunFx_R": "Hand/Muzzle"}],
            "children": [{"name": "Hand", "transform": {"type": "Transform", "position": [-0.2, 0.5, 0]},
                          "children": [{"name": "Muzzle",
                                        "transform": {"type": "Transform", "position": [-0.45, 0.05, 0]}}]},
                         {"name": "Body", "transform": {"type": "Transform", "position": [0, 0.5, 0]}}]}


def slider(path, size, pos, fill, anchor=(0.5, 0.5)):
    name = path.split('/')[-1]
    return {"name": name, "transform": rect(pos, size, anchor),
            "components": [{"type": "Slider", "fillRect": f"{path}/Fill Area/Fill", "interactable": False,
                            "minValue": 0, "maxValue": 1, "value": 1}],
            "children": [{"name": "Background", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                                                               "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                          "components": [image("Atlas_UI_Common/Common_Progress_Bg", sliced=True)]},
                         {"name": "Fill Area", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                                                              "anchorMax": [1, 1], "sizeDelta": [-8, -8]},
                          "children": [{"name": "Fill", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                                                                       "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                        "components": [image(fill, sliced=True)]}]}]}


def bars():
    return {"name": "BattleCharacterUI", "layer": 5, "transform": rect((0, 0), (120, 40)),
            "components": [{"type": "BattleCharacterUI", "Ani": None, "TrackingPos": True,
                            "slider_HP": "obj_HP/slider_HP", "obj_HP": "obj_HP", "obj_Power": "obj_Power",
                            "text_Power": "obj_Power/text_Power"}],
            "children": [{"name": "obj_HP", "transform": rect((0, 0), (110, 20)),
                          "children": [slider("obj_HP/slider_HP", (110, 20), (0, 0),
                                              "Atlas_UI_Common/Common_Progress_Fill_Green")]},
                         {"name": "obj_Power", "transform": rect((0, 8), (120, 36)),
                          "components": [image(color="#2A213699")],
                          "children": [{"name": "text_Power", "transform": rect((0, 0), (116, 34)),
                                        "components": [text("", 26, "#FFE7A0", bold=True)]}]}]}


def manager_cell(at, i):
    name = f"Item_Manager_Battle_{i}"
    cell = f"{at}/{name}"
    cell_node = ui.node(name, ui.rect((0, 0), (170, 210)), [
        {"type": "Item_Manager_Battle", "btn_Select": cell, "btn_Info": f"{cell}/btn_Info",
         "img_Character": f"{cell}/img_Character", "img_CharacterBG": cell, "text_Power": f"{cell}/text_Power",
         "obj_Star": f"{cell}/obj_Star", "obj_Select": f"{cell}/obj_Select"},
        ui.image("Atlas_UI_Manager/Manager_CardBattle_Epic", raycast=True, sliced=False), {"type": "Button"},
        {"type": "LayoutElement", "fields": {"preferredWidth": 170, "preferredHeight": 210}}], [
        ui.pic("img_Character", None, (0, 20), (140, 140)),
        ui.stars(cell, (0, -56), 6, 22),
        ui.plain("text_Power", (0, -84), (160, 40), 30, ui.WHITE, True),
        ui.pic("obj_Select", "Atlas_UI_Common/Common_Icon_Check", (55, 75), (50, 50), active=False),
        ui.node("btn_Info", ui.rect((-62, 80), (48, 48)), [
            ui.image("Atlas_UI_Common/Common_Icon_Alarm_Notice", raycast=True, aspect=True), {"type": "Button"}]),
    ], active=False)
    # The battle tutorial points at the first manager of the list (TutorialIdent BattleManagerList).
    return tutorial_target(cell_node, 17) if i == 0 else cell_node


def skill_strip(top, name, x):
    """A row of whole-battle skill icons under a side's bars; the screen clones the first icon for more."""
    strip = f"{top}/{name}"
    cell = f"{strip}/Icon_Skill_0"
    bubble = f"{cell}/obj_Parent_Tooltip"
    icon = ui.node("Icon_Skill_0", ui.rect((0, 0), (64, 64)), [
        {"type": "Icon_Skill", "img_Icon": cell, "btn_Icon": cell, "obj_Parent_Tooltip": bubble,
         "obj_Tooltip_Short": f"{bubble}/obj_Tooltip_Short",
         "text_Tooltip_Short": f"{bubble}/obj_Tooltip_Short/text_Tooltip_Short",
         "obj_Tooltip_Long": f"{bubble}/obj_Tooltip_Long",
         "text_Tooltip_Long": f"{bubble}/obj_Tooltip_Long/text_Tooltip_Long"},
        ui.image(None, raycast=True, aspect=True), {"type": "Button"},
        {"type": "LayoutElement", "fields": {"preferredWidth": 64, "preferredHeight": 64}}], [
        ui.node("obj_Parent_Tooltip", ui.rect((0, -120), (360, 150)), [ui.image("Common_Frame_Toast", sliced=True)], [
            ui.node("obj_Tooltip_Short", ui.stretch(8), None, [
                ui.plain("text_Tooltip_Short", (0, 0), (340, 130), 26, ui.CREAM)], active=False),
            ui.node("obj_Tooltip_Long", ui.stretch(8), None, [
                ui.plain("text_Tooltip_Long", (0, 0), (340, 130), 26, ui.CREAM)], active=False),
        ], active=False),
    ], active=False)
    layout = {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": 4, "childForceExpandWidth": False,
              "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}
    return {"name": name, "transform": rect((x, -214), (360, 64), (0.5, 1)), "components": [layout],
            "children": [icon]}


# The packages the in-battle popup offers beside the battle, each button showing only while it can be bought.
BATTLE_PACKAGES = [111, 117, 119]


def package_holder():
    at = "Side/obj_Packages"
    items = []
    for idx in BATTLE_PACKAGES:
        item_at = f"{at}/Pack_{idx}"
        items.append(ui.node(f"Pack_{idx}", ui.rect((0, 0), (120, 120)), [
            ui.image("Atlas_UI_HUD/HUD_Btn_Round", raycast=True), {"type": "Button"},
            {"type": "Hud_ItemPacakge", "packageIdx": idx, "img_Icon": f"{item_at}/img_Icon", "btn_Pack": item_at},
            {"type": "LayoutElement", "fields": {"preferredWidth": 120, "preferredHeight": 120}}], [
            ui.pic("img_Icon", "Atlas_UI_HUD/Hud_ItemShop", (0, 0), (92, 92))], active=False))
    layout = {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": 1, "childControlWidth": False,
              "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}
    return ui.node("obj_Packages", ui.rect((90, -330), (120, 380), anchor=(0, 1)), [layout], items)


def popup():
    full = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
            "sizeDelta": [0, 0]}
    top = "Top"

    def side(prefix, x, label_color, fill):
        return [
            {"name": f"text_{prefix}Power", "transform": rect((x, -110), (300, 50), (0.5, 1)),
             "components": [text("", 40, label_color, bold=True)]},
            slider(f"{top}/slider_{prefix}HP", (360, 34), (x, -160), fill, (0.5, 1)),
            {"name": f"text_{prefix}HPText", "transform": rect((x, -160), (360, 34), (0.5, 1)),
             "components": [text("", 24, WHITE, bold=True)]},
        ]

    children = [{"name": "text_Round", "transform": rect((0, -50), (400, 60), (0.5, 1)),
                 "components": [text("", 46, "#FFE7A0", bold=True)]}]
    children += side("Total", -250, "#9FD8FF", "Atlas_UI_Common/Common_Progress_Fill_Green")
    children += side("Enemy", 250, "#FFB0A0", "Atlas_UI_Common/Common_Progress_Fill_Green")
    # The player's and the enemies' power labels keep the names the screen binds.
    children[1]["name"] = "text_TotalPower"
    tutorial_target(children[1], 19)
    children[3]["name"] = "text_PlayerHP"
    children[2]["name"] = "slider_PlayerHP"
    children[4]["name"] = "text_EnemyPower"
    children[5]["name"] = "slider_EnemyHP"
    children[6]["name"] = "text_EnemyHP"
    children[2]["components"][0]["fillRect"] = f"{top}/slider_PlayerHP/Fill Area/Fill"
    children[5]["components"][0]["fillRect"] = f"{top}/slider_EnemyHP/Fill Area/Fill"
    # Behind each bar's fill, a pale image that follows it slowly: the part just lost stays visible a moment.
    for bar, who in ((children[2], "Player"), (children[5], "Enemy")):
        trail = {"name": f"img_{who}HP_Hit", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                                                            "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 "components": [dict(image("Atlas_UI_Common/Common_Progress_Fill_Green", "#FFF1C8"),
                                     fields={"type": 3, "fillMethod": 0, "fillAmount": 1})]}
        bar["children"][1]["children"].insert(0, trail)
    children += [skill_strip(top, "obj_PlayerSkills", -250), skill_strip(top, "obj_EnemySkills", 250)]

    def button(name, sprite, x, label):
        return {"name": name, "transform": rect((x, 120), (300, 120), (0.5, 0)),
                "components": [image(sprite, raycast=True, sliced=True), {"type": "Button"}],
                "children": [{"name": "text", "transform": rect((0, 4), (280, 100)),
                              "components": [text("", 44, WHITE, bold=True), {"type": "LocalizeString", "keyLocalize": label}]}]}

    cells_at = "Bottom/obj_ManagerListContent/Viewport/Content"
    cells = [manager_cell(cells_at, i) for i in range(5)]
    layout = [{"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": 3, "childForceExpandWidth": False,
               "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
               "padding": {"left": 16, "right": 16, "top": 0, "bottom": 0}}]
    managers = ui.scroll_view("obj_ManagerListContent", (0, 380), (1040, 230), "Bottom/obj_ManagerListContent", layout,
                              vertical=False, background="#2A213699")
    managers["transform"]["anchorMin"] = [0.5, 0]
    managers["transform"]["anchorMax"] = [0.5, 0]
    managers["children"][0]["children"][0]["children"] = cells
    def tooltip(name, key, button_name, pos):
        return ui.node(name, ui.rect(pos, (460, 220), anchor=(1, 1)), [ui.image("Common_Frame_Toast", sliced=True)], [
            ui.label("Label", key, (0, 40), (420, 110), 30, ui.CREAM),
            ui.button(button_name, "Common_Btn_Yellow", (0, -60), (300, 80),
                      [ui.label("Label", "str_battle_subscribe", (0, 2), (280, 70), 30, ui.INK, True)]),
        ], active=False)

    side = [
        ui.button("btn_BattleSpeed", "Common_Btn_Blue", (-100, -300), (150, 100), [
            ui.plain("text_BattleSpeed", (0, 4), (140, 90), 44, ui.WHITE, True),
            ui.pic("obj_BattleSpeedEff", "Atlas_UI_Common/Battle_Stage_Progress", (0, 0), (130, 100), active=False)],
                  anchor=(1, 1), active=False),
        ui.button("btn_BattleSkip", "Common_Btn_Blue", (-100, -420), (150, 100), [
            ui.label("Label", "str_battle_skip", (0, 4), (140, 90), 34, ui.WHITE, True)], anchor=(1, 1),
                  active=False),
        tooltip("obj_Tooltip_BattleSpeed", "str_battle_speed_tooltip", "btn_Tooltip_BattleSpeed", (-260, -460)),
        tooltip("obj_Tooltip_BattleSkip", "str_battle_skip_tooltip", "btn_Tooltip_BattleSkip", (-260, -580)),
        package_holder(),
    ]
    # The popup's opening shows every direct child; the banner waits inside a holder so it stays hidden
    # until a signature skill plays it.
    cut = "CutIn/Item_SignatureCutIn"
    contents = f"{cut}/obj_Contents"
    cut_in = ui.node("Item_SignatureCutIn", ui.stretch(), [
        {"type": "CanvasGroup", "blocksRaycasts": False, "interactable": False},
        {"type": "Item_SignatureCutIn", "canvasGroup": cut, "img_Dim": f"{cut}/img_Dim", "obj_Contents": contents,
         "obj_Band": f"{contents}/obj_Band", "img_Band": f"{contents}/obj_Band", "img_Shine": f"{contents}/img_Shine",
         "img_Portrait": f"{contents}/img_Portrait", "obj_Texts": f"{contents}/obj_Texts",
         "text_Name": f"{contents}/obj_Texts/text_Name", "text_SkillName": f"{contents}/obj_Texts/text_SkillName"}], [
        ui.node("img_Dim", ui.stretch(), [ui.image(color="#00000080")]),
        ui.node("obj_Contents", ui.rect((0, 200), (1080, 300)), None, [
            ui.node("obj_Band", ui.rect((0, 0), (1080, 230)),
                    [ui.image("Atlas_UI_Common/Battle_CutIn_Band", "#C9503F")]),
            ui.pic("img_Shine", "Atlas_UI_Common/Battle_CutIn_Shine", (0, 0), (160, 230), "#FFFFFFCC", aspect=False),
            ui.pic("img_Portrait", None, (-330, 20), (280, 280)),
            ui.node("obj_Texts", ui.rect((150, 0), (640, 200)), None, [
                ui.plain("text_Name", (0, 45), (640, 70), 44, ui.CREAM, True),
                ui.plain("text_SkillName", (0, -35), (640, 90), 62, ui.WHITE, True),
            ]),
        ]),
    ], active=False)
    return {"name": "PopupBattle", "layer": 5, "transform": full,
            "components": [{"type": "PopupBattle", "uiType": 2,
                            "btn_Close": "Bottom/btn_Close", "btn_StartBattle": "Bottom/btn_StartBattle",
                            "text_Round": f"{top}/text_Round", "text_TotalPower": f"{top}/text_TotalPower",
                            "text_PlayerHP": f"{top}/text_PlayerHP", "text_EnemyPower": f"{top}/text_EnemyPower",
                            "text_EnemyHP": f"{top}/text_EnemyHP", "slider_PlayerHP": f"{top}/slider_PlayerHP",
                            "slider_EnemyHP": f"{top}/slider_EnemyHP",
                            "img_PlayerHP_Hit": f"{top}/slider_PlayerHP/Fill Area/img_PlayerHP_Hit",
                            "img_EnemyHP_Hit": f"{top}/slider_EnemyHP/Fill Area/img_EnemyHP_Hit", "img_PopupBg": "Top",
                            "obj_ManagerListContent": "Bottom/obj_ManagerListContent", "obj_Packages": "Side/obj_Packages",
                            "item_SignatureCutIn": cut, "btn_Manager": "Bottom/btn_Manager", "btn_BattleSpeed": "Side/btn_BattleSpeed",
                            "btn_BattleSkip": "Side/btn_BattleSkip", "text_BattleSpeed": "Side/btn_BattleSpeed/text_BattleSpeed",
                            "obj_BattleSpeedEff": "Side/btn_BattleSpeed/obj_BattleSpeedEff",
                            "obj_Tooltip_BattleSpeed": "Side/obj_Tooltip_BattleSpeed",
                            "obj_Tooltip_BattleSkip": "Side/obj_Tooltip_BattleSkip",
                            "btn_Tooltip_BattleSpeed": "Side/obj_Tooltip_BattleSpeed/btn_Tooltip_BattleSpeed",
                            "btn_Tooltip_BattleSkip": "Side/obj_Tooltip_BattleSkip/btn_Tooltip_BattleSkip",
                            "list_ManagerList": [f"{cells_at}/Item_Manager_Battle_{i}" for i in range(5)],
                            "list_PlayerSkills": [f"{top}/obj_PlayerSkills/Icon_Skill_0"],
                            "list_EnemySkills": [f"{top}/obj_EnemySkills/Icon_Skill_0"]},
                           {"type": "Canvas", "overrideSorting": True, "sortingOrder": 900},
                           {"type": "GraphicRaycaster"},
                           # A running battle plays "HideBottom": the deck, start and close buttons go.
                           {"type": "Animator", "controller": "anim/PopupBattle"},
                           {"type": "AnimatorStateViews", "anim": ".",
                            "list_Views": [{"states": ["Idle"], "target": "Bottom"}]}],
            "children": [{"name": "Top", "transform": {"type": "RectTransform", "anchorMin": [0, 1],
                                                        "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                        "anchoredPosition": [0, 0], "sizeDelta": [0, 220]},
                          "components": [image(color="#2A2136B3")], "children": children},
                         {"name": "Bottom", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                                                           "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                           "anchoredPosition": [0, 0], "sizeDelta": [0, 260]},
                          "children": [managers, ui.button("btn_Manager", "Common_Btn_Blue", (430, 120), (180, 110), [
                              ui.label("Label", "str_battle_go_manager", (0, 4), (170, 100), 34, ui.WHITE, True)],
                              anchor=(0.5, 0)), tutorial_target(button("btn_StartBattle", "Atlas_UI_Common/Common_Btn_Green", 180,
                                              "str_battle_start"), 18),
                                       button("btn_Close", "Atlas_UI_Common/Common_Btn_Gray", -180, "str_close")]},
                         {"name": "Side", "transform": full, "children": side},
                         ui.node("CutIn", ui.stretch(), None, [cut_in])]}


ENEMY_COATS = {1: ('#B5483F', '#8A2F28'), 2: ('#4F6FA8', '#34507F'), 3: ('#6B8F3E', '#4E6C2A')}


def entry_art():
    """Enemy portraits for the entry and result cells, the stage track's markers and the boss marks."""
    for idx in ENEMIES:
        boss = idx > 200
        weapon = (idx - 201) % 3 + 1 if boss else (idx - 1) % 3 + 1
        coat, dark = ('#5B3F7A', '#3F2858') if boss else ENEMY_COATS[weapon]
        # A little variety between enemies of one weapon: the band on the cap.
        band = ['#2A2136', '#C9B037', '#D9D2C2', '#7A2A2A'][idx % 4] if not boss else '#E0B040'
        body = shape('circle', {'cx': 64, 'cy': 64, 'r': 56}, '#E9DCC4', '#C9B89A', 4)
        body += shape('path', {'d': 'M26 118 C28 92 44 82 64 82 C84 82 100 92 102 118 Z'}, coat, dark, 4)
        body += shape('circle', {'cx': 64, 'cy': 56, 'r': 24}, '#D49A6C', '#A8693B', 4)
        body += shape('path', {'d': 'M38 52 C40 26 88 26 90 52 Z'}, band, '#1A1424', 4)
        if boss:
            body += shape('path', {'d': 'M44 30 L52 14 L64 26 L76 14 L84 30 Z'}, '#F2C94C', '#C9A032', 3)
        body += highlight(48, 40, 8, 4)
        write_svg('Atlas_UI_Manager', f'Manager_Enemy_{idx}', body, 128, 128)
    common = {
        'Battle_Stage_BG': shape('circle', {'cx': 32, 'cy': 32, 'r': 24}, '#5A5A66', '#3E3E48', 4),
        'Battle_Stage_Inner': shape('circle', {'cx': 32, 'cy': 32, 'r': 16}, '#F2C94C', '#C9A032', 3) +
        highlight(26, 25, 4, 2),
        'Battle_Stage_Progress': '<circle cx="32" cy="32" r="28" fill="none" stroke="#FFF6E0" stroke-width="5"/>\n',
        'Battle_Icon_Boss': shape('path', {'d': 'M10 50 L14 20 L26 32 L32 12 L38 32 L50 20 L54 50 Z'}, '#E05A4F',
                                  '#A83A32', 4) + highlight(22, 30, 4, 2),
        'Battle_Tag_Boss': shape('rect', {'x': 6, 'y': 6, 'width': 84, 'height': 32, 'rx': 8}, '#E05A4F', '#A83A32',
                                 3),
        'Battle_Mark_Die': shape('path', {'d': 'M14 6 L32 24 L50 6 L58 14 L40 32 L58 50 L50 58 L32 40 L14 58 L6 50 '
                                                'L24 32 L6 14 Z'}, '#E05A4F', '#A83A32', 4),
        'Battle_CutIn_Band': '<rect x="0" y="8" width="256" height="112" fill="#FFFFFF"/>\n'
                             '<rect x="0" y="8" width="256" height="10" fill="#2A2136" opacity="0.6"/>\n'
                             '<rect x="0" y="110" width="256" height="10" fill="#2A2136" opacity="0.6"/>\n',
        'Battle_CutIn_Shine': '<polygon points="40,0 88,0 48,128 0,128" fill="#FFF6E0"/>\n',
        'Battle_Track_Flag': shape('path', {'d': 'M14 56 V8 L50 18 L14 30'}, '#7BDB7B', '#4FAE4F', 4),
    }
    sizes = {'Battle_Tag_Boss': (96, 44), 'Battle_CutIn_Band': (256, 128), 'Battle_CutIn_Shine': (88, 128)}
    for name, body in common.items():
        w, h = sizes.get(name, (64, 64))
        write_svg('Atlas_UI_Common', name, body, w, h)
    files.add_sprites('Atlas_UI_Manager', [f'Manager_Enemy_{i}' for i in ENEMIES])
    files.add_sprites('Atlas_UI_Common', list(common))


def enemy_cell(at, i):
    name = f"Item_Enemy_{i}"
    cell = f"{at}/{name}"
    return ui.node(name, ui.rect((0, 0), (150, 200)), [
        {"type": "Item_Enemy", "img_CharIcon": f"{cell}/img_CharIcon", "text_Power": f"{cell}/text_Power",
         "obj_BossTag": f"{cell}/obj_BossTag"},
        {"type": "LayoutElement", "fields": {"preferredWidth": 150, "preferredHeight": 200}}], [
        ui.node("Frame", ui.stretch(), [ui.image("Common_Frame_Panel", sliced=True)]),
        ui.pic("img_CharIcon", None, (0, 20), (120, 120)),
        ui.pic("Sword", "Atlas_UI_Common/Common_Icon_Arrow_Up", (-45, -70), (34, 34)),
        ui.plain("text_Power", (15, -70), (110, 44), 32, ui.INK, True),
        ui.node("obj_BossTag", ui.rect((0, 88), (96, 44)), [ui.image("Atlas_UI_Common/Battle_Tag_Boss")],
                [ui.label("Label", "str_battle_boss", (0, 0), (92, 40), 24, ui.WHITE, True)], active=False),
    ], active=False)


def stage_marker(at, i, x):
    name = f"Item_Stage_{i}"
    cell = f"{at}/{name}"
    return ui.node(name, ui.rect((x, 0), (64, 64)), [
        {"type": "Item_Stage", "obj_Boss": f"{cell}/obj_Boss", "img_BG": f"{cell}/img_BG",
         "img_Inner": f"{cell}/img_Inner", "img_Progress": f"{cell}/img_Progress"}], [
        ui.pic("img_BG", "Atlas_UI_Common/Battle_Stage_BG", (0, 0), (64, 64)),
        ui.pic("img_Inner", "Atlas_UI_Common/Battle_Stage_Inner", (0, 0), (64, 64), active=False),
        ui.pic("img_Progress", "Atlas_UI_Common/Battle_Stage_Progress", (0, 0), (64, 64), active=False),
        ui.pic("obj_Boss", "Atlas_UI_Common/Battle_Icon_Boss", (0, 44), (40, 40), active=False),
    ])


def row(name, pos, size, children):
    return ui.node(name, ui.rect(pos, size), [
        {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 4, "childForceExpandWidth": False,
         "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}], children)


def popup_entry():
    p = "Panel"
    track = f"{p}/Track"
    markers = f"{track}/Markers"
    enemies = f"{p}/Enemies"
    rewards = f"{p}/Rewards"
    fields = {
        "text_Title": f"{p}/text_Title", "text_Title_2": None, "btn_Battle": f"{p}/btn_Battle",
        "btn_Sweep": f"{p}/btn_Sweep", "obj_SweepReddot": f"{p}/btn_Sweep/obj_SweepReddot",
        "list_Enemys": [f"{enemies}/Item_Enemy_0"], "list_Rewards": [f"{rewards}/Reward_0"],
        "slider_Progress": f"{track}/slider_Progress", "obj_Before": f"{track}/obj_Before",
        "obj_After": f"{track}/obj_After", "obj_Progress": f"{track}/obj_Progress",
        "img_BossIcon": f"{track}/img_BossIcon", "list_Stages": [f"{markers}/Item_Stage_{i}" for i in range(10)],
    }
    reward = article("Reward_0", f"{rewards}/Reward_0", (0, 0), (150, 150))
    reward["active"] = False
    reward["components"].append({"type": "LayoutElement", "fields": {"preferredWidth": 150, "preferredHeight": 150}})
    bar = slider(f"{track}/slider_Progress", (700, 18), (0, 0), "Atlas_UI_Common/Common_Progress_Fill_Green")
    return ui.popup("PopupBattleEntry", fields, (940, 1320), [
        ui.close_icon(),
        ui.plain("text_Title", (0, 570), (760, 90), 60, ui.INK, True),
        ui.node("Track", ui.rect((0, 420), (860, 130)), None, [
            bar,
            ui.node("Markers", ui.stretch(), None, [stage_marker(markers, i, -350 + i * 700 / 9) for i in range(10)]),
            ui.pic("obj_Before", "Atlas_UI_Common/Battle_Track_Flag", (-410, 40), (44, 44), active=False),
            ui.pic("obj_Progress", "Atlas_UI_Common/Battle_Track_Flag", (0, 50), (44, 44), active=False),
            ui.pic("obj_After", "Atlas_UI_Common/Common_Icon_Check", (410, 40), (44, 44), active=False),
            ui.pic("img_BossIcon", "Atlas_UI_Common/Battle_Icon_Boss", (400, -10), (56, 56)),
        ]),
        ui.label("EnemiesLabel", "str_battle_enemies", (0, 290), (700, 60), 40, ui.INK, True),
        row("Enemies", (0, 130), (880, 210), [enemy_cell(enemies, 0)]),
        ui.label("RewardsLabel", "str_battle_rewards", (0, -50), (700, 60), 40, ui.INK, True),
        row("Rewards", (0, -190), (880, 170), [reward]),
        ui.button("btn_Sweep", "Common_Btn_Blue", (-210, -520), (340, 130), [
            ui.label("Label", "str_battle_sweep", (0, 4), (320, 110), 44, ui.WHITE, True),
            ui.pic("obj_SweepReddot", "Atlas_UI_Common/Common_Icon_RedDot", (150, 50), (44, 44), active=False)]),
        tutorial_target(ui.button("btn_Battle", "Common_Btn_Green", (210, -520), (340, 130), [
            ui.label("Label", "str_battle_start", (0, 4), (320, 110), 48, ui.WHITE, True)]), 16),
    ])


def result_cell(at, i, prefix):
    name = f"{prefix}_{i}"
    cell = f"{at}/{name}"
    hp = slider(f"{cell}/slider_HP", (130, 16), (0, -96), "Atlas_UI_Common/Common_Progress_Fill_Green")
    return ui.node(name, ui.rect((0, 0), (150, 230)), [
        {"type": "Item_Enemy_Result", "obj_BossTag": f"{cell}/obj_BossTag", "img_CharIcon": f"{cell}/img_CharIcon",
         "text_Power": f"{cell}/text_Power", "slider_HP": f"{cell}/slider_HP", "obj_DieEff": f"{cell}/obj_DieEff"},
        {"type": "LayoutElement", "fields": {"preferredWidth": 150, "preferredHeight": 230}}], [
        ui.node("Frame", ui.stretch(), [ui.image("Common_Frame_Panel", sliced=True)]),
        ui.pic("img_CharIcon", None, (0, 30), (120, 120)),
        ui.plain("text_Power", (0, -60), (140, 44), 30, ui.INK, True),
        hp,
        ui.pic("obj_DieEff", "Atlas_UI_Common/Battle_Mark_Die", (0, 30), (90, 90), active=False),
        ui.node("obj_BossTag", ui.rect((0, 104), (96, 44)), [ui.image("Atlas_UI_Common/Battle_Tag_Boss")],
                [ui.label("Label", "str_battle_boss", (0, 0), (92, 40), 24, ui.WHITE, True)], active=False),
    ], active=False)


def result_banner(name, at, pos):
    """A package strip under the result panel (the shop's ItemBannerPackage layout), hidden until a defeat
    offers its package."""
    cells = []
    for i in range(4):
        cell = article(f"Reward_{i}", f"{at}/Rewards/Reward_{i}", (-270 + 130 * i, 0), (120, 120))
        cells.append(cell)
    fields = {"PackageIdx": 0, "btn_Buy": f"{at}/btn_Buy", "text_Price": f"{at}/btn_Buy/text_Price",
              "list_Rewards": [f"{at}/Rewards/Reward_{i}" for i in range(4)], "obj_Sale": f"{at}/obj_Sale",
              "text_SaleValue": f"{at}/obj_Sale/text_SaleValue"}
    return ui.node(name, ui.rect(pos, (900, 180)), [ui.image("Common_Frame_Panel", sliced=True),
                                                    dict({"type": "ItemBannerPackage"}, **fields)], [
        ui.node("Rewards", ui.rect((-120, 0), (560, 140)), None, cells),
        ui.node("obj_Sale", ui.rect((115, 0), (100, 52)), [ui.image("Common_Btn_Red", sliced=True)], [
            ui.plain("text_SaleValue", (0, 2), (94, 46), 26, ui.WHITE, True)], active=False),
        ui.button("btn_Buy", "Common_Btn_Green", (300, 0), (260, 100), [
            ui.plain("text_Price", (0, 4), (240, 84), 38, ui.WHITE, True)]),
    ], active=False)


def popup_result():
    p = "Panel"
    win, lose = f"{p}/obj_Win", f"{p}/obj_Lose"
    reward = article("Reward_0", f"{win}/Rewards/Reward_0", (0, 0), (150, 150))
    reward["active"] = False
    reward["components"].append({"type": "LayoutElement", "fields": {"preferredWidth": 150, "preferredHeight": 150}})

    def wide(name, sprite, pos, key, size=(380, 120)):
        return ui.button(name, sprite, pos, size, [ui.label("Label", key, (0, 4), (size[0] - 20, 100), 40, ui.WHITE,
                                                            True)])

    fields = {
        "obj_Win": win, "text_Win_Stage": f"{win}/text_Win_Stage",
        "text_Win_Ads_Multiple": f"{win}/btn_Win_Ads/text_Win_Ads_Multiple",
        "list_EnemyWin_Results": [f"{win}/Enemies/Enemy_Win_0"], "list_Win_Rewards": [f"{win}/Rewards/Reward_0"],
        "obj_Lose": lose, "text_Lose_Stage": f"{lose}/text_Lose_Stage",
        "list_EnemyLose_Results": [f"{lose}/Enemies/Enemy_Lose_0"],
        "btn_Win_Close": f"{win}/btn_Win_Close", "btn_Win_Ads": f"{win}/btn_Win_Ads",
        "btn_Lose_Close": f"{lose}/btn_Lose_Close", "btn_Lose_Manager": f"{lose}/btn_Lose_Manager",
        "btn_Lose_Merge": f"{lose}/btn_Lose_Merge", "btn_Lose_BattleEntry": f"{lose}/btn_Lose_BattleEntry",
    }
    win_panel = ui.node("obj_Win", ui.stretch(), None, [
        ui.label("Title", "str_battle_win", (0, 520), (760, 100), 72, ui.GOLD, True),
        ui.plain("text_Win_Stage", (0, 430), (760, 70), 44, ui.INK, True),
        row("Enemies", (0, 240), (880, 240), [result_cell(f"{win}/Enemies", 0, "Enemy_Win")]),
        ui.label("RewardsLabel", "str_battle_rewards", (0, 70), (700, 60), 40, ui.INK, True),
        row("Rewards", (0, -70), (880, 170), [reward]),
        ui.button("btn_Win_Ads", "Common_Btn_Yellow", (0, -290), (460, 130), [
            ui.pic("AdIcon", "Atlas_UI_Common/Common_Icon_Goods_Ads", (-170, 4), (80, 80)),
            ui.plain("text_Win_Ads_Multiple", (40, 4), (340, 100), 44, ui.INK, True)]),
        wide("btn_Win_Close", "Common_Btn_Green", (0, -460), "str_close", (340, 120)),
    ], active=False)
    lose_panel = ui.node("obj_Lose", ui.stretch(), None, [
        ui.label("Title", "str_battle_lose", (0, 520), (760, 100), 72, "#B5483F", True),
        ui.plain("text_Lose_Stage", (0, 430), (760, 70), 44, ui.INK, True),
        row("Enemies", (0, 240), (880, 240), [result_cell(f"{lose}/Enemies", 0, "Enemy_Lose")]),
        ui.label("Advice", "str_battle_lose_advice", (0, 60), (820, 100), 36, ui.INK),
        wide("btn_Lose_Manager", "Common_Btn_Blue", (-210, -120), "str_battle_go_manager"),
        wide("btn_Lose_Merge", "Common_Btn_Blue", (210, -120), "str_battle_go_merge"),
        wide("btn_Lose_BattleEntry", "Common_Btn_Yellow", (0, -290), "str_battle_retry", (460, 130)),
        wide("btn_Lose_Close", "Common_Btn_Green", (0, -460), "str_close", (340, 120)),
    ], active=False)
    fields["itemBannerPack"] = f"{p}/itemBannerPack"
    fields["itemBannerPack_Epic"] = f"{p}/itemBannerPack_Epic"
    banners = [result_banner("itemBannerPack", f"{p}/itemBannerPack", (0, -720)),
               result_banner("itemBannerPack_Epic", f"{p}/itemBannerPack_Epic", (0, -720))]
    return ui.popup("PopupBattleResult", fields, (940, 1240), [win_panel, lose_panel] + banners, close_at=None)


def popup_sweep():
    p = "Panel"
    rewards = f"{p}/Rewards"
    reward = article("Reward_0", f"{rewards}/Reward_0", (0, 0), (150, 150))
    reward["active"] = False
    reward["components"].append({"type": "LayoutElement", "fields": {"preferredWidth": 150, "preferredHeight": 150}})
    ads_at, gem_at, free_at, banner_at = f"{p}/btn_Ads", f"{p}/btn_Gem", f"{p}/btn_Free", f"{p}/item_Banner_Gem"
    fields = {
        "btn_Free": free_at, "btn_Ads": ads_at, "btn_Gem": gem_at, "text_Free_Title": f"{free_at}/text_Free_Title",
        "text_Ads_Title": f"{p}/text_Ads_Title", "text_Gem_Title": f"{p}/text_Gem_Title",
        "text_Gem_Value": f"{gem_at}/text_Gem_Value", "obj_Ads_Reddot": f"{ads_at}/obj_Ads_Reddot",
        "item_Banner_Gem": banner_at, "list_Rewards": [f"{rewards}/Reward_0"],
    }
    ads = ui.button("btn_Ads", "Common_Btn_Yellow", (-200, -200), (340, 130), [
        ui.pic("img_Icon", "Atlas_UI_Common/Common_Icon_Goods_Ads", (-120, 0), (64, 64)),
        ui.plain("text_Value", (30, 0), (240, 110), 40, ui.INK, True),
        ui.pic("obj_Ads_Reddot", "Atlas_UI_Common/Common_Icon_RedDot", (150, 50), (44, 44), active=False),
    ], [{"type": "ButtonAdsTicket", "text_Value": f"{ads_at}/text_Value", "img_Icon": f"{ads_at}/img_Icon"}])
    gem = ui.button("btn_Gem", "Common_Btn_Green", (200, -200), (340, 130), [
        ui.pic("Icon", "Atlas_UI_Common/Common_Icon_Goods_Gem", (-110, 0), (64, 64)),
        ui.plain("text_Gem_Value", (30, 0), (220, 110), 44, ui.WHITE, True)])
    free = ui.button("btn_Free", "Common_Btn_Blue", (0, -360), (340, 120), [
        ui.plain("text_Free_Title", (0, 4), (320, 100), 40, ui.WHITE, True)], active=False)
    banner = ui.node("item_Banner_Gem", ui.rect((0, -420), (720, 130)), [
        ui.image("Common_Frame_Panel", sliced=True),
        {"type": "ItemBannerPackage_Gem", "text_Count": f"{banner_at}/text_Count",
         "text_Price": f"{banner_at}/btn_Buy/text_Price", "btn_Buy": f"{banner_at}/btn_Buy"}], [
        ui.pic("Icon", "Atlas_UI_Common/Common_Icon_Goods_Gem", (-290, 0), (96, 96)),
        ui.plain("text_Count", (-110, 0), (240, 80), 44, ui.INK, True),
        ui.button("btn_Buy", "Common_Btn_Green", (210, 0), (250, 96),
                  [ui.plain("text_Price", (0, 0), (230, 80), 34, ui.WHITE, True)])], active=False)
    return ui.popup("PopupBattleSweep", fields, (900, 1080), [
        ui.close_icon(),
        ui.label("Title", "str_battle_sweep", (0, 450), (700, 90), 60, ui.INK, True),
        ui.label("Desc", "str_battle_sweep_desc", (0, 350), (800, 90), 34, ui.INK),
        row("Rewards", (0, 170), (840, 170), [reward]),
        ui.plain("text_Ads_Title", (-200, -80), (340, 60), 36, ui.INK, True),
        ui.plain("text_Gem_Title", (200, -80), (340, 60), 36, ui.INK, True),
        ads, gem, free, banner,
    ])


# ---- signature skill effects (assets/Effect/Signature_{n}.json)

def _burst(name, sprite, color, count, speed, size, life, active=True, order=320, radius=0.2, loop=False, rate=0,
           scale=1.0, local=True):
    main = {"duration": 0.6 if not loop else 1.0, "loop": loop, "startLifetime": {"min": life * 0.7, "max": life},
            "startSpeed": {"min": speed * 0.5, "max": speed}, "startSize": {"min": size * 0.6, "max": size},
            "startColor": color, "gravityModifier": 0.0, "simulationSpace": 0 if local else 1}
    emission = {"rateOverTime": rate, "bursts": [{"time": 0, "count": count}] if count else []}
    return {"name": name, "active": active,
            "transform": {"type": "Transform", "position": [0, 0, 0], "scale": [scale, scale, 1]},
            "components": [{"type": "ParticleSystem", "main": main, "emission": emission,
                            "shape": {"shapeType": 1, "radius": radius}},
                           {"type": "ParticleSystemRenderer", "sprite": f"Atlas_InGame/{sprite}",
                            "sortingOrder": order}]}


def _projectile(color, trail):
    """A bullet sprite with a short trail behind it in world space."""
    body = {"type": "SpriteRenderer", "sprite": "Atlas_InGame/Fx_Bullet", "sortingOrder": 330, "color": color}
    trail_ps = _burst("Projectile", "Fx_Spark", trail, 0, 0.2, 0.25, 0.25, active=False, rate=40, radius=0.05,
                      loop=True, local=False)
    trail_ps["components"].insert(0, body)
    return trail_ps


def _strike_line(color):
    """A slash along the local x axis: a stretched spark line that bursts once."""
    fx = _burst("Strike", "Fx_Spark", color, 14, 0.6, 0.5, 0.3, active=False, radius=0.05)
    fx["components"][0]["shape"] = {"shapeType": 3, "radius": 0.9}
    fx["components"].insert(0, {"type": "SpriteRenderer", "sprite": "Atlas_InGame/Fx_Blast", "sortingOrder": 325,
                                "color": color})
    fx["transform"]["scale"] = [1.4, 0.35, 1]
    return fx


# Per skill: the delivery and its parameters. Together they show every delivery, every sound moment, a hidden
# caster and a caster aura. Skill effects follow the skill rows of tools/managers/make_manager_data.py.
SIGNATURE_FX = {
    # Last Shot: the fallen hero's rally, a plain timed hit with the sound at the start and an aura.
    101: dict(parts=["caster", "aura"], fields=dict(hitTime=0.7, endDelay=0.6, sfxTiming=0, casterFxScale=1.4,
                                                       casterAuraOffset=[0, 0.2, 0])),
    # Ultimatum: rotated slashes on the nearest enemy, with after-images of the caster, who hides meanwhile.
    102: dict(parts=["strike", "hit"], fields=dict(strikeDelay=0.3, strikeCount=4, strikeIntervalMin=0.08,
                                                     strikeIntervalMax=0.16, strikeRadius=0.3, strikeScale=1.0,
                                                     isStrikeRandomRotate=True, strikeLineCenter=0.2,
                                                     isShowAfterimage=True, isAfterimageTint=True,
                                                     isHideCaster=True, casterHideDelay=0.15, isShakeOnHit=True,
                                                     shakeDuration=0.12, shakeStrength=0.12, endDelay=0.5,
                                                     sfxTiming=5)),
    # Rose Storm: petals gather around the caster and fly at every enemy, a sound per shot.
    103: dict(parts=["projectile", "hit", "caster"], tint=("#F25C8A", "#FFB3C8"),
              fields=dict(isSpawnAroundCaster=True, spawnRadius=0.9, shotCount=2, shotInterval=0.18,
                          projectileDelay=0.45, projectileDuration=0.3, targetSpreadRadius=0.2, sfxTiming=2,
                          endDelay=0.6)),
    # Family Shield: healing orbs arc from the muzzle to one ally after another, highest first.
    104: dict(parts=["projectile", "hit"], tint=("#7FE08A", "#D8FFD0"),
              fields=dict(isSequentialTarget=True, isFireFromMuzzle=True, shotCount=1, shotInterval=0.15,
                          projectileDelay=0.3, projectileDuration=0.45, projectileArcHeight=0.9,
                          isRotateToTarget=False, sfxTiming=4, endDelay=0.6)),
    # Bullet Storm: three fan volleys; one sound for the whole burst.
    105: dict(parts=["projectile", "hit"], tint=("#F2B632", "#FFE08A"),
              fields=dict(isFan=True, fanVolleyCount=3, fanVolleyInterval=0.22, fanCountMin=8, fanCountMax=10,
                          fanHalfAngle=22, fanAngleJitter=3, fanDistance=5.5, fanAimX=2.3, projectileDelay=0.35,
                          projectileDuration=0.35, isPlayCasterAttackAni=True, sfxTiming=1, endDelay=0.6)),
    # Triple Tap: three shots at each target, alternately raised and lowered, a sound per hit.
    106: dict(parts=["projectile", "hit"], tint=("#E07B39", "#FFD0A0"),
              fields=dict(shotCount=3, shotInterval=0.14, shotOffsetY=0.12, projectileDelay=0.3,
                          projectileDuration=0.22, isPlayCasterAttackAni=True, isFireFromMuzzle=True,
                          isShakeOnHit=True, shakeDuration=0.08, shakeStrength=0.08, sfxTiming=3, endDelay=0.5)),
    # Shadow Raid: blows scattered on the target, each after a dash shown by a tinted after-image.
    107: dict(parts=["strike", "hit"], fields=dict(strikeDelay=0.35, strikeCount=3, strikeRadius=0.35,
                                                     strikeScale=0.8, strikeHitDelay=0.05, isStrikeSequential=True,
                                                     isShowAfterimage=True, afterimageAlpha=0.6,
                                                     afterimageFadeTime=0.35, sfxTiming=4, endDelay=0.5)),
}


def signature_effect(idx):
    look = SIGNATURE_FX[idx]
    body, trail = look.get("tint", ("#F2E6C8", "#FFF6E0"))
    children, refs = [], {}
    if "projectile" in look["parts"]:
        children.append(_projectile(body, trail))
        refs["pf_Projectile"] = "Projectile"
        # The bullet sprite is drawn for the UI's scale: a third of it suits the battle ground.
        refs["projectileScale"] = 0.3
    if "strike" in look["parts"]:
        children.append(_strike_line("#C9A4FF" if idx == 102 else "#FFFFFF"))
        refs["pf_Strike"] = "Strike"
    if "hit" in look["parts"]:
        children.append(_burst("Hit", "Fx_Blast", trail, 10, 2.5, 0.45, 0.35, active=False))
        refs["pf_Hit"] = "Hit"
    if "caster" in look["parts"]:
        children.append(_burst("CasterFx", "Fx_Star", "#FFE08A", 12, 2.0, 0.4, 0.5, active=False, radius=0.4))
        refs["pf_CasterFx"] = "CasterFx"
    if "aura" in look["parts"]:
        children.append(_burst("CasterAura", "Battle_Fx_Buff", "#FFD24A", 0, 0.4, 0.35, 0.8, active=False,
                               radius=0.5, loop=True, rate=8, order=11))
        refs["pf_CasterAura"] = "CasterAura"
    return {"name": f"Signature_{idx}", "transform": {"type": "Transform"},
            "components": [{"type": "SignatureSkillFx", **refs, **look["fields"]}], "children": children}


# ---- the battle's floating texts and skill icons (assets/Effect/TextEffectUI_Battle*.json)

def _float_body(size, tweens, children):
    """The part that fades and hops: its tween script is the template's own animation, which runs when the float
    does not hop."""
    return {"name": "Body", "transform": {"type": "RectTransform", "sizeDelta": size},
            "components": [{"type": "CanvasGroup"}, {"type": "TweenScriptComponent", "Tweens": tweens}],
            "children": children}


def _float_rect(name, size, components):
    return {"name": name, "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                        "sizeDelta": [0, 0]} if size is None else
            {"type": "RectTransform", "sizeDelta": size}, "components": components}


def damage_text():
    label = _float_rect("Text", None, [{"type": "Text", "text": "", "fontSize": 52, "alignment": 4,
                                        "color": "#FFF8E8", "bold": True, "raycastTarget": False}])
    rise = [{"TweenType": 6, "isRelative": True, "Value": 60, "Duration": 1.0, "EaseType": 6},
            {"TweenType": 2, "Value": 0, "Duration": 0.5}]
    return {"name": "TextEffectUI_Battle", "layer": 5, "transform": {"type": "RectTransform", "sizeDelta": [240, 80]},
            "components": [{"type": "TextEffectUI_Battle", "autoRemove": True, "targetTime": 1.5, "ani": "Body",
                            "text": "Body/Text", "canvasGroup": "Body"}],
            "children": [_float_body([240, 80], rise, [label])]}


def skill_icon_effect():
    icon = _float_rect("Icon", [120, 120], [{"type": "Image", "sprite": None, "color": "#FFFFFF",
                                             "raycastTarget": False}])
    label = _float_rect("Text", None, [{"type": "Text", "text": "", "fontSize": 36, "alignment": 4,
                                        "color": "#FFF8E8", "bold": True, "raycastTarget": False}])
    label["active"] = False
    pop = [{"TweenType": 8, "useFrom": True, "From": [0.5, 0.5, 1], "To": [1, 1, 1], "Duration": 0.3, "EaseType": 27},
           {"TweenType": 6, "isRelative": True, "Value": 40, "Duration": 0.7, "EaseType": 6},
           {"TweenType": 2, "Value": 0, "Duration": 0.5}]
    return {"name": "TextEffectUI_Battle_Skill", "layer": 5,
            "transform": {"type": "RectTransform", "sizeDelta": [120, 120]},
            "components": [{"type": "TextEffectUI_Battle_Skill", "autoRemove": True, "targetTime": 1.5, "ani": "Body",
                            "text": "Body/Text", "img_Icon": "Body/Icon", "canvasGroup": "Body"}],
            "children": [_float_body([120, 120], pop, [icon, label])]}


def main():
    art()
    write(os.path.join('UI', 'Popup', 'PopupBattleSweep.json'), popup_sweep())
    write(os.path.join('UI', 'Popup', 'PopupBattleResult.json'), popup_result())
    entry_art()
    write(os.path.join('UI', 'Popup', 'PopupBattleEntry.json'), popup_entry())
    write(os.path.join('anim', 'BattleFighter.json'), animator())
    for idx in ENEMIES:
        write(f'Enemy_{idx}.json', enemy_model(idx))
    write('BattleCharacterUI.json', bars())
    write(os.path.join('anim', 'PopupBattle.json'), popup_animator())
    write(os.path.join('UI', 'Popup', 'PopupBattle.json'), popup())
    write(os.path.join('Effect', 'TextEffectUI_Battle.json'), damage_text())
    write(os.path.join('Effect', 'TextEffectUI_Battle_Skill.json'), skill_icon_effect())
    for idx in SIGNATURE_FX:
        write(os.path.join('Effect', f'Signature_{idx}.json'), signature_effect(idx))


if __name__ == '__main__':
    main()
