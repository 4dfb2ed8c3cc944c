#!/usr/bin/env python3
"""Writes the seasonal screens' templates: the tab page UI/Page/PageSeasonalTap (managers, enforcement, shop),
the manager popup UI/Popup/PopupSeasonalManager, the gem upgrade UI/Popup/PopupSeasonalManagerUpgrade, the enforce
confirm UI/Popup/PopupSeasonalModify, the level table UI/Popup/PopupSeasonalModifyInfo, the step rewards
UI/Popup/PopupSeasonalReward and the box opening page UI/Page/PageGacha_Seasonal, with the animator controllers
of the reward tabs and the box page; and, from seasonal_hud.py, the stage's HUD UI/HUD/HudSeasonal with the money
and coin supply popups.

References inside a template are paths from its root. Run it from the repository root after changing a layout:
python3 tools/seasonal/make_seasonal_screens.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402

HERE = os.path.dirname(__file__)
sys.path.insert(0, os.path.join(HERE, '..', 'managers'))
sys.path.insert(0, os.path.join(HERE, '..', 'shop'))
from make_manager_templates import (ASSETS, CREAM, GOLD, INK, LEFT, NIGHT, WHITE, button, close_icon, image,  # noqa: E402
                                    label, node, pic, plain, popup, rect, scroll_view, slider, stretch, text, write)
from make_shop_templates import article, currency_cell  # noqa: E402

sys.path.insert(0, HERE)
from make_seasonal_data import upsert  # noqa: E402
import seasonal_hud  # noqa: E402

SEASONAL = 'Atlas_UI_Seasonal/'
COMMON = 'Atlas_UI_Common/'
DYNAMIC = 'Atlas_UI_Dynamic/'
COIN_ICON = DYNAMIC + 'Dynamic_Icon_Currency_30'
GEM_ICON = COMMON + 'Common_Icon_Goods_Gem'
RED_DOT = COMMON + 'Common_Icon_RedDot'
PAGE_ORDER = 100


# The texts these screens name, in the table's language order: ko, en, ja, es, ru, vi.
TEXTS = {
    "str_seasonal_level": ["Lv.{0}", "Lv.{0}", "Lv.{0}", "Nv.{0}", "Ур.{0}", "Cấp {0}"],
    "str_level_max": ["최대", "MAX", "最大", "MÁX", "МАКС", "TỐI ĐA"],
    "str_upgrade_2": ["강화", "Upgrade", "強化", "Mejorar", "Улучшить", "Nâng cấp"],
    "str_check": ["확인", "OK", "確認", "Aceptar", "ОК", "Xác nhận"],
    "str_seasonal_faclility_upgrade": ["시설 강화", "Facility boost", "施設強化", "Mejora de instalación",
                                       "Усиление здания", "Cường hoá cơ sở"],
    "str_seasonal_faclility_level_preview_title": ["{0} 레벨별 효과", "{0}: effect by level", "{0} レベル別効果",
                                                   "{0}: efecto por nivel", "{0}: эффект по уровням",
                                                   "{0}: hiệu quả theo cấp"],
    "str_seasonal_facility_second": ["{0}초", "{0}s", "{0}秒", "{0} s", "{0} с", "{0} giây"],
    "str_seasonal_modify": ["강화", "Boost", "強化", "Potenciar", "Усилить", "Cường hoá"],
    "str_seasonal_lack": ["부족", "Missing", "不足", "Falta", "Не хватает", "Còn thiếu"],
    "str_seasonal_reward_title": ["마일스톤 보상", "Milestone rewards", "マイルストーン報酬", "Recompensas de hitos",
                                  "Награды за этапы", "Phần thưởng mốc"],
    "str_seasonal_reward_desc": ["점수를 모아 단계 보상을 받으세요", "Gather score to reach each step's reward",
                                 "スコアを集めて各段階の報酬をもらおう", "Reúne puntos para cada recompensa",
                                 "Набирайте очки, чтобы получить награды", "Tích điểm để nhận thưởng từng mốc"],
    "str_seasonal_reward_tier_1": ["1단계", "Tier 1", "ティア1", "Nivel 1", "Ярус 1", "Bậc 1"],
    "str_seasonal_reward_tier_2": ["2단계", "Tier 2", "ティア2", "Nivel 2", "Ярус 2", "Bậc 2"],
    "str_seasonal_reward_tier_3": ["3단계", "Tier 3", "ティア3", "Nivel 3", "Ярус 3", "Bậc 3"],
    "str_seasonal_reward_received": ["받음", "Claimed", "受取済み", "Recibido", "Получено", "Đã nhận"],
    "str_seasonal_score_title": ["점수", "Score", "スコア", "Puntos", "Очки", "Điểm"],
    "str_seasonal_final_reward": ["최종 보상", "Final", "最終報酬", "Final", "Финал", "Cuối cùng"],
    "str_seasonal_box_open_title": ["상자 열기", "Open the box", "ボックスを開ける", "Abre la caja", "Откройте ящик",
                                    "Mở hộp"],
    "str_seasonal_box_open": ["열기", "Open", "開ける", "Abrir", "Открыть", "Mở"],
    "str_seasonal_shop_box": ["상자", "Boxes", "ボックス", "Cajas", "Ящики", "Hộp"],
    "str_seasonal_shop_coin": ["강화 재료", "Upgrade coins", "強化コイン", "Monedas de mejora", "Монеты улучшения",
                               "Xu nâng cấp"],
    "str_seasonal_tab_main": ["홈", "Home", "ホーム", "Inicio", "Главная", "Trang chủ"],
    "str_seasonal_tab_manager": ["매니저", "Managers", "マネージャー", "Gerentes", "Менеджеры", "Quản lý"],
    "str_seasonal_tab_modify": ["강화", "Boosts", "強化", "Mejoras", "Усиления", "Cường hoá"],
    "str_seasonal_tab_shop": ["상점", "Shop", "ショップ", "Tienda", "Магазин", "Cửa hàng"],
    "str_seasonal_random_faility": ["랜덤 시설 카드", "Random facility card", "ランダム施設カード",
                                    "Carta de instalación aleatoria", "Случайная карта здания",
                                    "Thẻ cơ sở ngẫu nhiên"],
    "str_seasonal_random_faility_manager": ["랜덤 매니저 카드", "Random manager card", "ランダムマネージャーカード",
                                            "Carta de gerente aleatoria", "Случайная карта менеджера",
                                            "Thẻ quản lý ngẫu nhiên"],
    "str_seasonal_random_epic_manager": ["랜덤 에픽 매니저 카드", "Random epic manager card",
                                         "ランダムエピックマネージャーカード", "Carta de gerente épico aleatoria",
                                         "Случайная эпическая карта менеджера", "Thẻ quản lý sử thi ngẫu nhiên"],
    "str_seasonal_package_title": ["시즌 패키지", "Season pack", "シーズンパック", "Paquete de temporada",
                                   "Набор сезона", "Gói mùa"],
    "str_seasonal_package_double_title": ["수익 2배", "Double income", "収益2倍", "Ingresos dobles",
                                          "Двойной доход", "Thu nhập gấp đôi"],
    "str_seasonal_package_double_desc": ["이번 시즌 동안 모든 시설의 수익이 2배가 됩니다",
                                         "Every facility earns twice as much for the rest of the season",
                                         "今シーズンの間、すべての施設の収益が2倍になります",
                                         "Todas las instalaciones ganan el doble el resto de la temporada",
                                         "Все здания приносят вдвое больше до конца сезона",
                                         "Mọi cơ sở kiếm gấp đôi đến hết mùa"],
    "str_seasonal_package_best_title": ["베스트 패키지", "Best packs", "ベストパック", "Mejores paquetes",
                                        "Лучшие наборы", "Gói tốt nhất"],
    "str_seasonal_box_rate_title": ["확률", "Chance", "確率", "Probabilidad", "Шанс", "Tỉ lệ"],
    "str_seasonal_box_contents": ["상자 내용물", "In the box", "ボックスの中身", "Contenido", "Содержимое",
                                  "Trong hộp"],
    "str_purchase_complete_title_2": ["구매 완료", "Purchased", "購入済み", "Comprado", "Куплено", "Đã mua"],
}


def vlist(spacing=16, top=16):
    return [{"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": 1, "childForceExpandWidth": False,
             "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
             "padding": {"left": 0, "right": 0, "top": top, "bottom": 40}}]


def sized(w, h):
    return {"type": "LayoutElement", "fields": {"preferredWidth": w, "preferredHeight": h}}


def in_scroll(view, children):
    view["children"][0]["children"][0]["children"] = children
    return view


def lack_text(name, pos, size, font=34, color=INK):
    n = plain(name, pos, size, font, color, True)
    n["components"][0]["richText"] = True
    return n


# ---- the tab page ----

def manager_row(at):
    fields = {
        "btn_Info": at, "img_Bg": f"{at}/Card/img_Bg", "img_Icon": f"{at}/Card/img_Icon",
        "text_Name": f"{at}/text_Name", "obj_Active": f"{at}/obj_Active", "obj_Lock": f"{at}/Card/obj_Lock",
        "obj_FacilityBg": f"{at}/obj_FacilityBg", "img_FacilityBg": f"{at}/obj_FacilityBg",
        "img_Facility": f"{at}/obj_FacilityBg/img_Facility", "slider_Value": f"{at}/slider_Value",
        "text_Count": f"{at}/slider_Value/text_Count", "text_Level": f"{at}/text_Level",
        "obj_LevelUpArrow": f"{at}/obj_LevelUpArrow", "obj_Reddot": f"{at}/obj_Reddot",
    }
    return node("Item_SeasonalManager", rect((0, 0), (960, 200)), [
        image("Common_Frame_Panel", raycast=True, sliced=True), {"type": "Button"}, {"type": "ButtonScale"},
        dict({"type": "Item_SeasonalManager"}, **fields), sized(960, 200)], [
        node("Card", rect((-370, 0), (160, 180)), None, [
            pic("img_Bg", None, (0, 0), (160, 180), aspect=False),
            pic("img_Icon", None, (0, 0), (130, 130)),
            pic("obj_Lock", COMMON + "Common_Icon_Lock", (0, 0), (70, 70), active=False),
        ]),
        plain("text_Level", (-200, 30), (120, 110), 40, INK, True),
        plain("text_Name", (60, 50), (420, 60), 38, INK, True, align=LEFT),
        node("obj_Active", rect((360, 50), (40, 40)), [image(COMMON + "Common_Icon_Check", aspect=True)]),
        node("obj_FacilityBg", rect((-200, -55), (64, 64)), [image(None, aspect=True)],
             [pic("img_Facility", None, (0, 0), (52, 52))]),
        node("slider_Value", rect((110, -40), (520, 44)), [
            {"type": "Slider", "fillRect": f"{at}/slider_Value/Fill Area/Fill", "interactable": False,
             "minValue": 0, "maxValue": 1, "value": 0}], [
            node("Background", stretch(), [image("Common_Progress_Bg", sliced=True)]),
            node("Fill Area", stretch(), None, [node("Fill", stretch(), [image("Common_Progress_Fill_Green",
                                                                               sliced=True)])]),
            plain("text_Count", (0, 0), (500, 44), 30, WHITE, True)]),
        pic("obj_LevelUpArrow", COMMON + "Common_Icon_Arrow_Up", (410, -40), (56, 56), active=False),
        pic("obj_Reddot", RED_DOT, (455, 80), (40, 40), active=False),
    ])


def modify_row(at):
    fields = {
        "img_Product": f"{at}/img_Product", "text_ProductLevel": f"{at}/text_ProductLevel",
        "img_Facility": f"{at}/img_Facility", "text_Name": f"{at}/text_Name",
        "img_Income": f"{at}/Income/img_Income", "text_Income": f"{at}/Income/text_Income",
        "img_Time": f"{at}/Time/img_Time", "text_Time": f"{at}/Time/text_Time", "btn_Info": f"{at}/btn_Info",
        "img_Manager": f"{at}/img_Manager", "text_ManagerLevel": f"{at}/img_Manager/text_ManagerLevel",
        "text_Level": f"{at}/text_Level", "obj_Max": f"{at}/obj_Max", "btn_LevelInfo": f"{at}/btn_LevelInfo",
        "text_LevelValue": f"{at}/btn_LevelInfo/text_LevelValue", "btn_Modify": f"{at}/btn_Modify",
        "text_Modify": f"{at}/btn_Modify/text_Modify", "img_Cost_1": f"{at}/btn_Modify/img_Cost_1",
        "text_Cost_1": f"{at}/btn_Modify/text_Cost_1", "img_Cost_2": f"{at}/btn_Modify/img_Cost_2",
        "text_Cost_2": f"{at}/btn_Modify/text_Cost_2", "obj_FxUpgrade": f"{at}/obj_FxUpgrade",
        "obj_Lock": f"{at}/obj_Lock", "text_LockName": f"{at}/obj_Lock/text_LockName",
        "img_LockFacility": f"{at}/obj_Lock/img_LockFacility",
        "img_LockFacilityDim": f"{at}/obj_Lock/img_LockFacilityDim",
    }
    cost2 = plain("text_Cost_2", (66, -24), (70, 40), 24, WHITE, True)
    cost2["components"].append({"type": "TextColorSetting"})
    return node("Item_Modify", rect((0, 0), (960, 230)), [
        image("Common_Frame_Panel", sliced=True), dict({"type": "Item_Modify"}, **fields), sized(960, 230)], [
        pic("img_Facility", None, (-370, 10), (170, 170)),
        pic("img_Product", None, (-430, 75), (64, 64)),
        plain("text_ProductLevel", (-370, -90), (180, 40), 28, INK, True),
        plain("text_Name", (-20, 80), (300, 50), 34, INK, True, align=LEFT),
        node("Income", rect((-110, 20), (300, 50)), None, [
            pic("img_Income", DYNAMIC + "Dynamic_Icon_Currency_29", (-125, 0), (44, 44)),
            plain("text_Income", (30, 0), (240, 50), 32, INK, True, align=LEFT)]),
        node("Time", rect((-110, -35), (300, 50)), None, [
            pic("img_Time", COMMON + "Common_Icon_Alarm_Notice", (-125, 0), (40, 40)),
            plain("text_Time", (30, 0), (240, 50), 30, INK, align=LEFT)]),
        node("btn_Info", rect((-250, 80), (50, 50)), [image(COMMON + "Common_Icon_Alarm_Notice", raycast=True,
                                                           aspect=True), {"type": "Button"}]),
        pic("img_Manager", None, (100, -80), (70, 70), active=False,
            children=[plain("text_ManagerLevel", (0, -40), (120, 30), 24, INK, True)]),
        plain("text_Level", (200, 80), (200, 50), 34, INK, True),
        node("btn_LevelInfo", rect((200, 30), (200, 50)), [image(color="#FFFFFF00", raycast=True), {"type": "Button"}],
             [plain("text_LevelValue", (0, 0), (200, 50), 32, LEAF, True)]),
        node("obj_Max", rect((360, -10), (200, 90)), [image("Common_Frame_Toast", sliced=True)],
             [label("Label", "str_level_max", (0, 0), (190, 80), 36, CREAM, True)], active=False),
        button("btn_Modify", "Common_Btn_Green", (360, -10), (220, 130), [
            label("text_Modify", "str_seasonal_modify", (0, 34), (200, 44), 30, WHITE, True),
            pic("img_Cost_1", None, (-84, -24), (36, 36)),
            lack_text("text_Cost_1", (-34, -24), (70, 40), 24, WHITE),
            pic("img_Cost_2", COIN_ICON, (18, -24), (34, 34)),
            cost2,
        ]),
        pic("obj_FxUpgrade", COMMON + "Fx_Star", (-370, 10), (200, 200), active=False),
        node("obj_Lock", stretch(), [image(color="#2A2136D0", raycast=True)], [
            pic("img_LockFacilityDim", None, (-370, 10), (170, 170), color="#00000080"),
            pic("img_LockFacility", None, (-370, 10), (150, 150), color="#FFFFFF60"),
            plain("text_LockName", (60, 20), (500, 60), 38, CREAM, True),
            pic("Icon", COMMON + "Common_Icon_Lock", (60, -50), (64, 64)),
        ], active=False),
    ])


LEAF = '#458A37'


def manager_contents(at):
    view = scroll_view("scroll_List", (0, 0), (0, 0), f"{at}/scroll_List", vlist())
    view["transform"] = stretch()
    in_scroll(view, [manager_row(f"{at}/scroll_List/Viewport/Content/Item_SeasonalManager")])
    return node("contents_Manager", stretch(), [
        {"type": "SeasonalContents_Manager", "scroll_List": f"{at}/scroll_List",
         "list_Items": [f"{at}/scroll_List/Viewport/Content/Item_SeasonalManager"]}], [view])


def modify_contents(at):
    view = scroll_view("scroll_List", (0, 0), (0, 0), f"{at}/scroll_List", vlist())
    view["transform"] = stretch()
    in_scroll(view, [modify_row(f"{at}/scroll_List/Viewport/Content/Item_Modify")])
    return node("contents_Modify", stretch(), [
        {"type": "SeasonalContents_Modify", "scroll_List": f"{at}/scroll_List",
         "list_Items": [f"{at}/scroll_List/Viewport/Content/Item_Modify"]}], [view], active=False)


def shop_section(name, key, content, prefix, count, width=230):
    at = f"{content}/{name}"
    return node(name, rect((0, 0), (1000, 470)), [sized(1000, 470)], [
        label("Title", key, (0, 205), (900, 56), 40, CREAM, True),
        node("Row", rect((0, -30), (1000, 390)), [
            {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": 4, "childForceExpandWidth": False,
             "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}],
             [currency_cell(f"{prefix}_{i}", f"{at}/Row/{prefix}_{i}", size=(width, 380)) for i in range(count)]),
    ])


def currency_contents(at):
    view_at = f"{at}/scroll_Shop"
    content = f"{view_at}/Viewport/Content"
    view = scroll_view("scroll_Shop", (0, 0), (0, 0), view_at, vlist(20, 20))
    view["transform"] = stretch()
    box_area = node("BoxArea", rect((0, 0), (1000, 470)), [sized(1000, 470)], [
        label("Title", "str_seasonal_shop_box", (0, 205), (900, 56), 40, CREAM, True),
        node("Row", rect((0, -30), (1000, 390)), [
            {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": 4, "childForceExpandWidth": False,
             "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}],
             [currency_cell("FreeBox", f"{content}/BoxArea/Row/FreeBox", size=(230, 380))] +
             [currency_cell(f"Box_{i}", f"{content}/BoxArea/Row/Box_{i}", size=(230, 380)) for i in range(3)]),
    ], active=False)
    gem_grid = node("Gem", rect((0, 0), (1000, 870)), [sized(1000, 870)], [
        label("Title", "str_shop_tab_gem", (0, 405), (900, 56), 40, CREAM, True),
        node("Grid", rect((0, -30), (1000, 790)), [
            {"type": "GridLayoutGroup", "cellSize": [300, 380], "spacing": [30, 30], "childAlignment": 1,
             "constraint": 1, "constraintCount": 3}],
             [currency_cell(f"Gem_{i}", f"{content}/Gem/Grid/Gem_{i}") for i in range(6)]),
    ])
    in_scroll(view, [box_area,
                     shop_section("Upgrade", "str_seasonal_shop_coin", content, "Upgrade", 3),
                     shop_section("Time", "str_shop_tab_times", content, "Time", 3),
                     gem_grid])
    fields = {
        "scroll_Shop": view_at, "item_FreeBox": f"{content}/BoxArea/Row/FreeBox", "obj_BoxArea": f"{content}/BoxArea",
        "list_Box": [f"{content}/BoxArea/Row/Box_{i}" for i in range(3)],
        "list_Upgrade": [f"{content}/Upgrade/Row/Upgrade_{i}" for i in range(3)],
        "list_Time": [f"{content}/Time/Row/Time_{i}" for i in range(3)],
        "list_Gem": [f"{content}/Gem/Grid/Gem_{i}" for i in range(6)],
    }
    return node("contents_Currency", stretch(), [dict({"type": "SeasonalContents_Currency"}, **fields)], [view],
                active=False)


def page_seasonal_tap():
    body = "Body"
    return {
        "name": "PageSeasonalTap", "layer": 5, "transform": stretch(),
        "components": [
            {"type": "PageSeasonalTap", "uiType": 1, "btn_Close": None,
             "contents_Manager": f"{body}/contents_Manager", "contents_Modify": f"{body}/contents_Modify",
             "contents_Currency": f"{body}/contents_Currency"},
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": PAGE_ORDER},
            {"type": "GraphicRaycaster"},
        ],
        "children": [
            node("Background", stretch(), [image(color="#2E2840", raycast=True)]),
            node(body, rect((0, 40), (-40, -480), anchor=(0, 0), anchor_max=(1, 1)), None, [
                manager_contents(f"{body}/contents_Manager"), modify_contents(f"{body}/contents_Modify"),
                currency_contents(f"{body}/contents_Currency")]),
        ],
    }


# ---- manager popup, gem upgrade, enforce confirm, level table ----

def popup_seasonal_manager():
    at = "Panel"
    fields = {
        "img_Grade": f"{at}/img_Grade", "img_Manager": f"{at}/img_Manager", "text_Name": f"{at}/text_Name",
        "text_Level": f"{at}/text_Level", "slider_Exp": f"{at}/slider_Exp", "text_Exp": f"{at}/slider_Exp/text_Exp",
        "img_Effect": f"{at}/Effect/img_Effect", "text_EffectName": f"{at}/Effect/text_EffectName",
        "text_EffectValue": f"{at}/Effect/text_EffectValue", "img_EffectArrow": f"{at}/Effect/img_EffectArrow",
        "text_EffectNextValue": f"{at}/Effect/text_EffectNextValue", "btn_Info": f"{at}/Effect/btn_Info",
        "btn_Upgrade": f"{at}/btn_Upgrade", "img_Price_1": f"{at}/btn_Upgrade/img_Price_1",
        "text_Price_1": f"{at}/btn_Upgrade/text_Price_1", "img_Price_2": f"{at}/btn_Upgrade/img_Price_2",
        "text_Price_2": f"{at}/btn_Upgrade/text_Price_2", "obj_FxUpgrade": f"{at}/obj_FxUpgrade",
        "banner_Package": f"{at}/banner_Package",
    }
    exp = slider("slider_Exp", (0, 10), (560, 48), f"{at}/slider_Exp")
    exp["children"].append(plain("text_Exp", (0, 0), (540, 48), 30, WHITE, True))
    return popup("PopupSeasonalManager", fields, (860, 1040), [
        plain("text_Name", (0, 440), (700, 80), 52, INK, True),
        pic("img_Grade", None, (-300, 440), (110, 50)),
        pic("img_Manager", None, (0, 250), (260, 260)),
        pic("obj_FxUpgrade", COMMON + "Fx_Star", (0, 250), (320, 320), active=False),
        plain("text_Level", (0, 80), (400, 60), 40, INK, True),
        exp,
        node("Effect", rect((0, -140), (740, 200)), [image("Common_Frame_Panel", sliced=True)], [
            pic("img_Effect", None, (-300, 30), (80, 80)),
            plain("text_EffectName", (20, 55), (520, 50), 32, INK, True, align=LEFT),
            plain("text_EffectValue", (-40, -30), (200, 60), 42, INK, True),
            pic("img_EffectArrow", SEASONAL + "Seasonal_Icon_Arrow_Next", (90, -30), (50, 50), active=False),
            plain("text_EffectNextValue", (220, -30), (200, 60), 42, LEAF, True, active=False),
            node("btn_Info", rect((330, 60), (60, 60)), [image(COMMON + "Common_Icon_Alarm_Notice", raycast=True,
                                                              aspect=True), {"type": "Button"},
                                                        {"type": "ButtonScale"}]),
        ]),
        button("btn_Upgrade", "Common_Btn_Green", (0, -380), (460, 150), [
            label("Label", "str_upgrade_2", (0, 36), (420, 56), 40, WHITE, True),
            pic("img_Price_1", None, (-150, -30), (50, 50)),
            lack_text("text_Price_1", (-60, -30), (130, 50), 32, WHITE),
            pic("img_Price_2", COIN_ICON, (40, -30), (46, 46)),
            lack_text("text_Price_2", (130, -30), (130, 50), 32, WHITE),
        ]),
        manager_banner(f"{at}/banner_Package"),
        close_icon(),
    ])


def manager_banner(at):
    """The package with this manager's cards, below the popup's panel."""
    fields = {
        "img_Character": f"{at}/img_Character", "text_Count": f"{at}/img_Character/text_Count",
        "obj_Value": f"{at}/obj_Value", "text_Value": f"{at}/obj_Value/text_Value",
        "text_Level": f"{at}/Level/text_Level", "text_LevelNext": f"{at}/Level/text_LevelNext",
        "img_Income": f"{at}/Income/img_Income", "text_Income": f"{at}/Income/text_Income",
        "text_IncomeNext": f"{at}/Income/text_IncomeNext", "img_Coin": f"{at}/Goods/Coin/img_Coin",
        "text_Coin": f"{at}/Goods/Coin/text_Coin", "img_ManagerCard": f"{at}/Goods/ManagerCard/img_ManagerCard",
        "text_ManagerCard": f"{at}/Goods/ManagerCard/text_ManagerCard",
        "img_FacilityCard": f"{at}/Goods/FacilityCard/img_FacilityCard",
        "text_FacilityCard": f"{at}/Goods/FacilityCard/text_FacilityCard", "btn_Buy": f"{at}/btn_Buy",
        "text_Buy": f"{at}/btn_Buy/text_Buy",
    }

    def goods(name, x):
        return node(name, rect((x, 0), (130, 60)), None, [
            pic(f"img_{name}", None, (-35, 0), (50, 50)),
            plain(f"text_{name}", (30, 0), (80, 50), 28, CREAM, True)], active=False)

    return node("banner_Package", rect((0, -660), (860, 240)), [
        image("Common_Frame_Toast", raycast=True, sliced=True), dict({"type": "ItemBannerPackage_Seasonal"}, **fields)], [
        pic("img_Character", None, (-330, 10), (150, 150),
            children=[plain("text_Count", (40, -60), (120, 44), 32, GOLD, True)]),
        node("obj_Value", rect((-330, 95), (120, 44)), [image("Common_Btn_Red", sliced=True)],
             [plain("text_Value", (0, 0), (110, 40), 24, WHITE, True)], active=False),
        node("Level", rect((-60, 70), (340, 50)), None, [
            plain("text_Level", (-90, 0), (150, 46), 28, CREAM, True),
            pic("Arrow", SEASONAL + "Seasonal_Icon_Arrow_Next", (0, 0), (36, 36)),
            plain("text_LevelNext", (90, 0), (150, 46), 28, GOLD, True)]),
        node("Income", rect((-60, 15), (340, 50)), None, [
            pic("img_Income", None, (-150, 0), (40, 40)),
            plain("text_Income", (-60, 0), (120, 46), 28, CREAM, True),
            pic("Arrow", SEASONAL + "Seasonal_Icon_Arrow_Next", (20, 0), (36, 36)),
            plain("text_IncomeNext", (100, 0), (130, 46), 28, GOLD, True)]),
        node("Goods", rect((-60, -60), (420, 60)), None, [goods("Coin", -140), goods("ManagerCard", 0),
                                                          goods("FacilityCard", 140)]),
        button("btn_Buy", "Common_Btn_Green", (300, 0), (220, 120),
               [plain("text_Buy", (0, 0), (200, 100), 36, WHITE, True)]),
    ], active=False)


def popup_seasonal_manager_upgrade():
    at = "Panel"
    fields = {
        "text_Title": f"{at}/text_Title", "img_ManagerBg": f"{at}/img_ManagerBg", "img_Manager": f"{at}/img_Manager",
        "text_Level": f"{at}/Level/text_Level", "img_LevelArrow": f"{at}/Level/img_LevelArrow",
        "text_LevelNext": f"{at}/Level/text_LevelNext", "obj_Max": f"{at}/obj_Max",
        "obj_FxUpgrade": f"{at}/obj_FxUpgrade", "img_Value": f"{at}/Value/img_Value",
        "text_Value": f"{at}/Value/text_Value", "img_ValueArrow": f"{at}/Value/img_ValueArrow",
        "text_ValueNext": f"{at}/Value/text_ValueNext", "obj_Cost": f"{at}/obj_Cost",
        "obj_Cost_1": f"{at}/obj_Cost/obj_Cost_1", "img_Cost_1": f"{at}/obj_Cost/obj_Cost_1/img_Cost_1",
        "text_Cost_1": f"{at}/obj_Cost/obj_Cost_1/text_Cost_1", "obj_Cost_2": f"{at}/obj_Cost/obj_Cost_2",
        "img_Cost_2": f"{at}/obj_Cost/obj_Cost_2/img_Cost_2", "text_Cost_2": f"{at}/obj_Cost/obj_Cost_2/text_Cost_2",
        "btn_Upgrade": f"{at}/btn_Upgrade", "img_Price": f"{at}/btn_Upgrade/img_Price",
        "text_Price": f"{at}/btn_Upgrade/text_Price",
    }
    return popup("PopupSeasonalManagerUpgrade", fields, (820, 940), [
        plain("text_Title", (0, 390), (700, 80), 50, INK, True),
        pic("img_ManagerBg", None, (0, 200), (220, 260), aspect=False),
        pic("img_Manager", None, (0, 200), (180, 180)),
        pic("obj_FxUpgrade", COMMON + "Fx_Star", (0, 200), (300, 300), active=False),
        node("Level", rect((0, 20), (600, 60)), None, [
            plain("text_Level", (-150, 0), (220, 60), 38, INK, True),
            pic("img_LevelArrow", SEASONAL + "Seasonal_Icon_Arrow_Next", (0, 0), (50, 50)),
            plain("text_LevelNext", (150, 0), (220, 60), 38, LEAF, True)]),
        node("Value", rect((0, -60), (600, 70)), None, [
            pic("img_Value", DYNAMIC + "Dynamic_Icon_Currency_29", (-260, 0), (60, 60)),
            plain("text_Value", (-120, 0), (200, 60), 40, INK, True),
            pic("img_ValueArrow", SEASONAL + "Seasonal_Icon_Arrow_Next", (10, 0), (50, 50)),
            plain("text_ValueNext", (150, 0), (200, 60), 40, LEAF, True)]),
        node("obj_Max", rect((0, -200), (400, 90)), [image("Common_Frame_Toast", sliced=True)],
             [label("Label", "str_level_max", (0, 0), (380, 80), 40, CREAM, True)], active=False),
        node("obj_Cost", rect((0, -170), (700, 90)), None, [
            label("Label", "str_seasonal_lack", (-250, 0), (200, 60), 30, INK, True),
            node("obj_Cost_1", rect((-40, 0), (200, 70)), None, [
                pic("img_Cost_1", None, (-60, 0), (56, 56)),
                plain("text_Cost_1", (30, 0), (120, 60), 36, INK, True)]),
            node("obj_Cost_2", rect((180, 0), (220, 70)), None, [
                pic("img_Cost_2", COIN_ICON, (-70, 0), (56, 56)),
                plain("text_Cost_2", (30, 0), (140, 60), 36, INK, True)]),
        ]),
        button("btn_Upgrade", "Common_Btn_Yellow", (0, -330), (420, 130), [
            pic("img_Price", GEM_ICON, (-60, 0), (60, 60)),
            plain("text_Price", (40, 0), (180, 70), 44, INK, True)]),
        close_icon(),
    ])


def popup_seasonal_modify():
    at = "Panel"
    fields = {
        "img_Product": f"{at}/img_Product", "text_Level": f"{at}/Level/text_Level",
        "obj_LevelArrow": f"{at}/Level/obj_LevelArrow", "text_LevelNext": f"{at}/Level/text_LevelNext",
        "img_Currency": f"{at}/Value/img_Currency", "text_Value": f"{at}/Value/text_Value",
        "obj_ValueArrow": f"{at}/Value/obj_ValueArrow", "text_ValueNext": f"{at}/Value/text_ValueNext",
        "btn_Cancel": f"{at}/btn_Cancel", "btn_Modify": f"{at}/btn_Modify",
    }
    return popup("PopupSeasonalModify", fields, (800, 760), [
        label("Title", "str_seasonal_modify", (0, 300), (700, 80), 50, INK, True),
        pic("img_Product", None, (0, 140), (180, 180)),
        node("Level", rect((0, -10), (600, 60)), None, [
            plain("text_Level", (-150, 0), (220, 60), 38, INK, True),
            pic("obj_LevelArrow", SEASONAL + "Seasonal_Icon_Arrow_Next", (0, 0), (50, 50)),
            plain("text_LevelNext", (150, 0), (220, 60), 38, LEAF, True)]),
        node("Value", rect((0, -100), (600, 70)), None, [
            pic("img_Currency", None, (-260, 0), (60, 60)),
            plain("text_Value", (-120, 0), (200, 60), 40, INK, True),
            pic("obj_ValueArrow", SEASONAL + "Seasonal_Icon_Arrow_Next", (10, 0), (50, 50)),
            plain("text_ValueNext", (150, 0), (200, 60), 40, LEAF, True)]),
        button("btn_Cancel", "Common_Btn_Red", (-170, -270), (300, 120),
               [label("Label", "str_cancel", (0, 0), (280, 100), 40, WHITE, True)]),
        button("btn_Modify", "Common_Btn_Green", (170, -270), (300, 120),
               [label("Label", "str_seasonal_modify", (0, 0), (280, 100), 40, WHITE, True)]),
        close_icon(),
    ])


def popup_seasonal_modify_info():
    at = "Panel"
    view_at = f"{at}/scroll"
    row_at = f"{view_at}/Viewport/Content/Item_ModifyLevel"
    row = node("Item_ModifyLevel", rect((0, 0), (640, 90)), [
        {"type": "Item_ModifyLevel", "obj_Bg_Normal": f"{row_at}/obj_Bg_Normal",
         "obj_Bg_Current": f"{row_at}/obj_Bg_Current", "text_Level": f"{row_at}/text_Level",
         "text_Value": f"{row_at}/text_Value", "img_Icon": f"{row_at}/img_Icon"}, sized(640, 90)], [
        node("obj_Bg_Normal", stretch(), [image("Common_Frame_Panel", sliced=True)]),
        node("obj_Bg_Current", stretch(), [image("Common_Btn_Yellow", sliced=True)], active=False),
        plain("text_Level", (-200, 0), (220, 70), 36, INK, True),
        pic("img_Icon", None, (40, 0), (56, 56)),
        plain("text_Value", (180, 0), (220, 70), 36, INK, True),
    ])
    view = scroll_view("scroll", (0, -50), (680, 720), view_at, vlist(10, 10))
    in_scroll(view, [row])
    return popup("PopupSeasonalModifyInfo", {"text_Title": f"{at}/text_Title", "scroll": view_at,
                                             "list_Items": [row_at]}, (780, 960), [
        plain("text_Title", (0, 400), (680, 80), 44, INK, True),
        view,
        close_icon(),
    ])


# ---- step rewards ----

def reward_row(name, at, size=(900, 170)):
    fields = {
        "btn_Receive": at, "img_Bg": at, "img_Stage": f"{at}/img_Stage", "text_Stage": f"{at}/img_Stage/text_Stage",
        "obj_Lock": f"{at}/obj_Lock", "obj_Clear": f"{at}/obj_Clear", "img_Score": f"{at}/img_Score",
        "text_Need": f"{at}/text_Need", "obj_ClearBubble": f"{at}/obj_ClearBubble",
        "item_Reward": f"{at}/item_Reward", "obj_Reddot": f"{at}/obj_Reddot",
    }
    w, h = size
    return node(name, rect((0, 0), size), [
        image("Common_Frame_Panel", raycast=True, sliced=True), {"type": "Button"},
        dict({"type": "Item_SeasonalReward"}, **fields), sized(w, h)], [
        pic("img_Stage", COMMON + "Common_Btn_Blue", (-w / 2 + 80, 0), (110, 110), aspect=False,
            children=[plain("text_Stage", (0, 0), (100, 100), 48, WHITE, True)]),
        pic("img_Score", DYNAMIC + "Dynamic_Icon_Spawner", (-w / 2 + 190, 0), (56, 56)),
        plain("text_Need", (-w / 2 + 320, 0), (200, 60), 38, INK, True),
        article("item_Reward", f"{at}/item_Reward", (w / 2 - 120, 0), (h - 20, h - 20)),
        node("obj_Lock", stretch(), [image(color="#2A213660")], [
            pic("Icon", COMMON + "Common_Icon_Lock", (0, 0), (60, 60))], active=False),
        node("obj_Clear", stretch(), [image(color="#FFFFFF60")], [
            pic("Icon", COMMON + "Common_Icon_Check", (w / 2 - 120, 0), (80, 80))], active=False),
        node("obj_ClearBubble", rect((40, 0), (220, 60)), [image("Common_Frame_Toast", sliced=True)],
             [label("Label", "str_seasonal_reward_received", (0, 0), (210, 56), 28, CREAM, True)], active=False),
        pic("obj_Reddot", RED_DOT, (w / 2 - 30, h / 2 - 30), (40, 40), active=False),
    ])


TIERS = 3


def tier(i):
    at = f"Panel/Tiers/Tier_{i}"
    view_at = f"{at}/scroll"
    content = f"{view_at}/Viewport/Content"
    view = scroll_view("scroll", (0, 90), (940, 700), view_at, vlist(12, 12))
    in_scroll(view, [reward_row("Item_SeasonalReward", f"{content}/Item_SeasonalReward")])
    last = reward_row("item_LastReward", f"{at}/item_LastReward", (940, 200))
    last["transform"] = rect((0, -370), (940, 200))
    return node(f"Tier_{i}", stretch(), None, [view, last], active=i == 0), {
        "obj_Root": at, "scroll": view_at, "list_Items": [f"{content}/Item_SeasonalReward"],
        "item_LastReward": f"{at}/item_LastReward"}


def reward_tab(i):
    at = f"Panel/Tabs/Tab_{i}"
    return node(f"Tab_{i}", rect((-300 + 300 * i, 0), (280, 100)), [
        image("Common_Btn_Blue", raycast=True, sliced=True),
        {"type": "Toggle", "graphic": f"{at}/On", "group": "Panel/Tabs"},
        {"type": "Animator", "controller": "SeasonalRewardTab"}], [
        node("On", stretch(), [image("Common_Btn_Yellow", sliced=True)]),
        label("Label", f"str_seasonal_reward_tier_{i + 1}", (0, 2), (260, 90), 34, INK, True)])


def popup_seasonal_reward():
    at = "Panel"
    tiers = [tier(i) for i in range(TIERS)]
    fields = {
        "text_Desc": f"{at}/text_Desc", "obj_FinalBubble": f"{at}/obj_FinalBubble",
        "item_FinalReward": f"{at}/obj_FinalBubble/item_FinalReward",
        "img_FinalManager": f"{at}/obj_FinalBubble/img_FinalManager",
        "btn_FinalBubble": f"{at}/obj_FinalBubble", "text_ScoreTitle": f"{at}/Score/text_ScoreTitle",
        "img_Score": f"{at}/Score/img_Score", "text_Score": f"{at}/Score/text_Score",
        "list_Tabs": [f"{at}/Tabs/Tab_{i}" for i in range(TIERS)],
        "list_Tiers": [t[1] for t in tiers], "btn_Confirm": f"{at}/btn_Confirm",
    }
    return popup("PopupSeasonalReward", fields, (1000, 1640), [
        label("Title", "str_seasonal_reward_title", (0, 760), (800, 80), 54, INK, True),
        label("text_Desc", "str_seasonal_reward_desc", (0, 690), (900, 60), 30, INK),
        node("Score", rect((-200, 600), (480, 90)), [image("Common_Frame_Panel", sliced=True)], [
            label("text_ScoreTitle", "str_seasonal_score_title", (-110, 0), (220, 70), 30, INK, True),
            pic("img_Score", DYNAMIC + "Dynamic_Icon_Spawner", (30, 0), (60, 60)),
            plain("text_Score", (150, 0), (180, 70), 40, INK, True)]),
        node("obj_FinalBubble", rect((290, 600), (300, 140)), [
            image("Common_Frame_Toast", raycast=True, sliced=True), {"type": "Button"}], [
            label("Label", "str_seasonal_final_reward", (-60, 40), (160, 50), 26, CREAM, True),
            article("item_FinalReward", f"{at}/obj_FinalBubble/item_FinalReward", (80, 0), (110, 110)),
            pic("img_FinalManager", None, (-70, -20), (90, 90), active=False)]),
        node("Tabs", rect((0, 480), (940, 110)), [{"type": "ToggleGroup"}], [reward_tab(i) for i in range(TIERS)]),
        node("Tiers", rect((0, -100), (960, 1000)), None, [t[0] for t in tiers]),
        button("btn_Confirm", "Common_Btn_Green", (0, -710), (360, 120),
               [label("Label", "str_check", (0, 0), (340, 100), 44, WHITE, True)]),
        close_icon(),
    ])


# ---- box opening ----

def gacha_card(name, at, pos, size=(220, 300)):
    fields = {
        "img_Bg": f"{at}/img_Bg", "img_Icon": f"{at}/img_Icon", "text_Count": f"{at}/text_Count",
        "obj_Ability": f"{at}/obj_Ability", "obj_FacilityBg": f"{at}/obj_Ability/obj_FacilityBg",
        "img_Ability": f"{at}/obj_Ability/obj_FacilityBg/img_Ability",
        "text_ManagerName": f"{at}/obj_Ability/text_ManagerName", "obj_Progress": f"{at}/obj_Progress",
        "slider_Card": f"{at}/obj_Progress/slider_Card", "text_CardCount": f"{at}/obj_Progress/slider_Card/text_CardCount",
        "obj_Reddot": f"{at}/obj_Reddot", "obj_Lock": f"{at}/obj_Lock",
    }
    w, h = size
    card = slider("slider_Card", (0, 0), (w - 20, 36), f"{at}/obj_Progress/slider_Card")
    card["children"].append(plain("text_CardCount", (0, 0), (w - 30, 36), 24, WHITE, True))
    return node(name, rect(pos, size), [dict({"type": "ItemManagerCard_Seasonal"}, **fields), sized(w, h)], [
        pic("img_Bg", None, (0, 0), size, aspect=False),
        pic("img_Icon", None, (0, 30), (w - 60, w - 60)),
        plain("text_Count", (w / 2 - 50, h / 2 - 30), (100, 44), 30, INK, True),
        node("obj_Ability", rect((0, -h / 2 + 70), (w, 50)), None, [
            node("obj_FacilityBg", rect((-w / 2 + 30, 0), (44, 44)), [image("Common_Frame_Panel", sliced=True)],
                 [pic("img_Ability", None, (0, 0), (36, 36))], active=False),
            plain("text_ManagerName", (15, 0), (w - 50, 44), 24, INK, True)]),
        node("obj_Progress", rect((0, -h / 2 + 25), (w, 40)), None, [card], active=False),
        pic("obj_Reddot", RED_DOT, (w / 2 - 16, h / 2 - 16), (34, 34), active=False),
        pic("obj_Lock", COMMON + "Common_Icon_Lock", (0, 0), (60, 60), active=False),
    ])


def page_gacha_seasonal():
    at = "Body"
    view_at = f"{at}/scroll_Result"
    content = f"{view_at}/Viewport/Content"
    layout = [{"type": "GridLayoutGroup", "cellSize": [220, 300], "spacing": [20, 20], "childAlignment": 1,
               "constraint": 1, "constraintCount": 4, "padding": {"left": 0, "right": 0, "top": 10, "bottom": 10}}]
    view = scroll_view("scroll_Result", (0, -360), (960, 660), view_at, layout)
    in_scroll(view, [gacha_card("Card", f"{content}/Card", (0, 0))])
    view["active"] = False
    fields = {
        "anim": f"{at}/Anim", "btn_Open": f"{at}/btn_Open", "img_BoxTop": f"{at}/Box/img_BoxTop",
        "img_BoxTopOpen": f"{at}/Box/img_BoxTopOpen", "img_BoxBottom": f"{at}/Box/img_BoxBottom",
        "card_Single": f"{at}/card_Single", "text_Grade": f"{at}/text_Grade", "scroll_Result": view_at,
        "list_ResultCards": [f"{content}/Card"], "btn_Confirm": f"{at}/btn_Confirm",
    }
    return {
        "name": "PageGacha_Seasonal", "layer": 5, "transform": stretch(),
        "components": [
            # Shown over the popup that granted the box; only its confirm button closes it.
            dict({"type": "PageGacha_Seasonal", "uiType": 2, "btn_Close": None, "DontCloseInteraction": True},
                 **fields),
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1200},
            {"type": "GraphicRaycaster"},
        ],
        "children": [
            node("Background", stretch(), [image(color="#1E1A2CF0", raycast=True)]),
            node(at, stretch(), None, [
                node("Anim", rect((0, 0), (10, 10)), [{"type": "Animator", "controller": "PageGacha_Seasonal"}]),
                label("Title", "str_seasonal_box_open_title", (0, 760), (900, 90), 60, CREAM, True),
                node("Box", rect((0, 380), (420, 420)), None, [
                    pic("img_BoxBottom", DYNAMIC + "Box_Nor_Bottom", (0, -60), (380, 260)),
                    pic("img_BoxTop", DYNAMIC + "Box_Nor_Top_1", (0, 90), (400, 200)),
                    pic("img_BoxTopOpen", DYNAMIC + "Box_Nor_Top_2", (0, 150), (400, 200), active=False)]),
                gacha_card("card_Single", f"{at}/card_Single", (0, 60), (260, 340)),
                plain("text_Grade", (0, -140), (800, 60), 38, GOLD, True, active=False),
                view,
                button("btn_Open", "Common_Btn_Green", (0, -780), (400, 140),
                       [label("Label", "str_seasonal_box_open", (0, 0), (380, 120), 50, WHITE, True)]),
                button("btn_Confirm", "Common_Btn_Blue", (0, -780), (400, 140),
                       [label("Label", "str_check", (0, 0), (380, 120), 50, WHITE, True)], active=False),
            ]),
        ],
    }


# ---- packages ----

def package_card(name, at, pos, size=(200, 250)):
    fields = {
        "img_Bg": f"{at}/img_Bg", "img_Header": f"{at}/img_Header", "text_Header": f"{at}/img_Header/text_Header",
        "img_Product": f"{at}/img_Product", "text_Count": f"{at}/text_Count", "obj_Level": f"{at}/obj_Level",
        "text_Level": f"{at}/obj_Level/text_Level", "text_LevelNext": f"{at}/obj_Level/text_LevelNext",
        "obj_Badge": f"{at}/obj_Badge", "img_Badge": f"{at}/obj_Badge/img_Badge",
    }
    w, h = size
    return node(name, rect(pos, size), [dict({"type": "ItemArticle_SeasonalPackage"}, **fields), sized(w, h)], [
        pic("img_Bg", SEASONAL + "Seasonal_Bg_Card_Item", (0, 0), size, aspect=False),
        node("img_Header", rect((0, h / 2 - 30), (w - 20, 44)), [image("Common_Frame_Toast", sliced=True)],
             [plain("text_Header", (0, 0), (w - 30, 40), 22, CREAM, True)]),
        pic("img_Product", None, (0, 10), (w - 70, w - 70)),
        plain("text_Count", (0, -h / 2 + 60), (w - 20, 44), 32, INK, True),
        node("obj_Level", rect((0, -h / 2 + 22), (w - 20, 36)), [image("Common_Frame_Panel", sliced=True)], [
            plain("text_Level", (-40, 0), (90, 34), 22, INK, True),
            pic("Arrow", SEASONAL + "Seasonal_Icon_Arrow_Next", (10, 0), (26, 26)),
            plain("text_LevelNext", (55, 0), (60, 34), 22, LEAF, True)], active=False),
        node("obj_Badge", rect((w / 2 - 24, h / 2 - 64), (44, 44)), [image("Common_Frame_Panel", sliced=True)],
             [pic("img_Badge", None, (0, 0), (36, 36))], active=False),
    ])


def price_parts(at, size=(360, 130), pos=(0, 0), name="btn_Purchase"):
    return [
        button(name, "Common_Btn_Green", pos, size, [
            plain("text_Price", (0, 10), (size[0] - 20, 60), 42, WHITE, True),
            plain("text_Price_Before", (0, -36), (size[0] - 20, 36), 26, CREAM, active=False)]),
        node("obj_SaleTag", rect((pos[0] + size[0] / 2 - 20, pos[1] + size[1] / 2), (110, 50)),
             [image("Common_Btn_Red", sliced=True)], [plain("text_SaleValue", (0, 0), (100, 46), 28, WHITE, True)],
             active=False),
    ]


def price_fields(at, name="btn_Purchase"):
    return {"btn_Purchase": f"{at}/{name}", "text_Price": f"{at}/{name}/text_Price",
            "text_Price_Before": f"{at}/{name}/text_Price_Before", "obj_SaleTag": f"{at}/obj_SaleTag",
            "text_SaleValue": f"{at}/obj_SaleTag/text_SaleValue"}


def package_popup(name, fields, size, children):
    page = popup(name, fields, size, children)
    # A real-money offer is closed only on purpose.
    page["components"][0]["uiType"] = 2
    return page


def page_seasonal_package():
    at = "Panel"
    content = f"{at}/Cards"
    fields = dict({"obj_Remain": f"{at}/obj_Remain", "text_Remain": f"{at}/obj_Remain/text_Remain",
                   "list_Items": [f"{content}/Card"]}, **price_fields(at))
    return package_popup("PageSeasonalPackage", fields, (960, 980), [
        label("Title", "str_seasonal_package_title", (0, 410), (800, 80), 52, INK, True),
        node("obj_Remain", rect((0, 330), (420, 60)), [image("Common_Frame_Toast", sliced=True)], [
            pic("Icon", COMMON + "Common_Icon_Alarm_Notice", (-170, 0), (44, 44)),
            plain("text_Remain", (20, 0), (340, 56), 34, CREAM, True)], active=False),
        node("Cards", rect((0, 40), (900, 480)), [
            {"type": "GridLayoutGroup", "cellSize": [200, 250], "spacing": [20, 20], "childAlignment": 4,
             "constraint": 1, "constraintCount": 4}], [package_card("Card", f"{content}/Card", (0, 0))]),
        *price_parts(at, pos=(0, -360)),
        close_icon(),
    ])


def page_seasonal_package_double():
    at = "Panel"
    return package_popup("PageSeasonalPackageDouble", price_fields(at), (860, 760), [
        label("Title", "str_seasonal_package_double_title", (0, 300), (760, 80), 52, INK, True),
        label("Desc", "str_seasonal_package_double_desc", (0, 190), (760, 120), 34, INK),
        pic("Icon", DYNAMIC + "Dynamic_Icon_Currency_29", (0, 10), (200, 200)),
        plain("Value", (0, -110), (300, 80), 64, GOLD, True, value="x2"),
        *price_parts(at, pos=(0, -260)),
        close_icon(),
    ])


BEST_ROWS = (142, 143, 144)


def best_card(i, shop_idx):
    at = f"Panel/Cards/Card_{i}"
    items = f"{at}/Items"
    fields = dict({"shopIdx": shop_idx, "list_Items": [f"{items}/Card"], "obj_Promo": f"{at}/obj_Promo",
                   "text_PromoValue": f"{at}/obj_Promo/text_PromoValue"}, **price_fields(at))
    return node(f"Card_{i}", rect((0, 330 - 330 * i), (920, 310)), [
        image("Common_Frame_Panel", sliced=True), dict({"type": "ItemPackage_SeasonalBest"}, **fields)], [
        node("Items", rect((-150, 0), (600, 280)), [
            {"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": 4, "childForceExpandWidth": False,
             "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}],
             [package_card("Card", f"{items}/Card", (0, 0), (180, 240))]),
        node("obj_Promo", rect((-400, 120), (120, 50)), [image("Common_Btn_Yellow", sliced=True)],
             [plain("text_PromoValue", (0, 0), (110, 46), 26, INK, True)], active=False),
        *price_parts(at, size=(260, 120), pos=(300, 0)),
    ])


def page_seasonal_package_best():
    at = "Panel"
    fields = {"obj_Remain": f"{at}/obj_Remain", "text_Remain": f"{at}/obj_Remain/text_Remain",
              "list_Cards": [f"{at}/Cards/Card_{i}" for i in range(len(BEST_ROWS))]}
    return package_popup("PageSeasonalPackageBest", fields, (1000, 1300), [
        label("Title", "str_seasonal_package_best_title", (0, 580), (800, 80), 52, INK, True),
        node("obj_Remain", rect((0, 505), (420, 60)), [image("Common_Frame_Toast", sliced=True)], [
            pic("Icon", COMMON + "Common_Icon_Alarm_Notice", (-170, 0), (44, 44)),
            plain("text_Remain", (20, 0), (340, 56), 34, CREAM, True)], active=False),
        node("Cards", rect((0, -60), (940, 1000)), None, [best_card(i, idx) for i, idx in enumerate(BEST_ROWS)]),
        close_icon(),
    ])


# ---- box info ----

def popup_seasonal_box_info():
    at = "Panel"
    view_at = f"{at}/scroll"
    row_at = f"{view_at}/Viewport/Content/Item_BoxReward"
    row = node("Item_BoxReward", rect((0, 0), (700, 100)), [
        image("Common_Frame_Panel", sliced=True),
        {"type": "Item_BoxReward", "img_Icon": f"{row_at}/img_Icon", "text_Name": f"{row_at}/text_Name",
         "text_Max": f"{row_at}/text_Max", "obj_Rate": f"{row_at}/obj_Rate", "obj_Line": f"{row_at}/obj_Line",
         "text_RateTitle": f"{row_at}/obj_Rate/text_RateTitle", "text_Rate": f"{row_at}/obj_Rate/text_Rate"},
        sized(700, 100)], [
        pic("img_Icon", None, (-300, 0), (76, 76)),
        plain("text_Name", (-110, 0), (280, 80), 28, INK, True, align=LEFT),
        plain("text_Max", (90, 0), (140, 80), 28, INK, True),
        pic("obj_Line", COMMON + "Common_Progress_Bg", (170, 0), (4, 70), aspect=False),
        node("obj_Rate", rect((265, 0), (160, 90)), None, [
            label("text_RateTitle", "str_seasonal_box_rate_title", (0, 20), (150, 36), 22, INK),
            plain("text_Rate", (0, -18), (150, 44), 30, LEAF, True)]),
    ])
    view = scroll_view("scroll", (0, -110), (740, 520), view_at, vlist(10, 10))
    in_scroll(view, [row])
    fields = {
        "text_Title": f"{at}/text_Title", "img_BoxTop": f"{at}/Box/img_BoxTop",
        "img_BoxBottom": f"{at}/Box/img_BoxBottom", "img_Currency_1": f"{at}/Currency_1/img_Currency_1",
        "text_Currency_1": f"{at}/Currency_1/text_Currency_1", "img_Currency_2": f"{at}/Currency_2/img_Currency_2",
        "text_Currency_2": f"{at}/Currency_2/text_Currency_2", "obj_CurrencyLine": f"{at}/obj_CurrencyLine",
        "list_Rewards": [row_at], "btn_Buy": f"{at}/btn_Buy", "img_Price": f"{at}/btn_Buy/img_Price",
        "text_Price": f"{at}/btn_Buy/text_Price", "btn_Ads": f"{at}/btn_Ads",
    }
    return popup("PopupSeasonalBoxInfo", fields, (820, 1240), [
        plain("text_Title", (0, 560), (700, 80), 48, INK, True),
        node("Box", rect((-220, 390), (240, 240)), None, [
            pic("img_BoxBottom", DYNAMIC + "Box_Nor_Bottom", (0, -30), (220, 150)),
            pic("img_BoxTop", DYNAMIC + "Box_Nor_Top_1", (0, 50), (230, 120))]),
        label("Label", "str_seasonal_box_contents", (140, 470), (440, 50), 30, INK, True),
        node("Currency_1", rect((140, 390), (440, 90)), None, [
            pic("img_Currency_1", None, (-180, 0), (64, 64)),
            plain("text_Currency_1", (40, 0), (360, 86), 26, INK, True, align=LEFT)], active=False),
        pic("obj_CurrencyLine", COMMON + "Common_Progress_Bg", (140, 340), (400, 4), aspect=False, active=False),
        node("Currency_2", rect((140, 290), (440, 90)), None, [
            pic("img_Currency_2", None, (-180, 0), (64, 64)),
            plain("text_Currency_2", (40, 0), (360, 86), 26, INK, True, align=LEFT)], active=False),
        view,
        button("btn_Buy", "Common_Btn_Green", (0, -480), (380, 130), [
            pic("img_Price", GEM_ICON, (-90, 0), (60, 60)),
            plain("text_Price", (30, 0), (240, 80), 42, WHITE, True)], active=False),
        button("btn_Ads", "Common_Btn_Yellow", (0, -480), (380, 130), [
            pic("Icon", COMMON + "Common_Icon_Goods_Ads", (-120, 0), (70, 70)),
            plain("text_Ads", (40, 0), (240, 80), 40, INK, True)],
            extra=[{"type": "ButtonAdsTicket", "text_Value": f"{at}/btn_Ads/text_Ads", "img_Icon": f"{at}/btn_Ads/Icon"}],
            active=False),
        close_icon(),
    ])


def controllers():
    tab = {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "Normal", "states": [
        {"name": "Normal", "length": 0.15, "loop": False},
        {"name": "Selected", "length": 0.15, "loop": False}]}]}
    gacha = {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1.0, "loop": True},
        {"name": "Result", "length": 0.8, "loop": False,
         "events": [{"time": 1.0, "functionName": "AnimatonEvent", "stringParameter": "Result"}]}]}]}
    return {"SeasonalRewardTab": tab, "PageGacha_Seasonal": gacha}


def main():
    write(os.path.join('UI', 'Page', 'PageSeasonalTap.json'), page_seasonal_tap())
    write(os.path.join('UI', 'Page', 'PageGacha_Seasonal.json'), page_gacha_seasonal())
    write(os.path.join('UI', 'Popup', 'PopupSeasonalManager.json'), popup_seasonal_manager())
    write(os.path.join('UI', 'Popup', 'PopupSeasonalManagerUpgrade.json'), popup_seasonal_manager_upgrade())
    write(os.path.join('UI', 'Popup', 'PopupSeasonalModify.json'), popup_seasonal_modify())
    write(os.path.join('UI', 'Popup', 'PopupSeasonalModifyInfo.json'), popup_seasonal_modify_info())
    write(os.path.join('UI', 'Popup', 'PopupSeasonalReward.json'), popup_seasonal_reward())
    write(os.path.join('UI', 'Popup', 'PopupSeasonalBoxInfo.json'), popup_seasonal_box_info())
    write(os.path.join('UI', 'Page', 'PageSeasonalPackage.json'), page_seasonal_package())
    write(os.path.join('UI', 'Page', 'PageSeasonalPackageDouble.json'), page_seasonal_package_double())
    write(os.path.join('UI', 'Page', 'PageSeasonalPackageBest.json'), page_seasonal_package_best())
    write(os.path.join('UI', 'HUD', 'HudSeasonal.json'), seasonal_hud.hud())
    write(os.path.join('UI', 'Popup', 'PopupSeasonalAdSupply.json'), seasonal_hud.popup_ad_supply())
    write(os.path.join('UI', 'Popup', 'PopupCharacterAdsSupply.json'), seasonal_hud.popup_character_ads_supply())
    upsert('Localize.csv', [[key, *values] for key, values in TEXTS.items()])
    upsert('Localize.csv', [[key, *values] for key, values in seasonal_hud.TEXTS.items()])
    for name, data in controllers().items():
        files.write_json(os.path.join(ASSETS, 'anim', name + '.json'), data, indent=2)


if __name__ == '__main__':
    main()
