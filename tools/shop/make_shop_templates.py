#!/usr/bin/env python3
"""Writes the shop screens' templates (UI/Page/PageShop, PagePiggyBankInfo; UI/Popup/PopupTimeInfo,
PopupPurchaseFeedback, PopupPiggyBank, PopupPackage, PopupSubscribePackage; the ad-free page UI/Page/PageAdsPackage;
the package card UI/Item/ItemShopPackage and the banners UI/Item/ItemBannerPackage, ItemBannerPackage_Gem, ItemBannerPackage_Contract) in the
style of the other screens' tools (the layout helpers come from tools/managers/make_manager_templates.py).

References inside a template are paths from its root. Run it from the repository root after changing a layout:
python3 tools/shop/make_shop_templates.py
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'managers'))
from make_manager_templates import (CENTER, CREAM, GOLD, INK, LEFT, NIGHT, RIGHT, WHITE, button,  # noqa: E402
                                    close_icon, image, label, node, pic, plain, popup, rect, scroll_view, stretch,
                                    text, write)

SHOP = 'Atlas_UI_DynamicShop/'
DYNAMIC = 'Atlas_UI_Dynamic/'
GEM_ICON = 'Atlas_UI_Common/Common_Icon_Goods_Gem'

TABS = [("Tab_Gem", "str_shop_tab_gem"), ("Tab_Times", "str_shop_tab_times"),
        ("Tab_Package", "str_shop_tab_package"), ("Tab_Trade", "str_shop_tab_trade")]


def old_price(name, pos, size, font):
    """The price before the sale, crossed out beside the new one."""
    label_node = plain(name, pos, size, font, "#737A86", True, active=False)
    label_node["components"][0]["strikethrough"] = True
    return label_node


def currency_cell(name, at, pos=(0, 0), size=(300, 380)):
    """One product cell: icon, amount, and the pay buttons of which one shows."""
    fields = {
        "img_Icon_Main": f"{at}/img_Icon_Main", "img_Icon_Currency": f"{at}/img_Icon_Currency",
        "text_Value": f"{at}/text_Value", "btn_Info": f"{at}/btn_Info", "btn_Purchase": f"{at}/btn_Purchase",
        "btn_Ads": f"{at}/btn_Ads", "btn_Free": f"{at}/btn_Free", "btn_Gem": f"{at}/btn_Gem",
        "obj_CoolTime": f"{at}/obj_CoolTime", "text_CoolTime": f"{at}/obj_CoolTime/text_CoolTime",
        "text_Price": f"{at}/btn_Purchase/text_Price", "text_Price_Gem": f"{at}/btn_Gem/text_Price_Gem",
        "text_Ads": f"{at}/btn_Ads/text_Ads", "obj_PromotionTag": f"{at}/obj_PromotionTag",
        "obj_BonusTag": f"{at}/obj_BonusTag", "text_BonusTag": f"{at}/obj_BonusTag/text_BonusTag",
    }
    # The pay buttons keep a margin inside a narrow cell (the time rows' four), their texts shrinking to fit.
    bw = min(240, size[0] - 30)

    def w(v):
        return round(v * bw / 240)

    def fit(label_node):
        if bw < 240:
            t = label_node["components"][0]
            t.update({"resizeTextForBestFit": True, "resizeTextMinSize": 16, "resizeTextMaxSize": t["fontSize"]})
        return label_node

    if bw < 240:
        # Shrunk, the word and the count would run together: they meet at a gap, each aligned towards it.
        half, split = bw / 2 - 8, 34  # the word gets the larger share; the count is three characters
        ads_texts = [fit(label("Label", "str_shop_watch_ad", (round((split - 4 - half) / 2), 4),
                               (round(half + split - 4), 64), 30, INK, True, align=RIGHT)),
                     fit(plain("text_Ads", (round((split + 4 + half) / 2), 4), (round(half - split - 4), 64), 30,
                               INK, True, align=LEFT))]
    else:
        ads_texts = [label("Label", "str_shop_watch_ad", (-30, 4), (150, 64), 30, INK, True),
                     plain("text_Ads", (70, 4), (90, 64), 30, INK, True)]
    return node(name, rect(pos, size), [image("Common_Frame_Panel", sliced=True),
                                        dict({"type": "ItemShopCurrency"}, **fields),
                                        {"type": "LayoutElement", "fields": {"preferredWidth": size[0],
                                                                             "preferredHeight": size[1]}}], [
        pic("img_Icon_Main", None, (0, 50), (190, 190)),
        pic("img_Icon_Currency", None, (-110, 150), (50, 50), active=False),
        plain("text_Value", (0, -70), (280, 60), 44, INK, True),
        node("btn_Info", rect((-110, 150), (64, 64)), [image("Common_Icon_Alarm_Notice", raycast=True, aspect=True),
                                                      {"type": "Button"}, {"type": "ButtonScale"}], active=False),
        button("btn_Purchase", "Common_Btn_Green", (0, -140), (bw, 80),
               [fit(plain("text_Price", (0, 4), (w(220), 64), 36, WHITE, True))], active=False),
        button("btn_Gem", "Common_Btn_Green", (0, -140), (bw, 80),
               [pic("Icon", GEM_ICON, (w(-70), 4), (50, 50)),
                fit(plain("text_Price_Gem", (w(20), 4), (w(140), 64), 36, WHITE, True))], active=False),
        button("btn_Ads", "Common_Btn_Yellow", (0, -140), (bw, 80), ads_texts, active=False),
        button("btn_Free", "Common_Btn_Blue", (0, -140), (bw, 80),
               [fit(label("Label", "str_shop_free", (0, 4), (w(220), 64), 36, WHITE, True))], active=False),
        node("obj_CoolTime", rect((0, -140), (bw, 80)), [image("Common_Frame_Toast", sliced=True)],
             [fit(plain("text_CoolTime", (0, 0), (w(220), 64), 32, CREAM, True))], active=False),
        node("obj_PromotionTag", rect((90, 160), (130, 56)), [image("Common_Btn_Red", sliced=True)],
             [label("Label", "str_shop_best", (0, 2), (120, 50), 26, WHITE, True)], active=False),
        node("obj_BonusTag", rect((90, 160), (150, 56)), [image("Common_Btn_Red", sliced=True)],
             [plain("text_BonusTag", (0, 2), (140, 50), 28, WHITE, True)], active=False),
    ])


def gem_step(name, at, x):
    return node(name, rect((x, 0), (180, 170)), [
        {"type": "Shop_GemStep", "obj_BGStep1": f"{at}/obj_BGStep1", "obj_BGStep2": f"{at}/obj_BGStep2",
         "obj_BGStep3": f"{at}/obj_BGStep3", "obj_IconDim": f"{at}/Box/obj_IconDim", "tween": f"{at}/Box",
         "text_Value": f"{at}/text_Value"}], [
        node("obj_BGStep1", stretch(), [image("Common_Frame_Panel", color="#D9C39A", sliced=True)]),
        node("obj_BGStep2", stretch(), [image("Common_Frame_Panel", color=GOLD, sliced=True)], active=False),
        node("obj_BGStep3", stretch(), [image("Common_Frame_Panel", color="#A7ADB7", sliced=True)], active=False),
        node("Box", rect((0, 20), (100, 100)), [image(GEM_ICON, aspect=True),
                                               {"type": "TweenScriptComponent", "AutoPlay": False, "Tweens": [
                                                   {"TweenType": 8, "To": [1.3, 1.3, 1], "Duration": 0.15,
                                                    "EaseType": 6},
                                                   {"TweenType": 8, "To": [1, 1, 1], "Duration": 0.2,
                                                    "EaseType": 6}]}],
             [node("obj_IconDim", stretch(), [image(GEM_ICON, color="#2A213699", aspect=True)], active=False)]),
        plain("text_Value", (0, -55), (170, 50), 36, INK, True),
    ])


def gem_panel(at):
    content = f"{at}/scroll/Viewport/Content"
    cells = [currency_cell(f"Item_{i}", f"{content}/Grid/Item_{i}") for i in range(1, 7)]
    ladder_at = f"{content}/Ladder"
    fields = {
        "scrollRect": f"{at}/scroll", "img_CharGem": f"{ladder_at}/img_CharGem",
        "btn_AdsGem": f"{ladder_at}/btn_AdsGem", "btn_FreeGem": f"{ladder_at}/btn_FreeGem",
        "obj_CoolTime": f"{ladder_at}/obj_CoolTime", "text_CoolTime": f"{ladder_at}/obj_CoolTime/text_CoolTime",
        "list_GemStep": [f"{ladder_at}/Steps/Step_{i}" for i in range(3)],
        "list_GemDecos": [f"{ladder_at}/Deco"],
        "list_ShopCurrency": [f"{content}/Grid/Item_{i}" for i in range(1, 7)],
    }
    layout = [{"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": 1, "childForceExpandWidth": False,
               "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
               "padding": {"left": 0, "right": 0, "top": 20, "bottom": 40}}]
    view = scroll_view("scroll", (0, 0), (0, 0), f"{at}/scroll", layout)
    view["transform"] = stretch()
    ladder = node("Ladder", rect((0, 0), (1000, 420)), [image("Common_Frame_Panel", sliced=True),
                                                        {"type": "LayoutElement", "fields": {
                                                            "preferredWidth": 1000, "preferredHeight": 420}}], [
        label("Title", "str_shop_free_gem", (0, 170), (900, 60), 40, INK, True),
        pic("img_CharGem", SHOP + "DynamicShop_Bg_Shop_Cha01", (-370, 0), (220, 260)),
        pic("Deco", GEM_ICON, (-250, 110), (50, 50)),
        node("Steps", rect((110, 30), (640, 180)), None,
             [gem_step(f"Step_{i}", f"{ladder_at}/Steps/Step_{i}", -210 + 210 * i) for i in range(3)]),
        button("btn_FreeGem", "Common_Btn_Blue", (110, -140), (300, 86),
               [label("Label", "str_shop_free", (0, 4), (280, 70), 36, WHITE, True)], active=False),
        button("btn_AdsGem", "Common_Btn_Yellow", (110, -140), (300, 86),
               [label("Label", "str_shop_watch_ad", (0, 4), (280, 70), 34, INK, True)], active=False),
        node("obj_CoolTime", rect((110, -140), (300, 86)), [image("Common_Frame_Toast", sliced=True)],
             [plain("text_CoolTime", (0, 0), (280, 70), 34, CREAM, True)], active=False),
    ])
    grid = node("Grid", rect((0, 0), (1000, 800)), [
        {"type": "GridLayoutGroup", "cellSize": [300, 380], "spacing": [30, 30], "childAlignment": 1,
         "constraint": 1, "constraintCount": 3},
        {"type": "LayoutElement", "fields": {"preferredWidth": 1000, "preferredHeight": 800}}], cells)
    view["children"][0]["children"][0]["children"] = [ladder, grid]
    return node("Page_Gem", stretch(), [dict({"type": "ShopContents_Gem"}, **fields)], [view])


def section(name, key, at, prefix, count):
    return node(name, rect((0, 0), (1000, 470)), [
        {"type": "LayoutElement", "fields": {"preferredWidth": 1000, "preferredHeight": 470}}], [
        label("Title", key, (0, 205), (900, 56), 40, CREAM, True),
        node("Row", rect((0, -30), (1000, 390)), [
            {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": 4, "childForceExpandWidth": False,
             "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}],
             [currency_cell(f"{prefix}_{i}", f"{at}/{name}/Row/{prefix}_{i}", size=(230, 380)) for i in range(count)]),
    ])


def times_panel(at):
    content = f"{at}/scroll/Viewport/Content"
    layout = [{"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": 1, "childForceExpandWidth": False,
               "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
               "padding": {"left": 0, "right": 0, "top": 20, "bottom": 40}}]
    view = scroll_view("scroll", (0, 0), (0, 0), f"{at}/scroll", layout)
    view["transform"] = stretch()
    view["children"][0]["children"][0]["children"] = [
        section("obj_Times", "str_shop_section_time", content, "Time", 4),
        section("obj_Times2", "str_shop_section_time", content, "Time", 4),
        section("obj_AdsTicket", "str_shop_section_ads_ticket", content, "AdsTicket", 3),
        section("obj_Fedora", "str_shop_section_fedora", content, "Fedora", 2),
        section("obj_LuckyCoin", "str_shop_section_lucky_coin", content, "LuckyCoin", 4),
    ]
    # The second time row carries no title: the first names both.
    view["children"][0]["children"][0]["children"][1]["children"].pop(0)
    times = [f"{content}/obj_Times/Row/Time_{i}" for i in range(4)] + \
            [f"{content}/obj_Times2/Row/Time_{i}" for i in range(4)]
    fields = {
        "scrollRect": f"{at}/scroll", "obj_Fedora": f"{content}/obj_Fedora", "obj_LuckyCoin": f"{content}/obj_LuckyCoin",
        "obj_AdsTicket": f"{content}/obj_AdsTicket", "list_ShopTimes": times,
        "list_ShopAdsTicket": [f"{content}/obj_AdsTicket/Row/AdsTicket_{i}" for i in range(3)],
        "list_ShopFedora": [f"{content}/obj_Fedora/Row/Fedora_{i}" for i in range(2)],
        "list_ShopLuckyCoin": [f"{content}/obj_LuckyCoin/Row/LuckyCoin_{i}" for i in range(4)],
    }
    return node("Page_Times", stretch(), [dict({"type": "ShopContents_Times"}, **fields)], [view], active=False)


def package_panel(at):
    content = f"{at}/scroll/Viewport/Content"
    layout = [{"type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": 1, "childForceExpandWidth": False,
               "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
               "padding": {"left": 0, "right": 0, "top": 20, "bottom": 40}}]
    view = scroll_view("scroll", (0, 0), (0, 0), f"{at}/scroll", layout)
    view["transform"] = stretch()
    view["children"][0]["children"][0]["children"] = [
        node("btn_NoAdsPackage", rect((0, 0), (1000, 220)), [
            image("Common_Frame_Panel", raycast=True, sliced=True), {"type": "Button"},
            {"type": "LayoutElement", "fields": {"preferredWidth": 1000, "preferredHeight": 220}}], [
            pic("Icon", "Atlas_UI_Common/Common_Icon_Goods_NoAds", (-380, 0), (160, 160)),
            label("obj_NoAds_Before", "str_shop_no_ads", (90, 30), (760, 80), 44, INK, True),
            label("obj_NoAds_After", "str_shop_no_ads_active", (90, 30), (760, 80), 44, INK, True),
            label("Desc", "str_shop_package_desc_125", (90, -40), (760, 60), 30, INK),
        ], active=False),
    ]
    fields = {
        "scroll": f"{at}/scroll", "obj_SoldOut": f"{at}/obj_SoldOut", "btn_NoAdsPackage": f"{content}/btn_NoAdsPackage",
        "obj_NoAds_Before": f"{content}/btn_NoAdsPackage/obj_NoAds_Before",
        "obj_NoAds_After": f"{content}/btn_NoAdsPackage/obj_NoAds_After",
    }
    return node("Page_Package", stretch(), [dict({"type": "ShopContents_Package"}, **fields)], [
        view, label("obj_SoldOut", "str_shop_sold_out", (0, 0), (900, 100), 52, CREAM, True)], active=False)


def trade_row(i, at):
    """One trade offer: the reward, its price in gems, and the sold-out cover."""
    fields = {"img_Icon": f"{at}/img_Icon", "btn_Purchase": f"{at}/obj_Active/btn_Purchase",
              "btn_Info": f"{at}/btn_Info", "text_Value": f"{at}/text_Value",
              "img_PriceIcon": f"{at}/obj_Active/btn_Purchase/img_PriceIcon",
              "text_Price": f"{at}/obj_Active/btn_Purchase/text_Price", "obj_Active": f"{at}/obj_Active",
              "obj_SoldOut": f"{at}/obj_SoldOut"}
    return node(f"Row_{i}", rect((0, 330 - 150 * i), (1000, 130)), [
        image("Common_Frame_Panel", sliced=True), dict({"type": "Item_CurrencyTrade"}, **fields)], [
        pic("img_Icon", None, (-400, 0), (110, 110)),
        plain("text_Value", (-160, 0), (300, 80), 42, INK, True, LEFT),
        node("btn_Info", rect((-300, 40), (56, 56)), [image("Common_Icon_Alarm_Notice", raycast=True, aspect=True),
                                                     {"type": "Button"}, {"type": "ButtonScale"}], active=False),
        node("obj_Active", rect((300, 0), (300, 110)), None, [
            button("btn_Purchase", "Common_Btn_Green", (0, 0), (280, 96), [
                pic("img_PriceIcon", GEM_ICON, (-80, 4), (56, 56)),
                plain("text_Price", (30, 4), (160, 80), 40, WHITE, True)])]),
        node("obj_SoldOut", rect((300, 0), (280, 96)), [image("Common_Frame_Toast", sliced=True)], [
            label("Label", "str_shop_sold_out", (0, 0), (260, 80), 34, CREAM, True)], active=False),
    ], active=False)


def trade_panel(at):
    rows = [trade_row(i, f"{at}/Rows/Row_{i}") for i in range(6)]
    fields = {"text_TradeTime": f"{at}/text_TradeTime", "list_Items": [f"{at}/Rows/Row_{i}" for i in range(6)]}
    return node("Page_Trade", stretch(), [dict({"type": "ShopContents_Trade"}, **fields)], [
        plain("text_TradeTime", (0, 480), (900, 60), 38, CREAM, True),
        node("Rows", stretch(), None, rows)], active=False)


def tab(name, key, x):
    return node(name, rect((x, 0), (250, 110)), [
        image("Common_Btn_Blue", raycast=True, sliced=True),
        {"type": "Toggle", "graphic": f"Tabs/{name}/On", "group": "Tabs"}], [
        node("On", stretch(), [image("Common_Btn_Yellow", sliced=True)]),
        label("Label", key, (0, 4), (230, 90), 36, INK, True)])


def page_shop():
    body = "Body"
    panels = [gem_panel(f"{body}/Page_Gem"), times_panel(f"{body}/Page_Times"),
              package_panel(f"{body}/Page_Package"), trade_panel(f"{body}/Page_Trade")]
    fields = {
        "list_Toggle": [f"Tabs/{name}" for name, _ in TABS],
        "list_Page": [f"{body}/Page_Gem", f"{body}/Page_Times", f"{body}/Page_Package", f"{body}/Page_Trade"],
    }
    return {
        "name": "PageShop",
        "layer": 5,
        "transform": stretch(),
        "components": [
            dict({"type": "PageShop", "uiType": 1, "btn_Close": "Top/btn_Close"}, **fields),
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 100},
            {"type": "GraphicRaycaster"},
        ],
        "children": [
            node("Background", stretch(), [image(color="#2E2840", raycast=True)]),
            node("Top", rect((0, 0), (0, 150), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                 [image(color=NIGHT)], [
                     label("Title", "str_shop", (0, -6), (600, 110), 64, CREAM, True),
                     node("btn_Close", rect((-80, -6), (110, 110), anchor=(1, 0.5)),
                          [image("Common_Icon_Close", raycast=True, aspect=True), {"type": "Button"},
                           {"type": "ButtonScale"}]),
                 ]),
            node("Tabs", rect((0, -230), (1040, 120), anchor=(0.5, 1)), [{"type": "ToggleGroup"}],
                 [tab(name, key, -390 + 260 * i) for i, (name, key) in enumerate(TABS)]),
            node(body, rect((0, -120), (-40, -440), anchor=(0, 0), anchor_max=(1, 1)), None, panels),
        ],
    }


def popup_time_info():
    row_at = "Panel/List/Row_0"
    fields = {"img_Icon": "Panel/img_Icon", "list_Currency": [row_at], "obj_Empty": "Panel/obj_Empty"}
    row = node("Row_0", rect((0, 0), (600, 90)), [
        {"type": "Item_TimeInfo_Currency", "img_Icon": f"{row_at}/img_Icon", "text_Value": f"{row_at}/text_Value"},
        {"type": "LayoutElement", "fields": {"preferredWidth": 600, "preferredHeight": 90}}], [
        pic("img_Icon", None, (-230, 0), (80, 80)),
        plain("text_Value", (60, 0), (420, 80), 40, INK, True, LEFT)], active=False)
    return popup("PopupTimeInfo", fields, (760, 820), [
        close_icon(),
        label("Title", "str_shop_time_info_title", (0, 330), (620, 80), 46, INK, True),
        pic("img_Icon", None, (0, 190), (160, 160)),
        node("List", rect((0, -140), (640, 480)), [
            {"type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": 1, "childForceExpandWidth": False,
             "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}], [row]),
        # Shown instead of the rows when nothing would be earned.
        node("obj_Empty", rect((0, -100), (640, 260)), None, [
            label("text_Empty", "str_shop_time_info_empty", (0, 0), (600, 240), 36, INK, True)],
             active=False),
    ])


def popup_purchase_feedback():
    lines = [plain(f"text_Name_{i}", (0, 150 - 70 * i), (640, 64), 38 if i else 44, INK, i == 0,
                   active=i == 0) for i in range(4)]
    fields = {"list_Names": [f"Panel/Lines/text_Name_{i}" for i in range(4)], "text_Price": "Panel/text_Price",
              "btn_OK": "Panel/btn_OK"}
    return popup("PopupPurchaseFeedback", fields, (760, 720), [
        close_icon(),
        label("Title", "str_shop_purchase_complete", (0, 280), (620, 80), 48, INK, True),
        node("Lines", rect((0, 0), (700, 400)), None, lines),
        plain("text_Price", (0, -180), (600, 60), 40, INK, True),
        button("btn_OK", "Common_Btn_Green", (0, -280), (300, 96),
               [label("Label", "str_ok", (0, 4), (280, 80), 40, WHITE, True)]),
    ])


def article(name, at, pos, size=(130, 130)):
    """A reward cell: icon, amount and a tooltip."""
    fields = {"img_BG": at, "img_Icon": f"{at}/img_Icon", "text_Value": f"{at}/text_Value",
              "btn_Tooltip": at, "obj_TooltipIcon": f"{at}/obj_TooltipIcon", "obj_Tooltip": f"{at}/obj_Tooltip",
              "text_Tooltip": f"{at}/obj_Tooltip/text_Tooltip", "obj_Reddot": f"{at}/obj_Reddot"}
    # The frames, badges and name of other reward lists; this cell has none.
    for unused in ("img_BG_Weapon", "img_BG_MergeItem", "img_BG_LegendManager", "text_Name", "btn_Info_Legend",
                   "obj_BonusReward", "text_BonusRewardValue", "obj_Frame_Weapon", "obj_Frame_MergeItem",
                   "obj_Frame_Legend"):
        fields[unused] = None
    return node(name, rect(pos, size), [image("Common_Frame_Panel", raycast=True, sliced=True), {"type": "Button"},
                                        dict({"type": "ItemArticle"}, **fields)], [
        # The amount sits clear of the frame's bottom edge, the icon above it.
        pic("img_Icon", None, (0, 14), (size[0] - 30, size[1] - 50)),
        plain("text_Value", (0, -size[1] / 2 + 27), (size[0] - 10, 36), 30 if size[1] >= 140 else 26, INK, True),
        pic("obj_TooltipIcon", "Atlas_UI_Common/Common_Icon_Alarm_Notice", (size[0] / 2 - 16, size[1] / 2 - 16),
            (30, 30)),
        pic("obj_Reddot", "Atlas_UI_Common/Common_Icon_RedDot", (size[0] / 2 - 10, size[1] / 2 - 10), (34, 34),
            active=False),
        node("obj_Tooltip", rect((0, size[1] / 2 + 60), (360, 110)), [image("Common_Frame_Toast", sliced=True)],
             [plain("text_Tooltip", (0, 0), (340, 100), 26, CREAM)], active=False),
    ])


def piggy_reward(i):
    at = f"Panel/LevelReward/Rewards/Reward_{i}"
    fields = {"text_Level": f"{at}/text_Level", "article": f"{at}/Article", "obj_Second": f"{at}/obj_Second",
              "img_SecondIcon": f"{at}/obj_Second/img_SecondIcon",
              "text_SecondValue": f"{at}/obj_Second/text_SecondValue", "btn_Get": f"{at}/btn_Get",
              "text_Get": f"{at}/btn_Get/text_Get", "obj_Reddot": f"{at}/btn_Get/obj_Reddot"}
    # From the top: the level, the reward cell, a second reward's line and the claim button, each a little apart so
    # that no line of text runs up to the cell or the button (both take taps).
    return node(f"Reward_{i}", rect((-220 + 220 * i, 0), (200, 300)), [dict({"type": "ItemPiggyBankReward"}, **fields)], [
        plain("text_Level", (0, 128), (190, 40), 32, INK, True),
        article("Article", f"{at}/Article", (0, 38), (120, 120)),
        node("obj_Second", rect((0, -52), (190, 36)), None, [
            pic("img_SecondIcon", None, (-50, 0), (32, 32)),
            plain("text_SecondValue", (20, 0), (110, 36), 26, INK, True, LEFT)], active=False),
        button("btn_Get", "Common_Btn_Green", (0, -115), (180, 70), [
            plain("text_Get", (0, 4), (170, 60), 28, WHITE, True),
            pic("obj_Reddot", "Atlas_UI_Common/Common_Icon_RedDot", (80, 28), (30, 30), active=False)]),
    ])


def popup_piggy_bank():
    gauge_at = "Panel/slider_Value"
    fields = {
        "text_Value": "Panel/Bank/Gems/text_Value", "text_Level": "Panel/text_Level", "text_MinGem": "Panel/text_MinGem",
        "text_MaxGem": "Panel/text_MaxGem", "slider_Value": gauge_at, "tr_MinMarker": f"{gauge_at}/tr_MinMarker",
        "text_Price": "Panel/btn_Buy/text_Price", "text_Desc": "Panel/text_Desc", "btn_Buy": "Panel/btn_Buy",
        "btn_Info": "Panel/btn_Info", "obj_LevelReward": "Panel/LevelReward",
        "text_CurMax": "Panel/LevelReward/text_CurMax", "obj_Arrow": "Panel/LevelReward/obj_Arrow",
        "text_NextMax": "Panel/LevelReward/text_NextMax",
        "list_Rewards": [f"Panel/LevelReward/Rewards/Reward_{i}" for i in range(3)],
    }
    gauge = node("slider_Value", rect((0, 90), (640, 44)), [
        {"type": "Slider", "fillRect": f"{gauge_at}/Fill Area/Fill", "interactable": False, "minValue": 0,
         "maxValue": 1, "value": 0}], [
        node("Background", stretch(), [image("Common_Progress_Bg", sliced=True)]),
        node("Fill Area", stretch(), None, [node("Fill", stretch(), [image("Common_Progress_Fill_Green", sliced=True)])]),
        node("tr_MinMarker", rect((0, 0), (8, 60), anchor=(0.5, 0.5)), [image(color=GOLD)]),
    ])
    return popup("PopupPiggyBank", fields, (820, 1260), [
        close_icon(),
        label("Title", "str_piggy_bank", (0, 560), (640, 80), 50, INK, True),
        plain("text_Level", (0, 490), (300, 56), 36, INK, True),
        node("btn_Info", rect((-340, 560), (80, 80)), [image("Atlas_UI_Common/Common_Icon_Alarm_Notice", raycast=True,
                                                             aspect=True), {"type": "Button"}, {"type": "ButtonScale"}]),
        node("Bank", rect((0, 300), (300, 300)), None, [
            pic("Icon", "Atlas_UI_HUD/HUD_Icon_Piggy", (0, 20), (240, 240)),
            node("Gems", rect((0, -120), (260, 60)), [image("Common_Frame_Toast", sliced=True)], [
                pic("Icon", GEM_ICON, (-90, 0), (50, 50)),
                plain("text_Value", (30, 0), (180, 56), 40, CREAM, True)]),
        ]),
        gauge,
        plain("text_MinGem", (-200, 40), (200, 44), 28, INK, True),
        plain("text_MaxGem", (300, 40), (200, 44), 28, INK, True),
        plain("text_Desc", (0, -30), (700, 100), 32, INK),
        button("btn_Buy", "Common_Btn_Green", (0, -150), (340, 100), [plain("text_Price", (0, 4), (320, 84), 40, WHITE, True)]),
        node("LevelReward", rect((0, -420), (760, 420)), [image("Common_Frame_Panel", sliced=True)], [
            plain("text_CurMax", (-120, 170), (160, 50), 32, INK, True),
            pic("obj_Arrow", "Atlas_UI_Common/Common_Icon_Arrow_Up", (0, 170), (50, 50)),
            plain("text_NextMax", (120, 170), (160, 50), 32, INK, True),
            node("Rewards", rect((0, -30), (700, 320)), None, [piggy_reward(i) for i in range(3)]),
        ]),
    ])


def page_piggy_info():
    rows = []
    for i in range(6):
        rows.append(node(f"Row_{i}", rect((0, 360 - 150 * i), (900, 130)), [image("Common_Frame_Panel", sliced=True)], [
            label("Label", f"str_piggy_bank_info_{i + 1:02d}", (-120, 0), (620, 110), 34, INK, False, LEFT),
            pic("Icon", GEM_ICON, (270, 0), (60, 60)),
            plain("text_Value", (370, 0), (140, 80), 40, INK, True, LEFT)]))
    return {
        "name": "PagePiggyBankInfo",
        "layer": 5,
        "transform": stretch(),
        "components": [
            {"type": "PagePiggyBankInfo", "uiType": 1, "btn_Close": "Top/btn_Close",
             "list_Values": [f"Body/Row_{i}/text_Value" for i in range(6)]},
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 100},
            {"type": "GraphicRaycaster"},
        ],
        "children": [
            node("Background", stretch(), [image(color="#2E2840", raycast=True)]),
            node("Top", rect((0, 0), (0, 150), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                 [image(color=NIGHT)], [
                     label("Title", "str_piggy_bank_info", (0, -6), (700, 110), 60, CREAM, True),
                     node("btn_Close", rect((-80, -6), (110, 110), anchor=(1, 0.5)),
                          [image("Common_Icon_Close", raycast=True, aspect=True), {"type": "Button"},
                           {"type": "ButtonScale"}]),
                 ]),
            node("Body", rect((0, -60), (0, 0)), None, rows),
        ],
    }


def item_shop_package():
    """The package card every package row names: its name, contents, sale tag and store price."""
    cells = [article(f"Reward_{i}", f"Rewards/Reward_{i}", (-300 + 200 * i, 0), (170, 170)) for i in range(4)]
    fields = {"btn_Purchase": "btn_Purchase", "text_Name": "Header/text_Name", "img_RewardIcon_Ani": "img_RewardIcon_Ani",
              "text_Price": "btn_Purchase/text_Price", "text_BeforePrice": "text_BeforePrice",
              "obj_SaleTag": "obj_SaleTag", "text_SaleValue": "obj_SaleTag/text_SaleValue",
              "list_Rewards": [f"Rewards/Reward_{i}" for i in range(4)], "text_Desc": "text_Desc"}
    return {
        "name": "ItemShopPackage",
        "layer": 5,
        "transform": rect((0, 0), (1000, 520)),
        "components": [
            image("Common_Frame_Panel", sliced=True),
            dict({"type": "ItemShopPackage", "packageIdx": -1}, **fields),
            {"type": "LayoutElement", "fields": {"preferredWidth": 1000, "preferredHeight": 520}},
        ],
        "children": [
            node("Header", rect((0, 200), (960, 100)), [image(color=NIGHT)], [
                plain("text_Name", (0, 0), (900, 90), 44, CREAM, True)]),
            pic("img_RewardIcon_Ani", None, (-400, 200), (80, 80), active=False),
            node("Rewards", rect((0, 20), (960, 200)), None, cells),
            # A package without goods says what it does instead (no ads, say).
            node("text_Desc", rect((90, 20), (760, 180)), [text("", 40, INK, CENTER, True)], [
                pic("img_DescIcon", "Atlas_UI_Common/Common_Icon_Goods_NoAds", (-480, 0), (150, 150))],
                 active=False),
            node("obj_SaleTag", rect((400, 120), (140, 60)), [image("Common_Btn_Red", sliced=True)], [
                plain("text_SaleValue", (0, 2), (130, 54), 30, WHITE, True)], active=False),
            old_price("text_BeforePrice", (-220, -180), (300, 60), 32),
            button("btn_Purchase", "Common_Btn_Green", (120, -180), (360, 100), [
                plain("text_Price", (0, 4), (340, 84), 42, WHITE, True)]),
        ],
    }


def popup_package():
    # Sized for the two cards a new chapter offers, one above the other (2 x 520 and the spacing); the popup fits
    # the panel to the cards it shows, so the title keeps to the top and the list stretches over the rest.
    return popup("PopupPackage", {"tr_Contents": "Panel/tr_Contents"}, (1040, 1320), [
        close_icon(),
        label("Title", "str_popup_package_title", (0, -90), (860, 90), 54, INK, True, anchor=(0.5, 1)),
        node("tr_Contents", rect((0, -50), (-40, -220), anchor=(0, 0), anchor_max=(1, 1)), [
            {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": 4, "childForceExpandWidth": False,
             "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}]),
    ])


SUBSCRIPTIONS = [110, 111]


def subscribe_card(idx, at):
    """A timed subscription's card: window, price or "plus" time, contents and the daily reward."""
    cells = [article(f"Reward_{i}", f"{at}/Rewards/Reward_{i}", (-130 + 130 * i, 0), (120, 120)) for i in range(3)]
    daily = [article(f"Reward_{i}", f"{at}/Daily/Reward_{i}", (-130 + 130 * i, 0), (120, 120)) for i in range(3)]
    fields = {
        "packageIdx": idx, "text_Name": f"{at}/Header/text_Name", "btn_Purchase": f"{at}/btn_Purchase",
        "text_Price": f"{at}/btn_Purchase/text_Price", "text_PurchaseTime": f"{at}/text_PurchaseTime",
        "btn_Purchase_Plus": f"{at}/btn_Purchase_Plus", "text_PlusDesc": f"{at}/btn_Purchase_Plus/text_PlusDesc",
        "text_Price_Plus": f"{at}/btn_Purchase_Plus/text_Price_Plus",
        "text_Plus_Add": f"{at}/btn_Purchase_Plus/text_Plus_Add", "btn_DailyReward": f"{at}/btn_DailyReward",
        "text_DailyReward": f"{at}/btn_DailyReward/text_DailyReward",
        "text_DailyReward_Remain": f"{at}/text_DailyReward_Remain",
        "obj_DailyReward_Reddot": f"{at}/btn_DailyReward/obj_DailyReward_Reddot",
        "list_Rewards": [f"{at}/Rewards/Reward_{i}" for i in range(3)],
        "list_DailyRewards": [f"{at}/Daily/Reward_{i}" for i in range(3)],
    }
    return node(at.rsplit('/', 1)[-1], rect((0, 0), (960, 560)), [
        image("Common_Frame_Panel", sliced=True), dict({"type": "ItemShopPackage_Subscribe"}, **fields),
        {"type": "LayoutElement", "fields": {"preferredWidth": 960, "preferredHeight": 560}}], [
        node("Header", rect((0, 220), (920, 96)), [image(color=NIGHT)], [
            plain("text_Name", (0, 0), (880, 86), 44, CREAM, True)]),
        plain("text_PurchaseTime", (0, 140), (880, 50), 32, INK, True),
        label("RewardsLabel", "str_subscribe_at_once", (-230, 60), (420, 44), 28, INK, True),
        node("Rewards", rect((-230, -30), (420, 130)), None, cells),
        label("DailyLabel", "str_subscribe_every_day", (230, 60), (420, 44), 28, INK, True),
        node("Daily", rect((230, -30), (420, 130)), None, daily),
        plain("text_DailyReward_Remain", (-230, -130), (440, 50), 28, "#737A86", True),
        button("btn_Purchase", "Common_Btn_Green", (-230, -205), (400, 96), [
            plain("text_Price", (0, 4), (380, 80), 40, WHITE, True)]),
        button("btn_Purchase_Plus", "Common_Btn_Green", (-230, -205), (400, 96), [
            plain("text_Plus_Add", (-120, 4), (140, 80), 34, CREAM, True),
            plain("text_Price_Plus", (70, 4), (240, 80), 36, WHITE, True),
            plain("text_PlusDesc", (0, 70), (400, 40), 24, INK, True)], active=False),
        button("btn_DailyReward", "Common_Btn_Yellow", (230, -205), (400, 96), [
            plain("text_DailyReward", (0, 4), (380, 80), 34, INK, True),
            pic("obj_DailyReward_Reddot", "Atlas_UI_Common/Common_Icon_RedDot", (185, 35), (40, 40), active=False)],
               active=False),
    ])


def popup_subscribe_package():
    at = "Panel/scrollRect"
    content = f"{at}/Viewport/Content"
    # Both cards (560 each, the spacing and the padding) fit in the view whole: the last one is never cut.
    view = scroll_view("scrollRect", (0, -60), (1000, 1180), at, [
        {"type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": 1, "childForceExpandWidth": False,
         "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
         "padding": {"left": 0, "right": 0, "top": 10, "bottom": 10}}])
    view["children"][0]["children"][0]["children"] = [subscribe_card(i, f"{content}/Card_{i}") for i in SUBSCRIPTIONS]
    fields = {"scrollRect": at, "list_Packages": [f"{content}/Card_{i}" for i in SUBSCRIPTIONS]}
    return popup("PopupSubscribePackage", fields, (1040, 1380), [
        close_icon(),
        label("Title", "str_popup_subscribe_title", (0, 600), (860, 90), 54, INK, True),
        view,
    ])


def ad_free_offer(name, at, x, days_field, price_field, sale=False):
    children = [
        # Room for a name of two lines (the longer languages), the icon below it.
        label("Title", "str_shop_package_name_124" if name == "Offer_7" else "str_shop_package_name_125", (0, 188),
              (410, 100), 34, INK, True),
        pic("Icon", "Atlas_UI_Common/Common_Icon_Goods_NoAds", (0, 60), (150, 150)),
        plain(days_field, (0, -52), (400, 60), 40, INK, True),
        button(f"btn_Purchase_{name[-1] if name == 'Offer_7' else '30'}", "Common_Btn_Green", (0, -190), (340, 100), [
            plain(price_field, (0, 4), (320, 84), 40, WHITE, True)]),
    ]
    if sale:
        children += [
            old_price("text_Price_30_Before", (0, -110), (300, 50), 30),
            node("obj_SaleTag_30", rect((150, 200), (140, 60)), [image("Common_Btn_Red", sliced=True)], [
                plain("text_SaleValue_30", (0, 2), (130, 54), 30, WHITE, True)], active=False),
        ]
    return node(name, rect((x, 40), (440, 500)), [image("Common_Frame_Panel", sliced=True)], children)


def page_ads_package():
    p = "Panel"
    o = f"{p}/Offers"
    fields = {
        "btn_Purchase_7": f"{o}/Offer_7/btn_Purchase_7", "btn_Purchase_30": f"{o}/Offer_30/btn_Purchase_30",
        "text_Price_7": f"{o}/Offer_7/btn_Purchase_7/text_Price_7",
        "text_Price_30": f"{o}/Offer_30/btn_Purchase_30/text_Price_30",
        "text_Price_30_Before": f"{o}/Offer_30/text_Price_30_Before", "text_Day_7": f"{o}/Offer_7/text_Day_7",
        "text_Day_30": f"{o}/Offer_30/text_Day_30", "obj_SaleTag_30": f"{o}/Offer_30/obj_SaleTag_30",
        "text_SaleValue_30": f"{o}/Offer_30/obj_SaleTag_30/text_SaleValue_30", "obj_Remain": f"{p}/obj_Remain",
        "text_Remain": f"{p}/obj_Remain/text_Remain",
    }

    def sized(n, w, h):
        n["components"].append({"type": "LayoutElement", "fields": {"preferredWidth": w, "preferredHeight": h}})
        return n

    close = close_icon()
    close["components"].append({"type": "LayoutElement", "fields": {"ignoreLayout": True}})
    offers = node("Offers", rect((0, 0), (960, 500)), None, [
        ad_free_offer("Offer_7", f"{o}/Offer_7", -230, "text_Day_7", "text_Price_7"),
        ad_free_offer("Offer_30", f"{o}/Offer_30", 230, "text_Day_30", "text_Price_30", sale=True)])
    offers["components"] = []
    page = popup("PageAdsPackage", fields, (1000, 900), [
        close,
        sized(label("Title", "str_ads_package_title", (0, 0), (860, 90), 54, INK, True), 860, 90),
        sized(offers, 960, 500),
        sized(node("obj_Remain", rect((0, 0), (860, 80)), [image("Common_Frame_Toast", sliced=True)], [
            plain("text_Remain", (0, 0), (840, 70), 32, CREAM, True)], active=False), 860, 80),
    ])
    page["components"][0]["uiType"] = 1
    page["components"][1]["sortingOrder"] = 100
    # The panel holds what it shows: the remaining time's strip, hidden until ad-free runs, leaves no room.
    panel = page["children"][1]
    panel["components"] += [
        {"type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": 1, "childForceExpandWidth": False,
         "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
         "padding": {"left": 0, "right": 0, "top": 40, "bottom": 50}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}]
    return page


def item_banner_package():
    """The package strip other screens embed: contents cell by cell, sale tag and the store price."""
    cells = [article(f"Reward_{i}", f"Rewards/Reward_{i}", (-270 + 130 * i, 0), (120, 120)) for i in range(4)]
    fields = {"PackageIdx": 0, "btn_Buy": "btn_Buy", "text_Price": "btn_Buy/text_Price",
              "list_Rewards": [f"Rewards/Reward_{i}" for i in range(4)], "obj_Sale": "obj_Sale",
              "text_SaleValue": "obj_Sale/text_SaleValue"}
    return {
        "name": "ItemBannerPackage", "layer": 5, "transform": rect((0, 0), (900, 180)),
        "components": [image("Common_Frame_Panel", sliced=True), dict({"type": "ItemBannerPackage"}, **fields)],
        "children": [
            node("Rewards", rect((-120, 0), (560, 140)), None, cells),
            node("obj_Sale", rect((115, 0), (100, 52)), [image("Common_Btn_Red", sliced=True)], [
                plain("text_SaleValue", (0, 2), (94, 46), 26, WHITE, True)], active=False),
            button("btn_Buy", "Common_Btn_Green", (300, 0), (260, 100), [
                plain("text_Price", (0, 4), (240, 84), 38, WHITE, True)]),
        ],
    }


def item_banner_package_gem():
    fields = {"btn_Buy": "btn_Buy", "text_Price": "btn_Buy/text_Price", "text_Count": "text_Count"}
    return {
        "name": "ItemBannerPackage_Gem", "layer": 5, "transform": rect((0, 0), (900, 160)),
        "components": [image("Common_Frame_Panel", sliced=True), dict({"type": "ItemBannerPackage_Gem"}, **fields)],
        "children": [
            pic("Icon", GEM_ICON, (-330, 0), (90, 90)),
            plain("text_Count", (-140, 0), (280, 70), 42, INK, True, LEFT),
            button("btn_Buy", "Common_Btn_Green", (300, 0), (260, 100), [
                plain("text_Price", (0, 4), (240, 84), 38, WHITE, True)]),
        ],
    }


def item_banner_package_contract():
    fields = {"btn_Buy": "btn_Buy", "text_Price": "btn_Buy/text_Price", "text_GemValue": "text_GemValue"}
    return {
        "name": "ItemBannerPackage_Contract", "layer": 5, "transform": rect((0, 0), (900, 160)),
        "components": [image("Common_Frame_Panel", sliced=True),
                       dict({"type": "ItemBannerPackage_Contract"}, **fields)],
        "children": [
            label("Name", "str_shop_package_name_102", (-200, 30), (460, 60), 34, INK, True),
            pic("Icon", GEM_ICON, (-330, -36), (60, 60)),
            plain("text_GemValue", (-180, -36), (220, 60), 36, INK, True, LEFT),
            button("btn_Buy", "Common_Btn_Green", (300, 0), (260, 100), [
                plain("text_Price", (0, 4), (240, 84), 38, WHITE, True)]),
        ],
    }


def popup_guide_currency():
    """Short of a currency: its name and icon, the shortcut to where it is earned, and a second one to the shop."""
    move, second = "Panel/obj_MoveInfo", "Panel/obj_Guide2"
    fields = {"img_Icon": "Panel/img_Icon", "text_Title": "Panel/text_Title", "text_Desc": "Panel/text_Desc",
              "obj_MoveInfo": move, "img_ShortcutIcon": f"{move}/img_ShortcutIcon", "text_Desc2": f"{move}/text_Desc2",
              "btn_Go": f"{move}/btn_Go", "obj_Guide": f"{move}/obj_Guide", "obj_Guide2": second,
              "text_Guide2_Desc": f"{second}/text_Guide2_Desc", "btn_Go2": f"{second}/btn_Go2"}

    def go(name):
        return button(name, "Common_Btn_Green", (220, 0), (180, 84),
                      [label("Label", "str_need_common_go", (0, 4), (160, 70), 36, WHITE, True)])

    return popup("PopupGuideCurrency", fields, (760, 780), [
        close_icon(),
        plain("text_Title", (0, 310), (640, 80), 46, INK, True),
        pic("img_Icon", None, (0, 180), (150, 150)),
        label("text_Desc", "str_need_common_desc", (0, 70), (640, 60), 34, INK),
        node(move.split("/")[1], rect((0, -60), (680, 130)), [image("Common_Frame_Panel", sliced=True)], [
            pic("img_ShortcutIcon", None, (-270, 0), (96, 96)),
            plain("text_Desc2", (-40, 0), (330, 110), 30, INK, False, LEFT),
            go("btn_Go"),
            pic("obj_Guide", "Atlas_UI_HUD/HUD_Icon_Hand", (280, -50), (100, 100), active=False),
        ], active=False),
        node(second.split("/")[1], rect((0, -210), (680, 130)), [image("Common_Frame_Panel", sliced=True)], [
            pic("Icon", "Common_Icon_Goods_Gem", (-270, 0), (90, 90)),
            plain("text_Guide2_Desc", (-40, 0), (330, 110), 30, INK, False, LEFT),
            go("btn_Go2"),
        ], active=False),
    ])


def main():
    write('UI/Item/ItemShopPackage.json', item_shop_package())
    write('UI/Popup/PopupPackage.json', popup_package())
    write('UI/Page/PageShop.json', page_shop())
    write('UI/Popup/PopupPiggyBank.json', popup_piggy_bank())
    write('UI/Page/PagePiggyBankInfo.json', page_piggy_info())
    write('UI/Popup/PopupTimeInfo.json', popup_time_info())
    write('UI/Popup/PopupPurchaseFeedback.json', popup_purchase_feedback())
    write('UI/Popup/PopupSubscribePackage.json', popup_subscribe_package())
    write('UI/Page/PageAdsPackage.json', page_ads_package())
    write('UI/Item/ItemBannerPackage.json', item_banner_package())
    write('UI/Item/ItemBannerPackage_Contract.json', item_banner_package_contract())
    write('UI/Item/ItemBannerPackage_Gem.json', item_banner_package_gem())
    write('UI/Popup/PopupGuideCurrency.json', popup_guide_currency())


if __name__ == '__main__':
    main()
