#!/usr/bin/env python3
"""Writes the developer assets under assets/dev (catalogued as "Dev/..." by developer builds only): the cheat
panel Dev/CheatWindow and the skill-effect preview scene Dev/SkillPreview.

The panel's labels are developer texts, written in Korean as the team uses them; they are not localised.
Each operation's button is named after it (Btn_<operation>), which is how the panel binds it.

Run it from the repository root after changing a layout below: python3 tools/devtools/make_devtools_templates.py
"""

import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'battle'))
import make_battle_templates  # noqa: E402
from common.ui import node, rect, stretch, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
DEV = os.path.join(ROOT, 'assets', 'dev')

INK = '#FFFFFF'
PANEL = '#101018E0'
BUTTON = '#3A4A6AFF'
FIELD = '#FFFFFFFF'
FIELD_INK = '#101018'

# (operation, label): the button page, in the order they are laid out.
OPERATIONS = [
    ('SetReward', '보상 지급 (타입.인덱스.수량)'),
    ('SetMoney', '골드 입력'),
    ('SetCash', '다이아 지급'),
    ('Cheat_GameSpeed', '게임 속도'),
    ('Cheat_Tutorial', '튜토리얼 끄기'),
    ('OpenOfflinePopup', '오프라인 보상 팝업'),
    ('OpenSeasonalOfflinePopup', '시즌 오프라인 팝업'),
    ('OnClick_SeasonalPackage', '시즌 패키지 열기'),
    ('OnClick_MergeLevel', '머지 레벨 설정'),
    ('OnClick_AutoFeedMerge', '자동 머지 OFF'),
    ('OnClick_MergeQuest', '머지 퀘스트 설정'),
    ('OnClick_BattleStage', '전투 스테이지 설정'),
    ('OnClick_SniperStage', '스나이퍼 스테이지 설정'),
    ('OnClick_AllManager', '매니저 전체 지급'),
    ('OnClick_RefreshFollower', '신도 충전'),
    ('OnClick_PiggyBank', '돼지 저금통 채우기'),
    ('OnClick_MissionClear', '머지 미션 완료'),
    ('OnClick_TimePage', '시간 설정'),
]

# The clock page's buttons.
TIME_OPERATIONS = [
    ('OnClick_TimeApply', '적용'),
    ('OnClick_TimeAddHour', '+1 시간'),
    ('OnClick_TimeAddDay', '+1 일'),
    ('OnClick_TimeReset', '초기화'),
    ('OnClick_TimeBack', '돌아가기'),
]


def button(name, label, pos=(0, 0), size=(330, 84)):
    return node(name, rect(pos, size),
                [{"type": "Image", "color": BUTTON, "raycastTarget": True}, {"type": "Button"}],
                [node("Text", stretch(), [text(label, 28, INK)])])


def input_field(name, pos, size, placeholder, parent=''):
    # References are paths from the template's root.
    path = parent + name
    return node(name, rect(pos, size),
                [{"type": "Image", "color": FIELD, "raycastTarget": True},
                 {"type": "InputField", "textComponent": path + "/Text", "placeholder": path + "/Placeholder"}],
                [node("Text", stretch(), [text("", 32, FIELD_INK, 3)]),
                 node("Placeholder", stretch(), [text(placeholder, 28, '#10101880', 3)])])


def grid(name, cell, spacing, columns, children, pos, size, active=True):
    return node(name, rect(pos, size),
                [{"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": list(spacing),
                  "constraint": 1, "constraintCount": columns, "childAlignment": 1}],
                children, active)


def cheat_window():
    buttons = [button('Btn_' + op, label) for op, label in OPERATIONS]
    time_buttons = [button('Btn_' + op, label, size=(190, 84)) for op, label in TIME_OPERATIONS]
    # The currency page holds one button; the panel clones it for every currency row.
    reward_buttons = [node('Btn_Currency', rect(size=(150, 150)),
                           [{"type": "Image", "color": '#FFFFFFFF', "raycastTarget": True, "preserveAspect": True},
                            {"type": "Button"}])]
    children = [
        node("Bg", stretch(), [{"type": "Image", "color": PANEL, "raycastTarget": True}]),
        input_field("inputField", (-120, -110), (760, 96), "값 입력"),
        button("Btn_OnClick_Hide", "닫기", (440, -110), (160, 96)),
        grid("obj_Btns", (330, 84), (14, 14), 3, buttons, (0, -700), (1030, 1000)),
        grid("obj_Rewards", (150, 150), (20, 20), 5, reward_buttons, (0, -700), (1030, 1000), active=False),
        node("obj_Time", rect((0, -700), (1030, 1000)), None, [
            input_field("inputField_Time", (0, 380), (760, 96), "yyyy-MM-dd HH:mm:ss", "obj_Time/"),
            node("text_CurTime", rect((0, 270), (1000, 80)), [text("", 30, INK)]),
            grid("Btns", (190, 84), (14, 14), 5, time_buttons, (0, 120), (1030, 120)),
        ], active=False),
        button("Btn_OnClick_RewardIdxs", "재화지급", (-350, -1290), (330, 96)),
        node("text_ZoomDragLabel", rect((-20, -1290), (300, 60)), [text("조준 드래그 속도", 28, INK)]),
        node("slider_ZoomDrag", rect((170, -1370), (520, 40)),
             [{"type": "Slider", "fillRect": "slider_ZoomDrag/Fill Area/Fill", "handleRect":
               "slider_ZoomDrag/Handle Area/Handle", "minValue": 1, "maxValue": 5, "value": 1}],
             [node("Background", stretch(), [{"type": "Image", "color": '#404050FF', "raycastTarget": True}]),
              node("Fill Area", stretch(), None,
                   [node("Fill", stretch(), [{"type": "Image", "color": '#6A9AFFFF', "raycastTarget": False}])]),
              node("Handle Area", stretch(), None,
                   [node("Handle", rect(size=(40, 60)),
                         [{"type": "Image", "color": '#FFFFFFFF', "raycastTarget": False}])])]),
        input_field("inputField_ZoomDrag", (350, -1290), (180, 80), "0.00"),
    ]
    for child in children:
        child["transform"]["anchorMin"] = [0.5, 1]
        child["transform"]["anchorMax"] = [0.5, 1]
    children[0]["transform"] = stretch()
    return {
        "name": "CheatWindow",
        "active": False,
        "layer": 5,
        "transform": stretch(),
        "components": [
            # Above every layer of the game's screens, tutorials and toasts included.
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 32000},
            {"type": "GraphicRaycaster"},
            {"type": "CanvasGroup"},
            {"type": "CheatWindow", "inputField": "inputField", "obj_Btns": "obj_Btns",
             "obj_Rewards": "obj_Rewards", "text_BtnRewards": "Btn_OnClick_RewardIdxs/Text", "obj_Time": "obj_Time",
             "inputField_Time": "obj_Time/inputField_Time", "text_CurTime": "obj_Time/text_CurTime",
             "slider_ZoomDrag": "slider_ZoomDrag", "inputField_ZoomDrag": "inputField_ZoomDrag",
             "cGroup_Main": "."},
        ],
        "children": children,
    }


def find_node(node, component):
    for c in node.get('components', []):
        if c['type'] == component:
            return node
    for child in node.get('children', []):
        found = find_node(child, component)
        if found is not None:
            return found
    return None


def cut_in(prefix):
    """The battle popup's signature cut-in, moved under the preview's canvas."""
    node = json.loads(json.dumps(find_node(make_battle_templates.popup(), 'Item_SignatureCutIn')))
    for c in node['components']:
        for key, value in list(c.items()):
            if isinstance(value, str) and value.startswith('CutIn/Item_SignatureCutIn'):
                c[key] = prefix + value[len('CutIn/'):]
    return node


def slot_column(name, x):
    # Slot 0 at the top, 4 at the bottom, as the battle's rows stand.
    return {"name": name, "transform": {"type": "Transform", "position": [0, 0, 0]},
            "children": [{"name": "Slot_%d" % i, "transform": {"type": "Transform",
                          "position": [x + (0.35 if i % 2 else 0.0), 2.6 - 1.3 * i, 0]}} for i in range(5)]}


def skill_preview():
    tester = {
        "type": "BattleSkillTester", "tr_BattleRoot": "BattleRoot", "battleCam": "Main Camera",
        "list_ManagerSlot": ["ManagerSlots/Slot_%d" % i for i in range(5)],
        "list_EnemySlot": ["EnemySlots/Slot_%d" % i for i in range(5)],
        "skillIdx": 101, "targetType": 2, "pf_Fx": "Effect/Signature_101", "pf_CasterModel": "Manager_1",
        "casterAttackAniName": "Attack_Rifle_Right", "casterIdx": 1, "casterName": "Caster",
        "skillName": "Signature 101", "isShowCutIn": True, "item_CutIn": "Canvas/Item_SignatureCutIn",
        "pf_EnemyModel": "Enemy_1", "enemyCount": 3, "pf_AllyModel": "Manager_2", "allyCount": 0,
    }
    return {
        "name": "SkillPreview",
        "roots": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"type": "Transform", "position": [0, 0, -10]},
             "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 6,
                             "backgroundColor": "#2B2F3A"}]},
            {"name": "BattleSkillTester", "transform": {"type": "Transform"}, "components": [tester]},
            {"name": "BattleRoot", "transform": {"type": "Transform", "position": [0, 0, 0]}},
            slot_column("ManagerSlots", -2.0),
            slot_column("EnemySlots", 1.5),
            {"name": "Canvas", "layer": 5, "transform": {"type": "RectTransform"},
             "components": [{"type": "Canvas", "renderMode": 0, "sortingOrder": 10},
                            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1080, 1920],
                             "matchWidthOrHeight": 0.5}],
             "children": [cut_in('Canvas/')]},
        ],
    }


def write_json(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    files.write_json(path, doc, ensure_ascii=False, indent=1)


def main():
    write_json(os.path.join(DEV, 'CheatWindow.json'), cheat_window())
    write_json(os.path.join(DEV, 'SkillPreview.json'), skill_preview())


if __name__ == '__main__':
    main()
