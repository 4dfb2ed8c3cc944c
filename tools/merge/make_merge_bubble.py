#!/usr/bin/env python3
"""Writes the bubble popup UI/Popup/PopupMergeBubble (free a bubbled item for gems, an ad or a needle), the
trade popup UI/Popup/PopupMergeCurrencyTrade, the spawner-shop popup UI/Popup/PopupSpawnerShop, and their texts.

Run it from the repository root after tools/merge/make_merge_screens.py: python3 tools/merge/make_merge_bubble.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files, ui  # noqa: E402
from common.tables import own_rows, text_rows  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'world_ui'))
sys.path.insert(0, os.path.dirname(__file__))
from make_world_ui_templates import INK, image, node, rect  # noqa: E402
from make_hud_templates import bar, btn, img, lab, resolve, txt  # noqa: E402
from make_merge_screens import HUD, MRG, NIGHT_TEXT, LANG_ORDER, page_scroll, spawner_row  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

NEEDLE_ICON = MRG + 'Merge_Item_11100'

TEXTS = {
    'str_merge_bubble_title': ('거품 속 생물', 'Bubbled Creature', '泡の中の生き物', 'Criatura en burbuja',
                               'Существо в пузыре', 'Sinh vật trong bong bóng'),
    'str_merge_bubble_desc': ('창을 닫으면 거품이 터져요!', 'The bubble bursts when you close this!',
                              '閉じると泡が割れます!', '¡La burbuja estalla si cierras esto!',
                              'Пузырь лопнет, если закрыть окно!', 'Bong bóng sẽ vỡ khi bạn đóng cửa sổ!'),
    'str_merge_bubble_free': ('꺼내기', 'Free it', '取り出す', 'Liberar', 'Освободить', 'Giải thoát'),
    'str_merge_bubble_needle': ('바늘 쓰기', 'Use a needle', '針を使う', 'Usar aguja', 'Взять иглу', 'Dùng kim'),
}


def popup(name, fields, size, children, sorting=1000):
    return ui.popup(name, dict({"btn_Close": "Panel/btn_Close"}, **fields), size,
                    children + [btn("btn_Close", "Common_Icon_Close", (-40, -40), (96, 96), anchor=(1, 1))], sorting)


def bubble_popup():
    p = "Panel"
    fields = {"img_Icon": f"{p}/Item/img_Icon", "text_Name": f"{p}/text_Name", "text_Level": f"{p}/Item/text_Level",
              "text_Desc": f"{p}/text_Desc", "btn_Ads": f"{p}/Buttons/btn_Ads", "btn_Gem": f"{p}/Buttons/btn_Gem",
              "text_GemPrice": f"{p}/Buttons/btn_Gem/text_GemPrice",
              "btn_NeedleItem": f"{p}/Buttons/btn_NeedleItem", "slider_Value": f"{p}/slider_Value"}
    return popup("PopupMergeBubble", fields, (820, 720), [
        lab("Title", "str_merge_bubble_title", (0, 300), (700, 60), 44),
        node("Item", rect((0, 160), (200, 200)), None, [
            img("Bubble", MRG + "Merge_ItemBG", (0, 0), (200, 200)),
            img("img_Icon", MRG + "Merge_Item_100", (0, 0), (160, 160)),
            txt("text_Level", (0, -126), (200, 40), 30, INK)]),
        txt("text_Name", (0, -20), (700, 50), 38, INK),
        bar("slider_Value", (0, -64), (460, 24), "Common_Progress_Fill_Yellow", active=False),
        lab("text_Desc", "str_merge_bubble_desc", (0, -100), (720, 50), 28, "#C0392B"),
        node("Buttons", rect((0, -210), (760, 150)), [
            {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": 4, "childControlWidth": False,
             "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], [
            btn("btn_NeedleItem", "Common_Btn_Blue", (0, 0), (220, 130), [
                img("Icon", NEEDLE_ICON, (0, 18), (70, 70)),
                lab("Label", "str_merge_bubble_needle", (0, -40), (210, 40), 24, NIGHT_TEXT)], active=False),
            btn("btn_Ads", "Common_Btn_Green", (0, 0), (220, 130), [
                img("Icon", "Common_Icon_Goods_Ads", (0, 18), (64, 64)),
                txt("text_Ads", (0, -40), (210, 40), 26, NIGHT_TEXT)],
                extra=[{"type": "ButtonAdsTicket", "text_Value": f"{p}/Buttons/btn_Ads/text_Ads", "img_Icon": None}],
                active=False),
            btn("btn_Gem", "Common_Btn_Yellow", (0, 0), (220, 130), [
                lab("Label", "str_merge_bubble_free", (0, 22), (210, 44), 28, INK),
                img("Gem", "Common_Icon_Goods_Gem", (-36, -28), (44, 44)),
                txt("text_GemPrice", (24, -28), (110, 44), 32, INK)])]),
    ])


def currency_trade_popup():
    p = "Panel"
    return popup("PopupMergeCurrencyTrade", {"text_RefreshTime": f"{p}/text_RefreshTime"}, (1000, 1200), [
        lab("Title", "str_merge_trade_title", (0, 540), (900, 70), 48),
        # Nothing fills the refresh time yet, so it carries no caption that would stand alone.
        txt("text_RefreshTime", (0, 460), (900, 50), 30, INK),
        node("Body", rect((0, -60), (940, 960)), [image("Common_Frame_Panel", sliced=True)],
             [page_scroll(f"{p}/Body/scroll", [])]),
    ])


def spawner_shop_popup():
    p = "Panel"
    content = f"{p}/Body/scroll/Viewport/Content"
    guide = node("obj_TutorialGuide", rect((0, 0), (120, 120)), None, [
        img("Ring", "Fx_Ring", (0, 0), (150, 150)),
        img("Hand", HUD + "HUD_Icon_Hand", (30, -40), (90, 90))], active=False)
    return popup("PopupSpawnerShop", {"scroll": f"{p}/Body/scroll", "rt_Layout": content, "parent_Item": content,
                                      "obj_TutorialGuide": f"{p}/Body/obj_TutorialGuide",
                                      "list_Items": [f"{content}/Row_0"]}, (1080, 1500), [
        lab("Title", "str_merge_spawner_shop_title", (0, 690), (900, 70), 48),
        node("Body", rect((0, -50), (1040, 1300)), None, [
            page_scroll(f"{p}/Body/scroll", [spawner_row(f"{content}/Row_0")]), guide]),
    ])


def write_texts():
    own_rows('Localize.csv', text_rows(TEXTS, LANG_ORDER))


def write(name, data):
    full = os.path.join(ASSETS, 'UI', 'Popup', name + '.json')
    files.write_json(full, resolve(data), indent=1)


def main():
    write('PopupMergeBubble', bubble_popup())
    write('PopupMergeCurrencyTrade', currency_trade_popup())
    write('PopupSpawnerShop', spawner_shop_popup())
    write_texts()


if __name__ == '__main__':
    main()
