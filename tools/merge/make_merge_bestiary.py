#!/usr/bin/env python3
"""Writes the bestiary: the popup UI/Popup/PopupMergeBestiary (a scroll of creature families, each with its
title, the share found, a lock and a cell per creature with its find reward) and its texts.

Run it from the repository root after tools/merge/make_merge_screens.py: python3 tools/merge/make_merge_bestiary.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import own_rows, text_rows  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'world_ui'))
sys.path.insert(0, os.path.dirname(__file__))
from make_world_ui_templates import INK, image, node, rect, stretch  # noqa: E402
from make_hud_templates import btn, img, lab, txt  # noqa: E402
from make_merge_data import CREATURES  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

MRG = 'Atlas_UI_Merge/'
NIGHT_TEXT = '#FFF8E8'
LANG_ORDER = ['ko', 'en', 'ja', 'es', 'ru', 'vi']

COLUMNS = 4
CELL = (190, 250)
CELL_GAP = 14
GROUP_WIDTH = COLUMNS * CELL[0] + (COLUMNS - 1) * CELL_GAP

TEXTS = {
    'str_complete_percent': ('{0}% 발견', '{0}% found', '{0}%発見', '{0}% encontrado', 'Найдено {0}%',
                             'Đã tìm {0}%'),
    'str_bestiary_lock': ('퀘스트 {0}단계를 마치면 열려요', 'Opens after quest step {0}',
                          'クエストのステップ{0}達成で解放', 'Se abre tras la etapa {0}',
                          'Откроется после этапа {0}', 'Mở sau bước nhiệm vụ {0}'),
    'str_bestiary_desc': ('처음 만든 생물마다 보석을 받아요', 'Every creature you make first pays gems',
                          '初めて作った生き物ごとに宝石がもらえます', 'Cada criatura nueva da gemas',
                          'Каждое новое существо приносит самоцветы', 'Mỗi sinh vật mới tạo cho đá quý'),
}
GROUP_TITLE = {'ko': '{0} 가족', 'en': 'The {0} Family', 'ja': '{0}のなかま', 'es': 'Familia: {0}',
               'ru': 'Семейство: {0}', 'vi': 'Họ {0}'}


def group_texts():
    """A title per creature family, numbered by its hundred."""
    texts = {}
    for first, _, _, _, _, names in CREATURES:
        texts[f'str_group_title_{first // 100}'] = tuple(GROUP_TITLE[lang].format(names[lang])
                                                         for lang in LANG_ORDER)
    return texts


def creature_cell(at):
    fields = {"type": "Item_Creature", "img_Icon": f"{at}/img_Icon", "text_Name": f"{at}/text_Name",
              "text_Level": f"{at}/text_Level", "img_RewardIcon": f"{at}/btn_Get/img_RewardIcon",
              "text_RewardValue": f"{at}/btn_Get/text_RewardValue", "btn_Get": f"{at}/btn_Get",
              "obj_Complete": f"{at}/obj_Complete"}
    return node("Cell_0", rect((0, 0), CELL), [fields, image("Common_Frame_Panel", sliced=True)], [
        img("IconBG", MRG + "Merge_ItemBG", (0, 38), (132, 132)),
        img("img_Icon", MRG + "Merge_Item_100", (0, 38), (116, 116)),
        txt("text_Level", (0, 104), (170, 30), 22, INK),
        txt("text_Name", (0, -44), (180, 34), 22, INK),
        # Low in the cell, so the name above keeps clear of it.
        btn("btn_Get", "Common_Btn_Green", (0, -94), (170, 52), [
            img("img_RewardIcon", "Common_Icon_Goods_Gem", (-46, 0), (38, 38)),
            txt("text_RewardValue", (16, 0), (110, 40), 26, NIGHT_TEXT)]),
        img("obj_Complete", MRG + "Merge_Check", (0, -94), (52, 52), active=False),
    ])


def group_pattern(at):
    """One family: its head, its lock and its cells in rows of four; copied once per family."""
    fields = {"type": "Item_Creature_Group", "text_Title": f"{at}/Head/text_Title",
              "text_CompletePercent": f"{at}/Head/text_CompletePercent", "obj_Lock": f"{at}/obj_Lock",
              "text_Lock": f"{at}/obj_Lock/text_Lock", "list_Creatures": [f"{at}/Cells/Cell_0"]}
    return node("pfGroup", rect((0, 0), (GROUP_WIDTH, 0), anchor=(0.5, 1), pivot=(0.5, 1)), [
        fields,
        {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": 1, "childControlWidth": False,
         "childControlHeight": True, "childForceExpandWidth": False, "childForceExpandHeight": False,
         "padding": {"left": 0, "right": 0, "top": 0, "bottom": 10}}], [
        node("Head", rect((0, 0), (GROUP_WIDTH, 76)), [
            image("Common_Frame_Inner", sliced=True), {"type": "LayoutElement", "fields": {"preferredHeight": 76}}], [
            txt("text_Title", (-150, 0), (480, 56), 32, INK, align=3),
            txt("text_CompletePercent", (250, 0), (260, 50), 28, INK, align=5)]),
        node("obj_Lock", rect((0, 0), (GROUP_WIDTH, 170)), [
            image("Common_Frame_Panel", color="#FFFFFFB0", sliced=True),
            {"type": "LayoutElement", "fields": {"preferredHeight": 170}}], [
            img("Icon", MRG + "Merge_Bestiary_Lock", (-250, 0), (130, 130)),
            txt("text_Lock", (70, 0), (480, 120), 30, INK)], active=False),
        node("Cells", rect((0, 0), (GROUP_WIDTH, 0)), [
            {"type": "GridLayoutGroup", "cellSize": list(CELL), "spacing": [CELL_GAP, CELL_GAP],
             "childAlignment": 0, "constraint": 1, "constraintCount": COLUMNS}], [creature_cell(f"{at}/Cells/Cell_0")]),
    ], active=False)


def bestiary_popup():
    p = "Panel"
    at = f"{p}/scroll"
    content = f"{at}/Viewport/Content"
    scroll = node("scroll", rect((0, -40), (GROUP_WIDTH + 40, 1140)), [
        image(color="#00000000", raycast=True),
        {"type": "ScrollRect", "content": content, "viewport": f"{at}/Viewport", "horizontal": False,
         "vertical": True}], [
        node("Viewport", stretch(), [image(color="#FFFFFF01", raycast=True), {"type": "RectMask2D"}], [
            node("Content", rect((0, 0), (0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)), [
                {"type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": 1, "childControlWidth": False,
                 "childControlHeight": True, "childForceExpandWidth": False, "childForceExpandHeight": False,
                 "padding": {"left": 0, "right": 0, "top": 10, "bottom": 30}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}])])])
    fields = {"type": "PopupMergeBestiary", "uiType": 2, "btn_Close": f"{p}/btn_Close", "scroll": at,
              "pfGroup": f"{p}/pfGroup"}
    return {
        "name": "PopupMergeBestiary", "layer": 5, "transform": stretch(),
        "components": [fields, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            # Clear of the bar's close button, which stands above the bestiary when its tab opened it.
            node(p, rect((0, 230), (GROUP_WIDTH + 100, 1360)), [image("Common_Frame_Popup", raycast=True,
                                                                      sliced=True)], [
                # The board's tile pattern drifting slowly behind the families.
                node("BG_Tile", rect((0, -20), (GROUP_WIDTH + 40, 1240)), [
                    dict(image("Atlas_UI_Merge/BG_MergeTile_01", "#FFFFFF40"), material="TileDrift",
                         fields={"type": 2}),
                    {"type": "TileComponent", "moveSpeed": 0.1, "direction": 0}]),
                lab("Head", "str_merge_tab_bestiary", (0, 620), (700, 60), 44),
                lab("Desc", "str_bestiary_desc", (0, 562), (760, 44), 26, INK, bold=False),
                scroll,
                group_pattern(f"{p}/pfGroup"),
                btn("btn_Close", "Common_Icon_Close", (-40, -40), (96, 96), anchor=(1, 1))]),
        ],
    }


def write_texts():
    texts = dict(TEXTS)
    texts.update(group_texts())
    own_rows('Localize.csv', text_rows(texts, LANG_ORDER))


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    files.write_json(full, data, indent=1)


def main():
    write(os.path.join('UI', 'Popup', 'PopupMergeBestiary.json'), bestiary_popup())
    write_texts()


if __name__ == '__main__':
    main()
