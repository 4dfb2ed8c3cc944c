#!/usr/bin/env python3
"""Writes the ads' data: the Define keys of the ad buffs, the ad supply and the interstitial caps; their
Localize texts in the six languages; the ad network's settings (assets/settings/AdNetwork.json); the
templates of the ad-buff, ad-supply and time-skip popups and of the placeholder ad; and the placeholder
sprites the ad screens name. The ad widgets of the HUD and of the screens in AD_BUTTONS go in when their own
generators write them (write_with_ads). Rows of the shared tables are replaced by key; other rows are left alone.

Values are set so that a new player meets every rule within the first hour: short buffs, a cool-down of
minutes, three supplies per series and three ad skips per build.

Run it from the repository root: python3 tools/ads/make_ads_data.py
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..', '..')
ASSETS = os.path.join(ROOT, 'assets')
sys.path.insert(0, os.path.join(HERE, '..', 'world_ui'))
sys.path.insert(0, os.path.join(HERE, '..', 'world'))
sys.path.insert(0, os.path.join(HERE, '..', 'art'))
from make_world_ui_templates import (INK, WHITE, rect, stretch, node, image, text, label, button, close_icon,  # noqa: E402
                                     popup, slider)
from make_camp_templates import gem_banner  # noqa: E402
import ad_buff_icons  # noqa: E402
import make_art  # noqa: E402
sys.path.insert(0, os.path.join(HERE, '..'))
from common import files  # noqa: E402
from common.tables import read_rows, upsert  # noqa: E402

DEFINES = [
    # The buffs: 3 minutes, then +2 and +3 minutes; 5 minutes of cool-down after a paid or watched run.
    ('ad_basic_apply_time', 180), ('ad_basic_apply_gem', 20),
    ('ad_add_apply_time_1', 120), ('ad_add_apply_time_1_gem_value', 30),
    ('ad_add_apply_time_2', 180), ('ad_add_apply_time_2_gem_value', 40),
    ('ad_cool_time_value', 300),
    # Builds: three ad skips of 30 minutes each.
    ('rankup_ad_skip_value', 1800), ('rankup_ad_skip_count', 3),
    # The ad supply: three offers a series, 4 minutes apart, each 20 s on the HUD.
    ('currency_ad_apply_count', 3), ('currency_ad_apply_cooltime', 240),
    ('currency_ad_apply_appearance_time', 20),
    ('currency_contract_ad_apply_1_value', 10),
    ('currency_contract_ad_apply_1_gem_value', 10), ('currency_contract_ad_apply_2_gem_value', 25),
    ('currency_facility_ad_apply_1_value', 3),
    ('currency_facility_ad_apply_1_gem_value', 10), ('currency_facility_ad_apply_2_gem_value', 25),
    ('currency_facility_ad_apply_chapter_a', 3), ('currency_facility_ad_apply_chapter_a_value', 1),
    ('currency_facility_ad_apply_chapter_b', 6), ('currency_facility_ad_apply_chapter_b_value', 2),
    ('currency_ad_apply_1_value_a', 1), ('currency_ad_apply_1_value_b', 2), ('currency_ad_apply_1_value_c', 3),
    ('currency_facility_ad_daily_limit', 10), ('currency_contract_ad_daily_limit', 5),
]

# _idx, _ko, _en, _ja, _es, _ru, _vi (the table's column order).
TEXTS = [
    ('str_ad_reward_currency_multiply_title', '재화 2배', 'Double Goods', 'グッズ2倍', 'Bienes dobles', 'Двойные товары', 'Hàng hóa x2'),
    ('str_ad_reward_currency_multiply_desc', '신도가 전달하는 재화가 2배가 됩니다.', 'Believers deliver twice the goods.',
     '信者が届けるグッズが2倍になります。', 'Los creyentes entregan el doble de bienes.', 'Верующие приносят вдвое больше товаров.',
     'Tín đồ giao gấp đôi hàng hóa.'),
    ('str_ad_reward_game_speed_multiply_title', '속도 2배', 'Double Speed', 'スピード2倍', 'Velocidad doble', 'Двойная скорость', 'Tốc độ x2'),
    ('str_ad_reward_game_speed_multiply_desc', '신도들이 2배 빠르게 일합니다.', 'Believers work twice as fast.',
     '信者が2倍の速さで働きます。', 'Los creyentes trabajan el doble de rápido.', 'Верующие работают вдвое быстрее.',
     'Tín đồ làm việc nhanh gấp đôi.'),
    ('str_ad_reward_phantom_soldato_title', '일꾼 4명', 'Four Workers', 'ワーカー4人', 'Cuatro obreros', 'Четыре работника', 'Bốn công nhân'),
    ('str_ad_reward_phantom_soldato_desc', '일꾼 4명이 와서 일을 돕습니다.', 'Four extra workers come to help.',
     '4人のワーカーが手伝いに来ます。', 'Llegan cuatro obreros extra a ayudar.', 'Приходят четыре работника на подмогу.',
     'Bốn công nhân đến giúp sức.'),
    ('str_ad_max_boost', '최대 부스트', 'Max boost', '最大ブースト', 'Impulso máximo', 'Максимум', 'Tăng tối đa'),
    ('str_ad_cool_time', '재사용 대기', 'Cooling down', 'クールタイム', 'Enfriando', 'Перезарядка', 'Đang hồi'),
    ('str_ad_free_start', '무료 시작', 'Start free', '無料で開始', 'Empezar gratis', 'Начать бесплатно', 'Bắt đầu miễn phí'),
    ('str_free', '무료', 'Free', '無料', 'Gratis', 'Бесплатно', 'Miễn phí'),
    ('str_ad_watch', '광고 보기', 'Watch ad', '広告を見る', 'Ver anuncio', 'Смотреть рекламу', 'Xem quảng cáo'),
    ('str_ad_supply_title', '보급', 'Supply', '補給', 'Suministro', 'Припасы', 'Tiếp tế'),
    ('str_ad_supply_desc', '부족한 재화를 받으세요!', 'Take what you are short of!', '足りない分を受け取ろう！',
     '¡Recibe lo que te falta!', 'Получите то, чего не хватает!', 'Nhận phần bạn còn thiếu!'),
    ('str_dia_reward_gain', '보석으로 받기', 'Take for gems', 'ジェムで受け取る', 'Recibir con gemas', 'Получить за самоцветы',
     'Nhận bằng đá quý'),
    ('str_dia_reward_gain_multiple', '2배 받기', 'Take double', '2倍受け取る', 'Recibir el doble', 'Получить вдвое', 'Nhận gấp đôi'),
    ('str_claim', '받기', 'Claim', '受け取る', 'Reclamar', 'Забрать', 'Nhận'),
    ('str_time_skip_title', '시간 단축', 'Skip Time', '時間短縮', 'Saltar tiempo', 'Ускорить', 'Bỏ qua thời gian'),
    ('str_ad_time_skip', '광고를 보고 {0}분 단축', 'Watch an ad to skip {0} min', '広告を見て{0}分短縮',
     'Mira un anuncio y ahorra {0} min', 'Реклама сократит на {0} мин', 'Xem quảng cáo để giảm {0} phút'),
    ('str_gem_skip', '즉시 완료', 'Finish now', '今すぐ完了', 'Terminar ya', 'Завершить сейчас', 'Hoàn thành ngay'),
    ('str_ad_close', '닫기', 'Close', '閉じる', 'Cerrar', 'Закрыть', 'Đóng'),
    ('str_ad_skip', '건너뛰기', 'Skip', 'スキップ', 'Saltar', 'Пропустить', 'Bỏ qua'),
    ('str_ad_placeholder', '광고', 'AD', '広告', 'ANUNCIO', 'РЕКЛАМА', 'QUẢNG CÁO'),
]

NETWORK = {
    "appId": "3c1f0e92b7d45a8e6f20c4b1",
    "rewardedAdUnitId": "5e8a1c3f9b2d7e4a6c0f1b38",
    "interstitialAdUnitId": "9d4b6e2a0c8f3e1b7a5d2c64",
    "startDelaySeconds": 1.0,
    "loadLatencySeconds": 1.5,
    "fillRate": 0.9,
    "ecpmMin": 2.0,
    "ecpmMax": 12.0,
    "rewardedSeconds": 5.0,
    "interstitialSeconds": 3.0,
    "offline": False,
}

# name -> (atlas, width, height, colour)
SPRITES = {
    'Common_Bg_Textx4': ('Atlas_UI_Common', 96, 64, '#E8504A'),
}
DRAWN = {**{name: 'Atlas_UI_Info' for name in ad_buff_icons.ICONS}, 'Ads_Placeholder_Art': 'Atlas_UI_Common'}


def write_json(address, data):
    path = os.path.join(ASSETS, address + '.json')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    files.write_json(path, data, indent=2, ensure_ascii=False)


def write_with_ads(address, template):
    """Writes a screen another generator lays out (the HUD, or one in AD_BUTTONS) once, with this generator's ad
    widgets in it and laid out as the ads' templates are."""
    template = json.loads(json.dumps(template))
    if address == 'UI/Page/HUDTotal':
        template = hud_supply_button(hud_buff_buttons(template))
    else:
        template = with_ad_widgets(template, AD_BUTTONS[address])
    write_json(address, template)


def svg(w, h, colour):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <rect x="10" y="10" width="{w - 20}" height="{h - 20}" rx="16" fill="#00000033"/>\n'
            f'  <rect x="6" y="6" width="{w - 17}" height="{h - 17}" rx="16" fill="{colour}" stroke="#2A2136" '
            f'stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <ellipse cx="{w * 0.3:.0f}" cy="{h * 0.28:.0f}" rx="{w * 0.12:.0f}" ry="{h * 0.06:.0f}" fill="#FFF4DC" '
            f'fill-opacity="0.7"/>\n</svg>\n')


def slider_with_text(name, pos, size, at, text_name):
    s = slider(name, pos, size, at)
    s["children"].append(node(text_name, stretch(), [text("", 34, WHITE, 4, True)]))
    return s


def ad_button(name, pos, size, sprite, at, value_key=None):
    """An ad button: its ticket face (ButtonAdsTicket) and the cover while no ad is ready (ButtonAdsDim)."""
    return button(name, sprite, pos, size, [
        node("img_Icon", rect((-size[0] / 2 + 50, 0), (64, 64)), [image("Common_Icon_Goods_Ads")]),
        node("text_Value", rect((30, 0), (size[0] - 100, size[1] - 20)),
             [text("", 40, WHITE, 4, True)] + ([{"type": "LocalizeString", "keyLocalize": value_key}] if value_key else [])),
        node("obj_Dim", stretch(), [image(color="#20202099", raycast=True), {"type": "ButtonAdsDim"}]),
    ], [{"type": "ButtonAdsTicket", "text_Value": f"{at}/text_Value", "img_Icon": f"{at}/img_Icon"}])


def popup_ads_buff():
    P = "Panel"
    return popup("PopupAdsBuff", {
        "text_Title": f"{P}/text_Title", "text_Desc": f"{P}/text_Desc", "text_MaxBoost": f"{P}/text_MaxBoost",
        "text_CoolTime": f"{P}/obj_CoolTime/text_CoolTime", "obj_CoolTime": f"{P}/obj_CoolTime",
        "text_BuffTime": f"{P}/slider_BuffTime/text_BuffTime", "slider_BuffTime": f"{P}/slider_BuffTime",
        "text_Price": f"{P}/btn_Buy/text_Price", "text_AdsTime": f"{P}/btn_Ads/text_AdsTime",
        "text_BuyTime": f"{P}/btn_Buy/text_BuyTime", "img_Icon": f"{P}/img_Icon", "img_Multiple": f"{P}/img_Multiple",
        "btn_Free": f"{P}/btn_Free", "btn_Buy": f"{P}/btn_Buy", "btn_Ads": f"{P}/btn_Ads", "btn_Close": f"{P}/btn_Close",
    }, (860, 1000), [
        node("text_Title", rect((0, 420), (760, 90)), [text("", 56, INK, 4, True)]),
        node("img_Icon", rect((0, 220), (240, 240)), [image("Atlas_UI_Info/Info_Bg_Ads01")]),
        node("img_Multiple", rect((110, 300), (120, 80)), [image("Common_Bg_Textx2")]),
        node("text_Desc", rect((0, 40), (760, 110)), [text("", 40, INK, 4)]),
        slider_with_text("slider_BuffTime", (0, -80), (640, 56), f"{P}/slider_BuffTime", "text_BuffTime"),
        node("text_MaxBoost", rect((0, -150), (600, 60)), [text("", 40, "#E8504A", 4, True),
                                                          {"type": "LocalizeString", "keyLocalize": "str_ad_max_boost"}]),
        node("obj_CoolTime", rect((0, -260), (640, 130)), [image("Common_Frame_Panel", sliced=True)], [
            label("Label", "str_ad_cool_time", (0, 30), (600, 60), 38),
            node("text_CoolTime", rect((0, -30), (600, 60)), [text("", 44, INK, 4, True)])]),
        button("btn_Free", "Common_Btn_Green", (0, -330), (420, 130),
               [label("Label", "str_ad_free_start", (0, 0), (400, 110), 46, WHITE, True)]),
        ad_button("btn_Ads", (-200, -330), (380, 130), "Common_Btn_Green", f"{P}/btn_Ads", "str_ad_watch"),
        button("btn_Buy", "Common_Btn_Blue", (200, -330), (380, 130), [
            node("text_Price", rect((20, 10), (300, 70)), [text("", 42, WHITE, 4, True)]),
            node("text_BuyTime", rect((0, -110), (360, 50)), [text("", 34, INK, 4)])]),
        close_icon(),
    ])


def fix_ads_time(template):
    # The ad button's "+time" line sits under it.
    panel = next(c for c in template["children"] if c["name"] == "Panel")
    ads = next(c for c in panel["children"] if c["name"] == "btn_Ads")
    ads["children"].append(node("text_AdsTime", rect((0, -110), (360, 50)), [text("", 34, INK, 4)]))
    return template


def popup_ad_supply():
    P = "Panel"
    t = popup("PopupAdSupply", {
        "img_Icon": f"{P}/img_Icon", "btn_Ads": f"{P}/btn_Ads", "btn_Gem": f"{P}/btn_Gem", "btn_Claim": f"{P}/btn_Claim",
        "btn_Close": f"{P}/btn_Close", "btn_Gem_x1": f"{P}/btn_Gem_x1", "text_Value": f"{P}/text_Value",
        "text_GemPrice": f"{P}/btn_Gem/text_GemPrice", "text_GemTitle": f"{P}/btn_Gem/text_GemTitle",
        "text_Gem_x1_Price": f"{P}/btn_Gem_x1/text_Gem_x1_Price", "text_Gem_x1_Title": f"{P}/btn_Gem_x1/text_Gem_x1_Title",
        "obj_Multiple": f"{P}/obj_Multiple", "DontCloseInteraction": True,
    }, (860, 900), [
        label("Title", "str_ad_supply_title", (0, 370), (760, 90), 56, bold=True),
        label("Desc", "str_ad_supply_desc", (0, 280), (760, 70), 38),
        node("img_Icon", rect((0, 110), (220, 220)), [image("Common_Icon_Goods_Ads")]),
        node("obj_Multiple", rect((120, 190), (120, 80)), [image("Common_Bg_Textx2")], active=False),
        node("text_Value", rect((0, -40), (700, 80)), [text("", 56, INK, 4, True)]),
        ad_button("btn_Ads", (-200, -250), (380, 130), "Common_Btn_Green", f"{P}/btn_Ads", "str_ad_watch"),
        button("btn_Gem", "Common_Btn_Blue", (200, -250), (380, 130), [
            node("text_GemTitle", rect((0, 25), (360, 50)), [text("", 34, WHITE, 4, True)]),
            node("text_GemPrice", rect((0, -25), (360, 50)), [text("", 40, WHITE, 4, True)])]),
        button("btn_Gem_x1", "Common_Btn_Blue", (-200, -250), (380, 130), [
            node("text_Gem_x1_Title", rect((0, 25), (360, 50)), [text("", 34, WHITE, 4, True)]),
            node("text_Gem_x1_Price", rect((0, -25), (360, 50)), [text("", 40, WHITE, 4, True)])]),
        button("btn_Claim", "Common_Btn_Green", (-200, -250), (380, 130),
               [label("Label", "str_claim", (0, 0), (360, 110), 46, WHITE, True)]),
        close_icon(),
    ])
    return t


def popup_time_skip():
    P = "Panel"
    # The gem pack offered when the gems fall short of the gem skip, under the two buttons.
    banner = gem_banner(f"{P}/itemBannerPackage_Gem")
    banner["transform"] = rect((0, -300), (720, 130))
    return popup("PopupTimeSkip", {
        "slider_RemainTime": f"{P}/slider_RemainTime", "text_RemainTime": f"{P}/slider_RemainTime/text_RemainTime",
        "text_GemPrice": f"{P}/btn_GemSkip/text_GemPrice", "btn_GemSkip": f"{P}/btn_GemSkip",
        "btn_AdsSkip": f"{P}/btn_AdsSkip", "text_AdsDesc": f"{P}/text_AdsDesc", "btn_Close": f"{P}/btn_Close",
        "itemBannerPackage_Gem": f"{P}/itemBannerPackage_Gem",
    }, (860, 900), [
        label("Title", "str_time_skip_title", (0, 360), (760, 90), 56, bold=True),
        slider_with_text("slider_RemainTime", (0, 210), (640, 64), f"{P}/slider_RemainTime", "text_RemainTime"),
        node("text_AdsDesc", rect((0, 80), (760, 80)), [text("", 38, INK, 4)]),
        ad_button("btn_AdsSkip", (-200, -110), (380, 130), "Common_Btn_Green", f"{P}/btn_AdsSkip"),
        button("btn_GemSkip", "Common_Btn_Blue", (200, -110), (380, 130), [
            node("text_GemPrice", rect((0, 0), (360, 110)), [text("", 44, WHITE, 4, True)])]),
        banner,
        close_icon(),
    ])


def ad_placeholder():
    return {
        "name": "AdPlaceholder",
        "layer": 5,
        "transform": stretch(),
        "components": [
            {"type": "Canvas", "renderMode": 0, "sortingOrder": 32000},
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
            {"type": "GraphicRaycaster"},
        ],
        "children": [
            node("Cover", stretch(), [image(color="#141020FF", raycast=True)]),
            node("Frame", rect((0, 80), (820, 820)), [image("Common_Frame_Popup", sliced=True)], [
                node("img_Art", rect((0, 190), (360, 260)), [image("Atlas_UI_Common/Ads_Placeholder_Art")]),
                node("text_Ad", rect((0, -40), (760, 160)), [text("AD", 130, INK, 4, True)]),
                node("text_Count", rect((0, -220), (400, 160)), [text("", 120, "#E8504A", 4, True)]),
            ]),
            button("btn_Close", "Common_Btn_Blue", (0, -620), (420, 130),
                   [node("text_Close", rect((0, 0), (400, 110)), [text("Skip", 46, WHITE, 4, True)])]),
        ],
    }


# The ad buttons of screens other generators lay out: template -> the button's path from the root.
AD_BUTTONS = {
    'UI/Popup/PopupOfflineNotice': 'Panel/btn_Ads',
    'UI/Popup/PopupOfflineRewards': 'Panel/btn_Ads',
    'UI/Popup/PopupFollowerRecharge': 'Panel/btn_Ads',
}


def find(template, path):
    n = template
    for part in path.split('/'):
        n = next((c for c in n.get('children', []) if c['name'] == part), None)
        if n is None:
            return None
    return n


def with_ad_widgets(template, path):
    """Gives an existing ad button its ticket face and its cover."""
    button = find(template, path)
    assert button is not None, path
    comps = button.setdefault('components', [])
    face = next((c for c in comps if c['type'] == 'ButtonAdsTicket'), None)
    if face is None:
        face = {"type": "ButtonAdsTicket"}
        comps.append(face)
    face.pop('text_Ads', None)
    names = [c['name'] for c in button.get('children', [])]
    for text_name in ('text_Value', 'text_Ads', 'text_Ads_Multiple'):
        if text_name in names:
            face['text_Value'] = f"{path}/{text_name}"
            break
    else:
        # A button with an icon only gets a small count line under it (tickets, skips left).
        button.setdefault('children', []).append(node("text_Value", rect((0, -30), (120, 30)), [text("", 24, INK, 4, True)]))
        face['text_Value'] = f"{path}/text_Value"
    icon = next((n for n in ('img_Icon', 'Icon', 'img_Ads') if n in names), None)
    if icon:
        face['img_Icon'] = f"{path}/{icon}"
    children = [c for c in button.get('children', []) if c['name'] != 'obj_Dim']
    children.append(node("obj_Dim", stretch(), [image(color="#20202099", raycast=True), {"type": "ButtonAdsDim"}]))
    button['children'] = children
    return template


def hud_buff_buttons(template):
    """The three buff buttons of the main HUD: their kind, time bar, time and bubble."""
    kinds = [('Info_Bg_Ads01', 0), ('Info_Bg_Ads02', 1), ('Info_Bg_Ads03', 2)]
    for i, (icon, kind) in enumerate(kinds):
        at = f"parent_Bottom/Buttons/btn_Ads_{i}"
        b = find(template, at)
        assert b is not None, at
        b['children'] = [
            node("img_Icon", rect((0, 6), (96, 96)), [image(f"Atlas_UI_Info/{icon}", raycast=True)]),
            node("slider", rect((0, -52), (110, 20)), [
                {"type": "Slider", "fillRect": f"{at}/slider/Fill Area/Fill", "interactable": False, "minValue": 0,
                 "maxValue": 1, "value": 0}], [
                node("Background", stretch(), [image("Common_Progress_Bg", sliced=True)]),
                node("Fill Area", stretch(), None, [node("Fill", stretch(), [image("Common_Progress_Fill_Green",
                                                                                   sliced=True)])])], active=False),
            node("text_Time", rect((0, -80), (160, 40)), [text("", 28, WHITE, 4, True)]),
            node("obj_Bubble", rect((0, 84), (120, 48)), [image("Common_Frame_Panel", sliced=True)], [
                node("obj_Bubble_Time", rect((0, 0), (120, 48)), None, [
                    node("text_Bubble_Time", rect((0, 0), (116, 44)), [text("", 26, INK, 4, True)])]),
                node("obj_Bubble_Max", rect((0, 0), (116, 44)), [text("MAX", 28, "#E8504A", 4, True)], active=False),
                node("obj_Bubble_Free", rect((0, 0), (116, 44)), [text("", 26, "#3A8A2E", 4, True),
                                                                  {"type": "LocalizeString", "keyLocalize": "str_free"}],
                     active=False),
            ], active=False),
        ]
        comps = [c for c in b['components'] if c['type'] != 'HUDBtnAds']
        comps.insert(0, {"type": "HUDBtnAds", "buffType": kind, "btn": at, "img_Icon": f"{at}/img_Icon",
                         "slider": f"{at}/slider", "text_Time": f"{at}/text_Time", "obj_Bubble": f"{at}/obj_Bubble",
                         "obj_Bubble_Time": f"{at}/obj_Bubble/obj_Bubble_Time",
                         "text_Bubble_Time": f"{at}/obj_Bubble/obj_Bubble_Time/text_Bubble_Time",
                         "obj_Bubble_Max": f"{at}/obj_Bubble/obj_Bubble_Max",
                         "obj_Bubble_Free": f"{at}/obj_Bubble/obj_Bubble_Free"})
        if not any(c['type'] == 'Button' for c in comps):
            comps.append({"type": "Button"})
        if not any(c['type'] == 'Image' for c in comps):
            comps.insert(1, image("Atlas_UI_HUD/HUD_Btn_Round", raycast=True))
        b['components'] = comps
    return template


def hud_supply_button(template):
    """The HUD's ad-supply offer: the currency, the amount and the time left. Its anchored X runs from 250 (out
    past the right edge) to 30 (in place): the pivot sits right of the rect so that 30 keeps it on screen."""
    at = "parent_Bottom/btn_AdSupply"
    b = find(template, at)
    assert b is not None, at
    b['transform'] = rect((250, 190), (150, 150), anchor=(1, 0), pivot=(1.2, 0))
    fill = image("Common_Progress_Fill_Green", sliced=False)
    fill["fields"] = {"type": 3, "fillMethod": 0, "fillOrigin": 0}
    b['children'] = [
        node("img_Ads", rect((50, 50), (56, 56)), [image("Common_Icon_Goods_Ads")]),
        node("img_Icon", rect((0, 10), (96, 96)), [image("Common_Icon_Goods_Ads")]),
        node("text_Value", rect((0, -34), (150, 40)), [text("", 30, WHITE, 4, True)]),
        node("Track", rect((0, -66), (130, 16)), [image("Common_Progress_Bg", sliced=True)]),
        node("img_TimeFilled", rect((0, -66), (130, 16)), [fill]),
        node("text_Time", rect((0, -92), (150, 34)), [text("", 26, WHITE, 4, True)]),
    ]
    comps = [c for c in b['components'] if c['type'] not in ('HUD_Btn_AdSupply', 'Image')]
    comps.insert(0, {"type": "HUD_Btn_AdSupply", "btn": at, "img_Icon": f"{at}/img_Icon",
                     "img_TimeFilled": f"{at}/img_TimeFilled", "text_Time": f"{at}/text_Time",
                     "text_Value": f"{at}/text_Value"})
    comps.insert(1, image("Atlas_UI_HUD/HUD_Btn_Round", raycast=True))
    if not any(c['type'] == 'Button' for c in comps):
        comps.append({"type": "Button"})
    b['components'] = comps
    return template


def main():
    upsert('Define.csv', [[k, str(v), '1'] for k, v in DEFINES])
    header = read_rows('Localize.csv')[0]
    order = ['_idx', '_ko', '_en', '_ja', '_es', '_ru', '_vi']
    rows = []
    for t in TEXTS:
        by_col = dict(zip(order, t))
        rows.append([by_col[c] for c in header])
    upsert('Localize.csv', rows)
    files.write_json(os.path.join(ASSETS, 'settings', 'AdNetwork.json'), NETWORK, indent=2)
    write_json('UI/Popup/PopupAdsBuff', fix_ads_time(popup_ads_buff()))
    write_json('UI/Popup/PopupAdSupply', popup_ad_supply())
    write_json('UI/Popup/PopupTimeSkip', popup_time_skip())
    write_json('UI/Ads/AdPlaceholder', ad_placeholder())
    drawn = ad_buff_icons.sprites(make_art)
    drawn['Ads_Placeholder_Art'] = ad_buff_icons.ad_screen_art(make_art)
    art = [(name, atlas, svg(w, h, colour)) for name, (atlas, w, h, colour) in SPRITES.items()]
    art += [(name, DRAWN[name], body) for name, body in drawn.items()]
    for name, atlas, body in art:
        files.write_text(os.path.join(ASSETS, 'art', atlas, name + '.svg'), body)
        path = os.path.join(ASSETS, 'atlases', atlas + '.json')
        data = files.read_json(path)
        if name not in data['sprites']:
            data['sprites'].append(name)
            files.write_json(path, data, indent=2, ensure_ascii=False)


if __name__ == '__main__':
    main()
