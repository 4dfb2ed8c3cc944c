#!/usr/bin/env python3
"""Writes the battle's templates and art: the fighter bars (assets/BattleCharacterUI.json), the in-battle popup
(assets/UI/Popup/PopupBattle.json), the fighters' animator controller (assets/anim/BattleFighter.json), the enemy
models (assets/Enemy_{n}.json) and the SVGs of the ground, the buff marks and the enemies, and lists
those sprites in their atlases. The battle area itself sits in the stage (tools/battle/battle_area.py).

Run it from the repository root: python3 tools/battle/make_battle_templates.py
"""

import json
import os

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

INK, CREAM = '#2A2136', '#FFF6E0'
ENEMIES = list(range(1, 25)) + list(range(201, 207))
WEAPON_LOOK = {1: 'Enemy_Rifle', 2: 'Enemy_MachineGun', 3: 'Enemy_Bazooka'}


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8') as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write('\n')


def write_svg(atlas, name, body, w, h, pivot='0.5 0.5'):
    path = os.path.join(ASSETS, 'art', atlas, name + '.svg')
    with open(path, 'w', encoding='utf-8') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
                f'data-pivot="{pivot}">\n{body}</svg>\n')


def list_sprites(atlas, names):
    path = os.path.join(ASSETS, 'atlases', atlas + '.json')
    with open(path, encoding='utf-8') as f:
        data = json.load(f)
    data['sprites'] = sorted(set(data.get('sprites', [])) | set(names))
    write(os.path.join('atlases', atlas + '.json'), data)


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
    list_sprites('Atlas_InGame', list(fx) + ['Battle_Ground'])
    list_sprites('Atlas_Character', list(looks))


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


def rect(name, size, pos, anchor=(0.5, 0.5), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def image(sprite=None, color="#FFFFFF", raycast=False, sliced=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["fields"] = {"type": 1}
    return c


def text(value, size, color="#FFFFFF", bold=True, alignment=4):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": alignment, "color": color,
            "raycastTarget": False, "bold": bold}


def slider(path, size, pos, fill, anchor=(0.5, 0.5)):
    name = path.split('/')[-1]
    return {"name": name, "transform": rect(name, size, pos, anchor),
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
    return {"name": "BattleCharacterUI", "layer": 5, "transform": rect("BattleCharacterUI", (120, 40), (0, 0)),
            "components": [{"type": "BattleCharacterUI", "Ani": None, "TrackingPos": True,
                            "slider_HP": "obj_HP/slider_HP", "obj_HP": "obj_HP", "obj_Power": "obj_Power",
                            "text_Power": "obj_Power/text_Power"}],
            "children": [{"name": "obj_HP", "transform": rect("obj_HP", (110, 20), (0, 0)),
                          "children": [slider("obj_HP/slider_HP", (110, 20), (0, 0),
                                              "Atlas_UI_Common/Common_Progress_Fill_Green")]},
                         {"name": "obj_Power", "transform": rect("obj_Power", (120, 36), (0, 8)),
                          "components": [image(color="#2A213699")],
                          "children": [{"name": "text_Power", "transform": rect("text_Power", (116, 34), (0, 0)),
                                        "components": [text("", 26, "#FFE7A0")]}]}]}


def popup():
    full = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
            "sizeDelta": [0, 0]}
    top = "Top"

    def side(prefix, x, label_color, fill):
        return [
            {"name": f"text_{prefix}Power", "transform": rect("p", (300, 50), (x, -110), (0.5, 1)),
             "components": [text("", 40, label_color)]},
            slider(f"{top}/slider_{prefix}HP", (360, 34), (x, -160), fill, (0.5, 1)),
            {"name": f"text_{prefix}HPText", "transform": rect("h", (360, 34), (x, -160), (0.5, 1)),
             "components": [text("", 24)]},
        ]

    children = [{"name": "text_Round", "transform": rect("r", (400, 60), (0, -50), (0.5, 1)),
                 "components": [text("", 46, "#FFE7A0")]}]
    children += side("Total", -250, "#9FD8FF", "Atlas_UI_Common/Common_Progress_Fill_Green")
    children += side("Enemy", 250, "#FFB0A0", "Atlas_UI_Common/Common_Progress_Fill_Green")
    # The player's and the enemies' power labels keep the names the screen binds.
    children[1]["name"] = "text_TotalPower"
    children[3]["name"] = "text_PlayerHP"
    children[2]["name"] = "slider_PlayerHP"
    children[4]["name"] = "text_EnemyPower"
    children[5]["name"] = "slider_EnemyHP"
    children[6]["name"] = "text_EnemyHP"
    children[2]["components"][0]["fillRect"] = f"{top}/slider_PlayerHP/Fill Area/Fill"
    children[5]["components"][0]["fillRect"] = f"{top}/slider_EnemyHP/Fill Area/Fill"

    def button(name, sprite, x, label):
        return {"name": name, "transform": rect(name, (300, 120), (x, 120), (0.5, 0)),
                "components": [image(sprite, raycast=True, sliced=True), {"type": "Button"}],
                "children": [{"name": "text", "transform": rect("t", (280, 100), (0, 4)),
                              "components": [text("", 44), {"type": "LocalizeString", "keyLocalize": label}]}]}

    return {"name": "PopupBattle", "layer": 5, "transform": full,
            "components": [{"type": "PopupBattle", "uiType": 2,
                            "btn_Close": "Bottom/btn_Close", "btn_StartBattle": "Bottom/btn_StartBattle",
                            "text_Round": f"{top}/text_Round", "text_TotalPower": f"{top}/text_TotalPower",
                            "text_PlayerHP": f"{top}/text_PlayerHP", "text_EnemyPower": f"{top}/text_EnemyPower",
                            "text_EnemyHP": f"{top}/text_EnemyHP", "slider_PlayerHP": f"{top}/slider_PlayerHP",
                            "slider_EnemyHP": f"{top}/slider_EnemyHP", "img_PopupBg": "Top",
                            "obj_ManagerListContent": None, "obj_Packages": None},
                           {"type": "Canvas", "overrideSorting": True, "sortingOrder": 900},
                           {"type": "GraphicRaycaster"}],
            "children": [{"name": "Top", "transform": {"type": "RectTransform", "anchorMin": [0, 1],
                                                        "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                        "anchoredPosition": [0, 0], "sizeDelta": [0, 220]},
                          "components": [image(color="#2A2136B3")], "children": children},
                         {"name": "Bottom", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                                                           "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                           "anchoredPosition": [0, 0], "sizeDelta": [0, 260]},
                          "children": [button("btn_StartBattle", "Atlas_UI_Common/Common_Btn_Green", 180,
                                              "str_battle_start"),
                                       button("btn_Close", "Atlas_UI_Common/Common_Btn_Gray", -180, "str_close")]}]}


def main():
    art()
    write(os.path.join('anim', 'BattleFighter.json'), animator())
    for idx in ENEMIES:
        write(f'Enemy_{idx}.json', enemy_model(idx))
    write('BattleCharacterUI.json', bars())
    write(os.path.join('UI', 'Popup', 'PopupBattle.json'), popup())


if __name__ == '__main__':
    main()
