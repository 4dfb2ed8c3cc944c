#!/usr/bin/env python3
"""Writes the seasonal stage's floating panels (SeasonalUnlockUI, SeasonalUpgradeUI, SeasonalStockUI,
SeasonalCharacterUI, SeasonalDeliveryUI), the season-end popup UI/Popup/PopupSeasonalClose and the automation
popup UI/Popup/PopupSeasonalAuto, with their texts in Localize.csv (rows replaced by key).

References inside a template are paths from its root. Run it from the repository root after changing a layout:
python3 tools/seasonal/make_seasonal_panels.py
"""

import os
import sys

HERE = os.path.dirname(__file__)
sys.path.insert(0, os.path.join(HERE, '..', 'managers'))
sys.path.insert(0, os.path.join(HERE, '..', 'shop'))
from make_manager_templates import (CENTER, CREAM, GOLD, INK, WHITE, button, image, label, node, pic,  # noqa: E402
                                    plain, popup, rect, slider, text, write)
from make_shop_templates import article  # noqa: E402

sys.path.insert(0, HERE)
from make_seasonal_data import upsert  # noqa: E402

COMMON = 'Atlas_UI_Common/'
SEASONAL = 'Atlas_UI_Seasonal/'
DYNAMIC = 'Atlas_UI_Dynamic/'
MONEY_ICON = DYNAMIC + 'Dynamic_Icon_Spawner'
COIN_ICON = DYNAMIC + 'Dynamic_Icon_Currency_30'
GREEN = '#3F8F3A'

# The texts these screens name, in the table's language order: ko, en, ja, es, ru, vi.
TEXTS = {
    "str_seasonal_unlock": ["오픈", "Open", "オープン", "Abrir", "Открыть", "Mở"],
    "str_seasonal_income": ["수익", "Income", "収益", "Ingresos", "Доход", "Thu nhập"],
    "str_seasonal_cycle": ["생산 시간", "Cycle", "生産時間", "Ciclo", "Цикл", "Chu kỳ"],
    "str_seasonal_automate_title": ["자동화", "Automation", "自動化", "Automatización", "Автоматизация",
                                    "Tự động hoá"],
    "str_seasonal_automate_desc": ["매니저가 생산을 자동으로 수령합니다.", "The manager collects every cycle for you.",
                                   "マネージャーが生産を自動で受け取ります。",
                                   "El gerente recoge cada ciclo por ti.", "Менеджер сам собирает каждый цикл.",
                                   "Quản lý tự thu mỗi chu kỳ cho bạn."],
    "str_seasonal_automate_need": ["필요 조건", "Requirement", "必要条件", "Requisito", "Условие", "Yêu cầu"],
    "str_seasonal_automate_need_upgrade": ["매니저 Lv.{0} 달성", "Manager at Lv.{0}", "マネージャーLv.{0}達成",
                                           "Gerente en Nv.{0}", "Менеджер ур.{0}", "Quản lý cấp {0}"],
    "str_seasonal_automate_button": ["자동화", "Automate", "自動化", "Automatizar", "Автоматизировать",
                                     "Tự động hoá"],
    "str_seasonal_close_title": ["시즌 종료", "Season over", "シーズン終了", "Fin de temporada", "Сезон окончен",
                                 "Mùa đã kết thúc"],
    "str_seasonal_close_desc": ["달성한 단계 보상을 받으세요.", "Collect the step rewards you reached.",
                                "達成した段階報酬を受け取ってください。", "Recoge las recompensas de los pasos logrados.",
                                "Заберите награды за пройденные этапы.", "Nhận phần thưởng các mốc đã đạt."],
    "str_seasonal_close_none": ["받을 보상이 없습니다.", "No rewards are waiting.", "受け取れる報酬はありません。",
                                "No hay recompensas pendientes.", "Наград нет.", "Không có phần thưởng nào."],
    "str_seasonal_close_receive": ["받기", "Collect", "受け取る", "Recoger", "Забрать", "Nhận"],
}


def floating(kind, fields, size, children, pivot=(0.5, 0.5)):
    """A world-canvas panel anchored by code; the panel itself never tracks unless its owner says so. The
    pivot says where the anchor sits on the panel."""
    return {"name": kind, "layer": 5,
            "transform": {"type": "RectTransform", "sizeDelta": list(size), "pivot": list(pivot)},
            "components": [dict({"type": kind, "Ani": None, "TrackingPos": False}, **fields)],
            "children": children}


def price_row(at):
    return [pic("img_PriceIcon", MONEY_ICON, (-70, -26), (48, 48)),
            plain("text_Price", (30, -26), (170, 50), 36, WHITE, True)]


def unlock_panel():
    at = "btn_Unlock"
    return floating("SeasonalUnlockUI", {"text_Name": "text_Name", "btn_Unlock": at,
                                         "img_PriceIcon": f"{at}/img_PriceIcon", "text_Price": f"{at}/text_Price"},
                    (520, 300), [
                        node("Bg", rect(size=(520, 300)), [image("Common_Frame_Popup", raycast=True, sliced=True)]),
                        plain("text_Name", (0, 88), (480, 64), 42, INK, True),
                        button(at, "Common_Btn_Green", (0, -50), (360, 130), [
                            label("Label", "str_seasonal_unlock", (0, 28), (330, 50), 36, WHITE, True)] +
                            price_row(at)),
                    ], pivot=(0.5, 1.0))  # below the locked look's foot, so the building stays in view


def stat_row(name, y, icon, key, value, arrow, nxt):
    return node(name, rect((0, y), (560, 70)), [image("Common_Frame_Inner", sliced=True)], [
        pic("Icon", icon, (-240, 0), (56, 56)),
        label("Label", key, (-130, 0), (150, 50), 28, INK),
        plain(value, (20, 0), (150, 56), 36, INK, True),
        pic(arrow, COMMON + "Common_Icon_Arrow_Right", (120, 0), (40, 40), active=False),
        plain(nxt, (210, 0), (150, 56), 36, GREEN, True, active=False),
    ])


def upgrade_panel():
    at = "btn_Upgrade"
    income = stat_row("Income", 30, MONEY_ICON, "str_seasonal_income", "text_Income", "obj_IncomeArrow",
                      "text_IncomeNext")
    cycle = stat_row("Time", -50, COMMON + "Common_Icon_Alarm_Notice", "str_seasonal_cycle", "text_Time",
                     "obj_TimeArrow", "text_TimeNext")
    upgrade = node(at, rect((0, -180), (380, 130)), [
        image("Common_Btn_Green", raycast=True, sliced=True), {"type": "Button"},
        {"type": "Animator", "controller": "UIButton"}, {"type": "ButtonScale"}, {"type": "ButtonPressed"}],
        [label("Label", "str_level_up", (0, 28), (340, 50), 36, WHITE, True)] + price_row(at))
    fields = {"text_Name": "text_Name", "text_Level": "text_Level", "slider_Step": "slider_Step",
              "img_StepReward": "slider_Step/img_StepReward", "img_IncomeIcon": "Income/Icon",
              "text_Income": "Income/text_Income", "text_IncomeNext": "Income/text_IncomeNext",
              "obj_IncomeArrow": "Income/obj_IncomeArrow", "text_Time": "Time/text_Time",
              "text_TimeNext": "Time/text_TimeNext", "obj_TimeArrow": "Time/obj_TimeArrow", "btn_Upgrade": at,
              "img_PriceIcon": f"{at}/img_PriceIcon", "text_Price": f"{at}/text_Price", "obj_Max": "obj_Max"}
    step = slider("slider_Step", (-20, 110), (460, 30), "slider_Step", "Common_Progress_Fill_Yellow")
    step["children"].append(pic("img_StepReward", None, (270, 0), (70, 70), active=False))
    return floating("SeasonalUpgradeUI", fields, (620, 560), [
        node("Bg", rect(size=(620, 560)), [image("Common_Frame_Popup", raycast=True, sliced=True)]),
        plain("text_Name", (0, 225), (560, 60), 42, INK, True),
        plain("text_Level", (0, 170), (300, 50), 36, GREEN, True),
        step, income, cycle, upgrade,
        node("obj_Max", rect((0, -180), (380, 110)), [image("Common_Frame_Panel", sliced=True)],
             [label("Label", "str_max", (0, 0), (360, 90), 48, GREEN, True)], active=False),
    ], pivot=(0.5, -0.08))  # above the stall's roof, clear of the building


def stock_panel():
    return floating("SeasonalStockUI", {"obj_Stock": "obj_Stock", "img_Icon": "obj_Stock/img_Icon",
                                        "text_Stock": "obj_Stock/text_Stock"}, (200, 70), [
        node("obj_Stock", rect(size=(200, 70)), [image("Common_Frame_Toast", sliced=True)], [
            pic("img_Icon", MONEY_ICON, (-64, 0), (56, 56)),
            plain("text_Stock", (26, 0), (130, 60), 36, CREAM, True),
        ], active=False),
    ])


def delivery_panel():
    return floating("SeasonalDeliveryUI", {
        "obj_Progress": "obj_Progress", "img_Gauge": "obj_Progress/img_Gauge", "obj_Currency": "obj_Currency",
        "img_CurrencyIcon": "obj_Currency/img_CurrencyIcon", "text_Currency": "obj_Currency/text_Currency"},
        (160, 110), [
            node("obj_Progress", rect((0, -20), (150, 30)), [image("Common_Progress_Bg", sliced=True)], [
                node("img_Gauge", rect(size=(140, 22)), [
                    {"type": "Image", "sprite": COMMON + "Common_Progress_Fill_Green", "color": WHITE,
                     "raycastTarget": False, "fields": {"type": 3, "fillMethod": 0, "fillAmount": 0}}])],
                 active=False),
            node("obj_Currency", rect((0, 30), (170, 60)), [image("Common_Frame_Toast", sliced=True)], [
                pic("img_CurrencyIcon", MONEY_ICON, (-56, 0), (48, 48)),
                plain("text_Currency", (22, 0), (120, 54), 32, CREAM, True),
            ], active=False),
        ])


def character_panel():
    auto, coin = "obj_AutoBubble/btn_Auto", "obj_Currency/btn_Currency"
    return floating("SeasonalCharacterUI", {
        "obj_AutoBubble": "obj_AutoBubble", "btn_Auto": auto, "obj_AutoGlow": f"{auto}/obj_AutoGlow",
        "img_AutoArrow": f"{auto}/img_AutoArrow", "obj_Currency": "obj_Currency", "btn_Currency": coin,
        "obj_CurrencyGlow": f"{coin}/obj_CurrencyGlow", "text_Currency": f"{coin}/text_Currency"}, (150, 150), [
        node("obj_AutoBubble", rect(size=(130, 130)), None, [
            button("btn_Auto", "Common_Frame_Panel", (0, 0), (120, 120), [
                pic("obj_AutoGlow", COMMON + "Fx_Ring", (0, 0), (150, 150), color=GOLD, active=False),
                pic("img_AutoArrow", SEASONAL + "Seasonal_Icon_Auto", (0, 0), (84, 84)),
            ]),
        ], active=False),
        node("obj_Currency", rect(size=(200, 90)), None, [
            button("btn_Currency", "Common_Btn_Yellow", (0, 0), (200, 86), [
                # The glow rings the whole bubble, as the HUD's button glows do, not a circle over the amount.
                pic("obj_CurrencyGlow", COMMON + "Fx_Ring", (0, 0), (230, 110), color=GOLD, active=False,
                    aspect=False),
                pic("Icon", COIN_ICON, (-62, 0), (56, 56)),
                plain("text_Currency", (24, 0), (130, 60), 32, INK, True),
            ]),
        ], active=False),
    ])


def close_popup():
    at = "Panel/"
    rewards = node("obj_Content", rect((0, 20), (760, 220)), [image("Common_Frame_Inner", sliced=True)], [
        node("Rewards", rect(size=(740, 200)), [
            {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 4, "childControlWidth": False,
             "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
             [article("Reward_0", at + "obj_Content/Rewards/Reward_0", (0, 0), (150, 150))]),
    ])
    fields = {"obj_Content": at + "obj_Content", "list_Rewards": [at + "obj_Content/Rewards/Reward_0"],
              "obj_NoReward": at + "obj_NoReward", "btn_Receive": at + "btn_Receive",
              "btn_Confirm": at + "btn_Confirm"}
    return popup("PopupSeasonalClose", fields, (860, 720), [
        label("Title", "str_seasonal_close_title", (0, 290), (760, 90), 56, INK, True),
        label("Desc", "str_seasonal_close_desc", (0, 200), (760, 70), 34, INK),
        rewards,
        node("obj_NoReward", rect((0, 20), (760, 200)), None, [
            label("Label", "str_seasonal_close_none", (0, 0), (740, 80), 38, INK)], active=False),
        button("btn_Receive", "Common_Btn_Green", (0, -240), (380, 130), [
            label("Label", "str_seasonal_close_receive", (0, 0), (340, 110), 50, WHITE, True)]),
        button("btn_Confirm", "Common_Btn_Blue", (0, -240), (380, 130), [
            label("Label", "str_ok", (0, 0), (340, 110), 50, WHITE, True)], active=False),
    ], close_at=None)


def auto_popup():
    at = "Panel/"
    card = at + "Card/"
    fields = {"text_Desc": at + "text_Desc", "img_Station": at + "Station/img_Station",
              "text_Station": at + "Station/text_Station", "img_CardBg": card + "img_CardBg",
              "img_Character": card + "img_Character", "text_Name": card + "text_Name",
              "text_Level": card + "text_Level", "slider_Exp": card + "slider_Exp",
              "text_Exp": card + "slider_Exp/text_Exp", "obj_ExpArrow": card + "slider_Exp/obj_ExpArrow",
              "text_RequireTitle": at + "Require/text_RequireTitle", "text_RequireDesc": at + "Require/text_RequireDesc",
              "obj_Check": at + "Require/obj_Check", "btn_Auto": at + "btn_Auto",
              "text_BtnTitle": at + "btn_Auto/text_BtnTitle", "img_Price": at + "btn_Auto/img_Price",
              "text_Price": at + "btn_Auto/text_Price", "btn_GoUpgrade": at + "btn_GoUpgrade",
              "text_GoUpgrade": at + "btn_GoUpgrade/text_GoUpgrade"}
    exp = slider("slider_Exp", (0, -140), (220, 34), card + "slider_Exp")
    exp["children"] += [plain("text_Exp", (0, 0), (220, 34), 24, WHITE, True),
                        pic("obj_ExpArrow", COMMON + "Common_Icon_Arrow_Up", (130, 0), (36, 36), active=False)]
    return popup("PopupSeasonalAuto", fields, (860, 900), [
        label("Title", "str_seasonal_automate_title", (0, 380), (760, 90), 56, INK, True),
        plain("text_Desc", (0, 300), (760, 70), 32, INK),
        node("Station", rect((-200, 110), (300, 300)), [image("Common_Frame_Inner", sliced=True)], [
            pic("img_Station", None, (0, 30), (200, 200)),
            plain("text_Station", (0, -115), (290, 50), 30, INK, True),
        ]),
        # The name and level are dark on the card's light face, clear of its coloured rim, and a long name shrinks
        # to fit as on the manager page's cards.
        node("Card", rect((200, 110), (260, 330)), None, [
            pic("img_CardBg", None, (0, 0), (260, 330), aspect=False),
            pic("img_Character", None, (0, 10), (170, 170)),
            node("text_Name", rect((0, 116), (210, 38)),
                 [dict(text("", 26, INK, CENTER, True), horizontalOverflow=1, resizeTextForBestFit=True,
                       resizeTextMinSize=16, resizeTextMaxSize=26)]),
            plain("text_Level", (0, -96), (200, 36), 28, INK, True),
            exp,
        ]),
        node("Require", rect((0, -140), (760, 130)), [image("Common_Frame_Inner", sliced=True)], [
            plain("text_RequireTitle", (-120, 30), (480, 50), 32, INK, True),
            plain("text_RequireDesc", (-120, -25), (480, 50), 30, INK),
            pic("Box", COMMON + "Common_Check_Box", (290, 0), (80, 80)),
            pic("obj_Check", COMMON + "Common_Check_Mark", (290, 0), (80, 80), active=False),
        ]),
        button("btn_Auto", "Common_Btn_Green", (0, -330), (420, 140), [
            plain("text_BtnTitle", (0, 30), (380, 56), 40, WHITE, True),
            pic("img_Price", MONEY_ICON, (-70, -30), (50, 50)),
            plain("text_Price", (30, -30), (200, 50), 36, WHITE, True),
        ]),
        button("btn_GoUpgrade", "Common_Btn_Yellow", (0, -330), (420, 140), [
            plain("text_GoUpgrade", (0, 0), (390, 120), 36, INK, True)], active=False),
        button("btn_Close", "Common_Btn_Red", (-50, -50), (90, 90), [
            pic("Icon", COMMON + "Common_Icon_Close", (0, 0), (60, 60))], anchor=(1, 1)),
    ])


def main():
    write('SeasonalUnlockUI.json', unlock_panel())
    write('SeasonalUpgradeUI.json', upgrade_panel())
    write('SeasonalStockUI.json', stock_panel())
    write('SeasonalDeliveryUI.json', delivery_panel())
    write('SeasonalCharacterUI.json', character_panel())
    write(os.path.join('UI', 'Popup', 'PopupSeasonalClose.json'), close_popup())
    write(os.path.join('UI', 'Popup', 'PopupSeasonalAuto.json'), auto_popup())
    upsert('Localize.csv', [[key, *values] for key, values in TEXTS.items()])


if __name__ == '__main__':
    main()
