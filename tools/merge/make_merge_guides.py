#!/usr/bin/env python3
"""Writes the merge board's guide screens: where a mission's creature comes from (UI/Popup/PopupMergeGuide), a
whole merge chain level by level (UI/Popup/PopupMergeGuideInfo), and an action item with its looping demo on a
small board (UI/Popup/PopupMergeItemGuide, its finger animator anim/MergeGuideFinger), and their texts.

Run it from the repository root after tools/merge/make_merge_screens.py: python3 tools/merge/make_merge_guides.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import own_rows, read_dicts, text_rows  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'world_ui'))
from make_world_ui_templates import INK, image, node, rect, stretch  # noqa: E402
from make_hud_templates import btn, img, lab, resolve, txt  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

DYN = 'Atlas_UI_Dynamic/'
MRG = 'Atlas_UI_Merge/'
INFO = 'Atlas_UI_Info/'
NIGHT_TEXT = '#FFF8E8'
LANG_ORDER = ['ko', 'en', 'ja', 'es', 'ru', 'vi']

# The demo board: 4 x 3 tiles, 122 apart; the action item starts on tile 5 (first column, middle row).
PITCH = 122
COLUMNS, ROWS = 4, 3
START = (-PITCH * 3 / 2, 0)
# The scissors demo needs the target and two halves; one more spare.
DEMO_CELLS = 4
# A spawner makes up to four kinds of creature.
RATIO_WIDGETS = 4

TEXTS = {
    'str_merge_guide_title': ('어디서 나올까?', 'Where does it come from?', 'どこから出る?', '¿De dónde sale?',
                              'Откуда оно?', 'Nó đến từ đâu?'),
    'str_merge_guide_info_title': ('합성 단계', 'Merge Chain', '合成の段階', 'Cadena de fusión', 'Цепочка слияния',
                                   'Chuỗi ghép'),
    'str_merge_guide_feed': ('먹이', 'Feed', 'エサ', 'Comida', 'Корм', 'Thức ăn'),
    'str_merge_guide_refill': ('채우기', 'Refill', '補充', 'Recarga', 'Пополнение', 'Nạp lại'),
    'str_merge_item_guide_how': ('사용 방법', 'How to use it', '使い方', 'Cómo se usa', 'Как использовать',
                                 'Cách dùng'),
}

# What the guide says of an action item, by its kind (its index / 100 % 10, 0 = the storage box).
ITEM_DESC = {
    1: ('거품 위에 끌어다 놓으면 안에 갇힌 생물이 풀려나요.', 'Drag it onto a bubble to free the creature inside.',
        '泡の上にドラッグすると中の生き物が出てきます。', 'Arrástrala a una burbuja para liberar a la criatura.',
        'Перетащите на пузырь, чтобы освободить существо.', 'Kéo vào bong bóng để thả sinh vật bên trong.'),
    2: ('생물 위에 끌어다 놓으면 한 단계 아래 생물 둘로 나뉘어요.',
        'Drag it onto a creature to split it into two of the level below.',
        '生き物の上にドラッグすると一つ下のレベル二体に分かれます。',
        'Arrástralas a una criatura para partirla en dos del nivel anterior.',
        'Перетащите на существо, чтобы разделить его на два уровнем ниже.',
        'Kéo vào sinh vật để tách thành hai con cấp thấp hơn.'),
    3: ('생물 위에 끌어다 놓으면 한 단계 올라가요.', 'Drag it onto a creature to raise it one level.',
        '生き物の上にドラッグすると一つレベルが上がります。', 'Arrástralo a una criatura para subirla un nivel.',
        'Перетащите на существо, чтобы поднять его уровень.', 'Kéo vào sinh vật để tăng một cấp.'),
    4: ('둥지 위에 끌어다 놓으면 생물이 더 나와요.', 'Drag it onto a nest to add to its creatures.',
        '巣の上にドラッグすると生き物が増えます。', 'Arrástrala a un nido para sumarle criaturas.',
        'Перетащите на гнездо, чтобы добавить существ.', 'Kéo vào tổ để thêm sinh vật.'),
    5: ('둥지 위에 끌어다 놓으면 한동안 무한으로 눌러요.', 'Drag it onto a nest to tap it without end for a while.',
        '巣の上にドラッグするとしばらく無限にタップできます。',
        'Arrástralo a un nido para tocarlo sin límite un rato.',
        'Перетащите на гнездо: какое-то время оно не кончается.', 'Kéo vào tổ để chạm không giới hạn một lúc.'),
    6: ('눌러서 보드의 모든 둥지를 채워요.', 'Tap it to refill every nest on the board.',
        'タップするとボードのすべての巣を補充します。', 'Tócala para rellenar todos los nidos del tablero.',
        'Нажмите, чтобы пополнить все гнёзда на поле.', 'Chạm để nạp lại mọi tổ trên bàn.'),
    7: ('눌러서 상어에게 큰 먹이를 줘요.', 'Tap it to give the shark a big meal.',
        'タップするとサメに大きなごちそうをあげます。', 'Tócala para darle al tiburón un gran festín.',
        'Нажмите, чтобы накормить акулу досыта.', 'Chạm để cho cá mập một bữa lớn.'),
    8: ('눌러서 모자를 꿰매면 한동안 열쇠가 더 나와요.', 'Tap it to sew hats: more keys for a while.',
        'タップして帽子を縫うと、しばらく鍵が増えます。', 'Tócala para coser sombreros: más llaves un rato.',
        'Нажмите, чтобы шить шляпы: больше ключей на время.', 'Chạm để may mũ: thêm chìa khóa một lúc.'),
    9: ('생물 위에 끌어다 놓으면 똑같은 생물이 하나 더 생겨요.', 'Drag it onto a creature to make one more like it.',
        '生き物の上にドラッグすると同じ生き物がもう一体できます。',
        'Arrástrala a una criatura para hacer otra igual.',
        'Перетащите на существо, чтобы сделать ещё одно такое же.', 'Kéo vào sinh vật để tạo thêm một con giống hệt.'),
    0: ('보드의 아이템을 넣어 두었다가 나중에 꺼내요.', 'Keep board items inside and take them out later.',
        'ボードのアイテムをしまって後で取り出せます。', 'Guarda objetos del tablero y sácalos después.',
        'Храните предметы с поля и доставайте позже.', 'Cất vật phẩm trên bàn và lấy ra sau.'),
}


def item_desc_texts():
    """The guide text of every action item row that names one."""
    texts = {}
    for row in read_dicts('Merge_Item_Info.csv'):
        key = row.get('_desc', '')
        if row['_type'] != '500' or not key:
            continue
        idx = int(row['_index'])
        kind = 0 if idx >= 1000000 else idx // 100 % 10
        if kind in ITEM_DESC:
            texts[key] = ITEM_DESC[kind]
    return texts


def popup(name, fields, size, children, pos=(0, 0)):
    fields = dict(fields, type=name, uiType=2, btn_Close="Panel/btn_Close")
    return resolve({
        "name": name, "layer": 5, "transform": stretch(),
        "components": [fields, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            node("Panel", rect(pos, size), [image("Common_Frame_Popup", raycast=True, sliced=True)],
                 children + [btn("btn_Close", "Common_Icon_Close", (-40, -40), (96, 96), anchor=(1, 1))]),
        ],
    })


def mission_guide():
    p = "Panel"
    fields = {"text_Desc": f"{p}/DescBG/text_Desc", "img_Spawner": f"{p}/Spawner/img_Spawner",
              "text_SpawnerLevel": f"{p}/Spawner/LevelBG/text_SpawnerLevel", "text_SpawnerName": f"{p}/text_SpawnerName",
              "img_Item": f"{p}/Item/img_Item", "text_ItemLevel": f"{p}/Item/LevelBG/text_ItemLevel",
              "text_ItemName": f"{p}/text_ItemName"}

    def slot(name, icon, level, sprite, x):
        return img(name, MRG + "Merge_ItemBG", (x, 70), (200, 200), children=[
            img(icon, MRG + sprite, (0, 8), (170, 170)),
            img("LevelBG", "Common_Bg_Text_X2", (0, -84), (120, 40), color="#00000080", children=[
                txt(level, (0, 0), (120, 40), 26, NIGHT_TEXT)])])

    return popup("PopupMergeGuide", fields, (780, 660), [
        lab("Title", "str_merge_guide_title", (0, 262), (580, 60), 38),
        slot("Spawner", "img_Spawner", "text_SpawnerLevel", "Merge_Item_1", -200),
        img("Arrow", "Common_Icon_Arrow_Right", (0, 70), (90, 90)),
        slot("Item", "img_Item", "text_ItemLevel", "Merge_Item_100", 200),
        txt("text_SpawnerName", (-200, -70), (320, 44), 28, INK),
        txt("text_ItemName", (200, -70), (320, 44), 28, INK),
        node("DescBG", rect((0, -200), (700, 130)), [image("Common_Frame_Inner", sliced=True)], [
            txt("text_Desc", (0, 0), (660, 120), 30, INK)]),
    ])


def chain_row(at):
    """One level of a chain: icon and level, its feed value, or a spawner's refill cost and products."""
    ratios = []
    for i in range(RATIO_WIDGETS):
        ratios.append(node(f"Ratio_{i}", rect((-40 + i * 105, 0), (100, 120)), [
            {"type": "IconTextInfo", "img_Icon": "~/img_Icon", "text_Value": "~/text_Value"}], [
            img("img_Icon", MRG + "Merge_Item_100", (0, 16), (76, 76)),
            txt("text_Value", (0, -44), (100, 32), 24, INK)], active=False))
    fields = {"type": "Item_MergeGuide", "img_Icon": "~/img_Icon", "text_Level": "~/text_Level",
              "obj_Select": "~/obj_Select", "obj_CostInfo": "~/obj_CostInfo",
              "text_CostValue": "~/obj_CostInfo/text_CostValue", "obj_FeedInfo": "~/obj_FeedInfo",
              "img_FeedIcon": "~/obj_FeedInfo/img_FeedIcon", "text_FeedValue": "~/obj_FeedInfo/text_FeedValue",
              "list_ItemRatios": [f"~/Ratios/Ratio_{i}" for i in range(RATIO_WIDGETS)]}
    return node("Row_0", rect((0, 0), (760, 150)), [
        fields, image("Common_Frame_Panel", sliced=True),
        {"type": "LayoutElement", "fields": {"preferredWidth": 760, "preferredHeight": 150}}], [
        img("obj_Select", MRG + "Merge_Select", (0, 0), (770, 160), active=False, sliced=True),
        img("IconBG", MRG + "Merge_ItemBG", (-300, 10), (120, 120)),
        img("img_Icon", MRG + "Merge_Item_100", (-300, 10), (104, 104)),
        img("LevelBG", "Common_Bg_Text_X2", (-300, -52), (120, 34), color="#00000080"),
        txt("text_Level", (-300, -52), (120, 34), 24, NIGHT_TEXT),
        node("obj_FeedInfo", rect((40, 0), (440, 120)), None, [
            lab("Label", "str_merge_guide_feed", (-110, 0), (200, 50), 30, INK),
            img("img_FeedIcon", DYN + "Dynamic_Icon_Feed", (40, 0), (70, 70)),
            txt("text_FeedValue", (150, 0), (140, 50), 34, INK, align=3)], active=False),
        node("obj_CostInfo", rect((-160, 0), (130, 120)), None, [
            lab("Label", "str_merge_guide_refill", (0, 34), (130, 36), 22, INK),
            img("Meat", DYN + "Dynamic_Icon_Currency_06", (-30, -14), (50, 50)),
            txt("text_CostValue", (30, -14), (80, 40), 26, INK)], active=False),
        node("Ratios", rect((40, 0), (440, 120)), None, ratios),
    ], active=False)


def chain_guide():
    p = "Panel"
    at = f"{p}/scroll"
    content = f"{at}/Viewport/Content"
    scroll = node("scroll", rect((0, -50), (800, 1000)), [
        image(color="#00000000", raycast=True),
        {"type": "ScrollRect", "content": content, "viewport": f"{at}/Viewport", "horizontal": False,
         "vertical": True}], [
        node("Viewport", stretch(), [image(color="#FFFFFF01", raycast=True), {"type": "RectMask2D"}], [
            node("Content", rect((0, 0), (0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)), [
                {"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": 1, "childControlWidth": False,
                 "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False,
                 "padding": {"left": 0, "right": 0, "top": 10, "bottom": 30}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}], [
                chain_row(f"{content}/Row_0")])])])
    fields = {"scroll": at, "list_ItemGuides": [f"{content}/Row_0"]}
    return popup("PopupMergeGuideInfo", fields, (860, 1200), [
        lab("Title", "str_merge_guide_info_title", (0, 540), (700, 60), 44),
        scroll,
    ], pos=(0, 60))


def tile_pos(n):
    column, row = (n - 1) % COLUMNS, (n - 1) // COLUMNS
    return (START[0] + column * PITCH, START[1] + (1 - row) * PITCH)


def demo_cell(i):
    name = f"Cell_{i}"
    fields = {"type": "Item_MergeItemGuide", "rect": "~", "img_Icon": "~/img_Icon", "img_Bubble": "~/img_Bubble",
              "obj_UseFx": "~/obj_UseFx", "obj_Count": "~/obj_Count", "text_Count": "~/obj_Count/text_Count",
              "obj_Finger": "~/obj_Finger"}
    return node(name, rect(tile_pos(7), (110, 110)), [fields], [
        img("obj_UseFx", "Fx_Spark", (0, 0), (150, 150), active=False),
        img("img_Icon", MRG + "Merge_Item_105", (0, 0), (100, 100)),
        img("img_Bubble", MRG + "Merge_Bubble", (0, 0), (116, 116), active=False),
        img("obj_Count", MRG + "Merge_Badge", (36, 36), (54, 54), active=False, children=[
            txt("text_Count", (0, 0), (54, 54), 26, NIGHT_TEXT)]),
        img("obj_Finger", INFO + "Tuto_Finger", (36, -40), (80, 80), active=False),
    ], active=False)


def item_guide():
    p = "Panel"
    board = f"{p}/Board"
    fields = {"text_Title": f"{p}/text_Title", "text_Level": f"{p}/text_Level", "text_Desc": f"{p}/DescBG/text_Desc",
              "img_Icon": f"{p}/Chain/img_Icon", "img_Icon_2": f"{p}/Chain/img_Icon_2",
              "img_Icon_3": f"{p}/Chain/img_Icon_3", "obj_SelectIcon": f"{p}/Chain/obj_SelectIcon",
              "img_UseItem": f"{board}/img_UseItem", "ani_UseItem_Finger": f"{board}/img_UseItem/Finger",
              "list_ItemSub": [f"{board}/Cell_{i}" for i in range(DEMO_CELLS)]}
    tiles = [img(f"Tile_{n}", MRG + "BG_MergeTile_02", tile_pos(n), (PITCH - 4, PITCH - 4))
             for n in range(1, COLUMNS * ROWS + 1)]

    def arrow():
        # Part of the level it points at, so it hides with a missing level.
        return [img("Arrow", "Common_Icon_Arrow_Right", (-90, 0), (50, 50))]

    chain = node("Chain", rect((0, 330), (600, 170)), None, [
        img("obj_SelectIcon", MRG + "Merge_Select", (-180, 0), (160, 160)),
        img("img_Icon", MRG + "Merge_Item_10101", (-180, 0), (130, 130)),
        img("img_Icon_2", MRG + "Merge_Item_10102", (0, 0), (130, 130), children=arrow()),
        img("img_Icon_3", MRG + "Merge_Item_10103", (180, 0), (130, 130), children=arrow()),
    ])
    use = img("img_UseItem", MRG + "Merge_Item_10101", START, (110, 110), children=[
        node("Finger", rect((16, -30), (90, 90), pivot=(0.3, 0.9)),
             [image(INFO + "Tuto_Finger"), {"type": "Animator", "controller": "MergeGuideFinger"}])])
    return popup("PopupMergeItemGuide", fields, (860, 1240), [
        txt("text_Title", (0, 540), (700, 64), 44, INK),
        txt("text_Level", (0, 480), (300, 40), 28, INK),
        chain,
        lab("How", "str_merge_item_guide_how", (0, 200), (600, 50), 32),
        node("Board", rect((0, -40), (COLUMNS * PITCH + 24, ROWS * PITCH + 24)),
             [image("Common_Frame_Inner", sliced=True)], tiles + [demo_cell(i) for i in range(DEMO_CELLS)] + [use]),
        node("DescBG", rect((0, -400), (760, 180)), [image("Common_Frame_Inner", sliced=True)], [
            txt("text_Desc", (0, 0), (720, 170), 32, INK)]),
    ], pos=(0, 40))


def finger_controller():
    # Two presses a cycle; the screen punches the finger on each.
    taps = [{"time": t, "functionName": "OnFingerTap"} for t in (0.1, 0.35)]
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1.0, "loop": True},
        {"name": "Double_Click", "length": 1.2, "loop": True, "events": taps}], "transitions": []}]}


def write_texts():
    texts = dict(TEXTS)
    texts.update(item_desc_texts())
    own_rows('Localize.csv', text_rows(texts, LANG_ORDER))


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    files.write_json(full, data, indent=1)


def main():
    write(os.path.join('UI', 'Popup', 'PopupMergeGuide.json'), mission_guide())
    write(os.path.join('UI', 'Popup', 'PopupMergeGuideInfo.json'), chain_guide())
    write(os.path.join('UI', 'Popup', 'PopupMergeItemGuide.json'), item_guide())
    write(os.path.join('anim', 'MergeGuideFinger.json'), finger_controller())
    write_texts()


if __name__ == '__main__':
    main()
