#!/usr/bin/env python3
"""Writes the seasonal event's tables (assets/tables/Seasonal_*.csv), puts its shop rows (Shop_Info.csv) and texts
(Localize.csv) in place (rows are replaced by key; other rows are left alone) and registers the tables in
assets/settings/Tables.json.

The step targets are paced for a player who drops in three times a day for ten minutes: tools/season_sim plays
the season with that player against the real rules (`build/quick/tools/season_sim assets 2 casual curve` prints
the score after every minute played) and STEP_MINUTES below says at which minute of play each step should come.
The first step comes in the first visit, the last on day twelve of fourteen; the shipped-data tests hold the
season to that.

Run it from the repository root after changing the data below: python3 tools/seasonal/make_seasonal_data.py
"""

import datetime
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import cells, read_rows, upsert, write_rows  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
LANGS = ('ko', 'en', 'ja', 'es', 'ru', 'vi')

# Reward types and currencies the rows name.
CURRENCY, MERGE_ITEM, MANAGER, SKIP_TIME, SEASONAL_SKIP_TIME = 1, 2, 4, 5, 9
S_MANAGER, S_MANAGER_GRADE, S_MANAGER_RANDOM, S_FACILITY, S_FACILITY_RANDOM, S_BOX = 10, 11, 12, 13, 14, 19
GEM, MONEY, COIN, LEGEND_PIECE = 1, 29, 30, 31
FACILITY_INCOME, ALL_INCOME, COIN_TIMER = 1, 2, 4

# ---------------------------------------------------------------------------------------------------------------
# Calendar: 14-day seasons from 09:00 to 09:00 with two-day gaps, June 2026 to the end of 2030, themes alternating.

FIRST_START = datetime.datetime(2026, 6, 1, 9, 0, 0)
SEASON_DAYS, GAP_DAYS = 14, 2
CALENDAR_END = datetime.datetime(2031, 1, 1)
# Main-game legends that close some seasons instead of the step row's manager.
LAST_MANAGERS = {2: 14, 5: 15, 9: 14, 13: 15, 20: 14, 27: 15}


def calendar():
    rows, start, idx = [], FIRST_START, 1
    while start < CALENDAR_END:
        end = start + datetime.timedelta(days=SEASON_DAYS)
        theme = 1 if idx % 2 == 1 else 2
        rows.append([idx, theme, LAST_MANAGERS.get(idx, 0), start.strftime('%Y-%m-%d %H:%M:%S'),
                     end.strftime('%Y-%m-%d %H:%M:%S')])
        start = end + datetime.timedelta(days=GAP_DAYS)
        idx += 1
    return rows


# ---------------------------------------------------------------------------------------------------------------
# Themes, facilities and their upgrades

THEMES = {
    1: dict(group=1, name=('봄 축제', 'Spring Fair', '春の祭り', 'Feria de primavera', 'Весенняя ярмарка', 'Hội xuân'),
            bgm='bgm', sfx='door_open'),
    2: dict(group=2, name=('수확 축제', 'Harvest Feast', '収穫祭', 'Fiesta de la cosecha', 'Праздник урожая',
                           'Lễ hội mùa gặt'), bgm='bgm', sfx='door_open'),
}
FACILITY_NAMES = {
    1: [('꽃 가판대', 'Flower Stall', '花の屋台', 'Puesto de flores', 'Цветочная лавка', 'Quầy hoa'),
        ('꿀 작업장', 'Honey Shed', '蜂蜜小屋', 'Cobertizo de miel', 'Медовый сарай', 'Lán mật ong'),
        ('연 공방', 'Kite Workshop', '凧の工房', 'Taller de cometas', 'Мастерская змеев', 'Xưởng diều'),
        ('찻집', 'Tea House', '茶屋', 'Casa de té', 'Чайный домик', 'Quán trà'),
        ('봄 무대', 'Spring Stage', '春の舞台', 'Escenario de primavera', 'Весенняя сцена', 'Sân khấu xuân')],
    2: [('사과 수레', 'Apple Cart', 'りんご車', 'Carro de manzanas', 'Яблочная тележка', 'Xe táo'),
        ('빵 굽는 곳', 'Bakehouse', 'パン焼き小屋', 'Horno de pan', 'Пекарня', 'Lò bánh'),
        ('사이다 압착장', 'Cider Press', 'シードル搾り場', 'Prensa de sidra', 'Сидровый пресс', 'Xưởng ép táo'),
        ('호박 밭', 'Pumpkin Patch', 'かぼちゃ畑', 'Huerto de calabazas', 'Тыквенная грядка', 'Ruộng bí'),
        ('수확 홀', 'Harvest Hall', '収穫の館', 'Salón de la cosecha', 'Зал урожая', 'Sảnh mùa gặt')],
}
# Per facility position: seconds per cycle, income per cycle and level, opening price, first upgrade price.
FACILITIES = [(2, 2, 10, 10), (5, 12, 1_000, 500), (10, 150, 60_000, 30_000), (20, 2_000, 1_000_000, 500_000),
              (30, 30_000, 20_000_000, 10_000_000)]
LEVEL_STEPS = [10, 25, 50, 100, 200, 300, 400, 500]
STEP_MULTIPLES = [2, 2, 2, 2, 2, 2, 2, 2]
UPGRADE_MULTIPLE = 102  # percent per level
MAX_LEVEL = 600
# Level-step rewards: coin at every step, facility cards on the later ones.
STEP_REWARDS = [(CURRENCY, COIN, 10), (S_FACILITY_RANDOM, 0, 1), (CURRENCY, COIN, 20), (S_FACILITY_RANDOM, 0, 2),
                (CURRENCY, COIN, 40), (S_FACILITY_RANDOM, 0, 3), (CURRENCY, COIN, 80), (S_FACILITY_RANDOM, 0, 4)]

# Managers: one per facility, one all-income, one coin manager (index = theme * 1000 + n).
MANAGER_NAMES = {
    1: [('데이지', 'Daisy', 'デイジー', 'Margarita', 'Дейзи', 'Daisy'), ('벌리', 'Buzz', 'バズ', 'Zumbi', 'Базз', 'Buzz'),
        ('스카이', 'Sky', 'スカイ', 'Cielo', 'Скай', 'Sky'), ('민트', 'Mint', 'ミント', 'Menta', 'Минт', 'Mint'),
        ('리라', 'Lyra', 'リラ', 'Lira', 'Лира', 'Lyra'), ('선샤인', 'Sunny', 'サニー', 'Soleado', 'Санни', 'Sunny'),
        ('동전 토끼', 'Coin Bunny', 'コインうさぎ', 'Conejo moneda', 'Монетный кролик', 'Thỏ xu')],
    2: [('애플', 'Pippin', 'ピピン', 'Pipín', 'Пиппин', 'Pippin'), ('브레드', 'Crust', 'クラスト', 'Corteza', 'Корочка', 'Crust'),
        ('사이더', 'Fizz', 'フィズ', 'Burbuja', 'Физз', 'Fizz'), ('펌킨', 'Gourd', 'ゴード', 'Calabacín', 'Гурд', 'Gourd'),
        ('하비', 'Harvey', 'ハービー', 'Harvey', 'Харви', 'Harvey'), ('골디', 'Goldie', 'ゴールディ', 'Dorada', 'Голди', 'Goldie'),
        ('동전 다람쥐', 'Coin Squirrel', 'コインりす', 'Ardilla moneda', 'Монетная белка', 'Sóc xu')],
}
MANAGER_GRADES = [1, 1, 1, 2, 2, 2, 1]
AUTO_MANAGER_LV = [1, 1, 1, 2, 2]
MANAGER_LEVELS = 10


def manager_index(theme, n):
    return theme * 1000 + n


def facility_rows():
    info, upgrade = [], []
    for theme, t in THEMES.items():
        for f in range(1, 6):
            info.append([f, theme, f'str_seasonal_facility_name_{theme}_{f}', f'Seasonal/Facility_{theme}_{f}'])
    for group in (1, 2):
        for f, (cycle, income, unlock, base) in enumerate(FACILITIES, start=1):
            scale = 1 if group == 1 else 2
            steps = [s for s in LEVEL_STEPS]
            upgrade.append([group, f, AUTO_MANAGER_LV[f - 1], unlock * scale, income * scale, cells(steps),
                            cells(STEP_MULTIPLES), cells(r[0] for r in STEP_REWARDS),
                            cells(r[1] for r in STEP_REWARDS), cells(r[2] for r in STEP_REWARDS), base * scale,
                            UPGRADE_MULTIPLE, MAX_LEVEL, cycle])
    return info, upgrade


def manager_rows():
    info, upgrade = [], []
    for theme in THEMES:
        for n in range(1, 8):
            idx = manager_index(theme, n)
            facility = n if n <= 5 else 0
            stat = FACILITY_INCOME if n <= 5 else ALL_INCOME if n == 6 else COIN_TIMER
            auto_gold = FACILITIES[n - 1][2] * 5 if n <= 5 else 0
            info.append([theme, idx, f'str_seasonal_manager_name_{idx}', MANAGER_LEVELS, MANAGER_GRADES[n - 1],
                         facility, stat, f'str_seasonal_manager_stat_{stat}', auto_gold,
                         f'Seasonal_Manager_{idx}'])
            for level in range(1, MANAGER_LEVELS + 1):
                if stat == COIN_TIMER:
                    value = 5 * level
                elif stat == ALL_INCOME:
                    value = 1 + level // 4
                else:
                    value = 1 + level // 2
                last = level == MANAGER_LEVELS
                upgrade.append([idx, level, value, -1 if last else level, 0 if last else 10 * level * level])
    return info, upgrade


def enforce_rows():
    rows, order = [], 1
    for group in (1, 2):
        for f in range(1, 6):
            for level in range(1, 11):
                last = level == 10
                rows.append([order, group, f, level, 1 + (level - 1) // 3, -1 if last else level,
                             0 if last else 15 * level * level])
                order += 1
    return rows


def coin_supply_rows():
    return [[level, 5 * level, 0 if level == 10 else 2 + level, 5 + 5 * level] for level in range(1, 11)]


# ---------------------------------------------------------------------------------------------------------------
# Milestone steps. Minutes of play (thirty a day) at which each step should come, and the second theme's targets:
# the casual player's score at those minutes, rounded to two figures. The first theme's facilities earn and cost
# half, so its targets are half.

STEP_MINUTES = [6, 10, 20, 30, 40, 50, 60, 70, 80, 90, 105, 120, 135, 150, 165, 180, 195, 210, 225, 240, 255, 270,
                285, 300, 310, 320, 330, 340, 350, 360]
STEP_TARGETS = [
    24_000, 420_000, 5_600_000, 17_000_000, 50_000_000, 160_000_000, 470_000_000, 1_100_000_000, 2_000_000_000,
    4_700_000_000, 11_000_000_000, 24_000_000_000, 48_000_000_000, 96_000_000_000, 190_000_000_000,
    400_000_000_000, 810_000_000_000, 1_400_000_000_000, 2_000_000_000_000, 2_700_000_000_000,
    3_900_000_000_000, 5_100_000_000_000, 6_400_000_000_000, 7_700_000_000_000, 8_600_000_000_000,
    9_500_000_000_000, 10_000_000_000_000, 11_000_000_000_000, 12_000_000_000_000, 13_000_000_000_000,
]


def step_targets(group):
    targets = [t if group == 2 else t // 2 for t in STEP_TARGETS]
    assert len(targets) == len(STEP_MINUTES) == 30
    assert all(a < b for a, b in zip(targets, targets[1:])), 'step targets rise'
    return targets


def step_rows():
    rows = []
    for group in (1, 2):
        targets = step_targets(group)
        theme = group
        m = lambda n: manager_index(theme, n)
        rewards = [
            (S_MANAGER, m(1), 1), (CURRENCY, COIN, 30), (CURRENCY, GEM, 20), (S_FACILITY, 1, 2), (S_MANAGER, m(2), 2),
            (S_BOX, 2, 1), (S_MANAGER_RANDOM, 0, 1), (CURRENCY, MONEY, 500), (S_FACILITY_RANDOM, 0, 2),
            (SEASONAL_SKIP_TIME, 0, 600),
            (S_MANAGER, m(7), 1), (CURRENCY, COIN, 60), (S_MANAGER_GRADE, 1, 2), (MERGE_ITEM, 100, 1),
            (S_MANAGER, m(6), 1), (CURRENCY, GEM, 30), (S_BOX, 3, 1), (SKIP_TIME, 0, 1800), (S_MANAGER, m(3), 2),
            (CURRENCY, LEGEND_PIECE, 5),
            (S_MANAGER, m(4), 2), (CURRENCY, COIN, 120), (S_FACILITY, 4, 3), (S_MANAGER, m(5), 2), (S_BOX, 4, 1),
            (CURRENCY, GEM, 50), (S_MANAGER_GRADE, 2, 2), (CURRENCY, LEGEND_PIECE, 10), (CURRENCY, GEM, 100),
            (MANAGER, 5, 1),
        ]
        for s, (target, (rtype, ridx, rval)) in enumerate(zip(targets, rewards), start=1):
            rows.append([group, s, (s - 1) // 10 + 1, target, rtype, ridx, rval])
    return rows


# ---------------------------------------------------------------------------------------------------------------
# Boxes and missions

def box_rows():
    rows = []
    for theme in THEMES:
        m = lambda n: manager_index(theme, n)
        listed = cells(m(n) for n in range(1, 8))
        # (box, type, [(slot type, index, chance, min, max)])
        boxes = [
            (1, 1, [(S_MANAGER_RANDOM, 0, 100, 1, 1), (CURRENCY, MONEY, 100, 60, 120), (CURRENCY, COIN, 50, 5, 10)]),
            (2, 2, [(S_MANAGER_GRADE, 1, 100, 1, 2), (S_FACILITY_RANDOM, 0, 60, 1, 1), (CURRENCY, MONEY, 100, 120, 300),
                    (CURRENCY, COIN, 100, 10, 20)]),
            (3, 3, [(S_MANAGER, 0, 100, 2, 3), (S_MANAGER_GRADE, 2, 50, 1, 1), (S_FACILITY, 1, 100, 1, 2),
                    (S_FACILITY_RANDOM, 0, 100, 1, 2), (CURRENCY, COIN, 100, 20, 40)]),
            (4, 4, [(S_MANAGER, m(6), 100, 1, 2), (S_MANAGER_GRADE, 2, 100, 2, 3), (S_MANAGER_RANDOM, 0, 100, 2, 4),
                    (S_FACILITY_RANDOM, 0, 100, 2, 4), (CURRENCY, MONEY, 100, 600, 900), (CURRENCY, COIN, 100, 40, 80)]),
        ]
        for box, btype, slots in boxes:
            rows.append([theme, box, btype, listed, cells(s[0] for s in slots), cells(s[1] for s in slots),
                         cells(s[2] for s in slots), cells(s[3] for s in slots), cells(s[4] for s in slots)])
    return rows


# type: (goal type, texts with {0} for the goal, or for the stall or helper the mission names)
MISSION_TYPES = {
    1: (1, ('시즌 머니 {0} 획득', 'Earn {0} festival money', 'お祭りマネーを{0}獲得', 'Gana {0} de dinero de feria',
            'Заработайте {0} монет ярмарки', 'Kiếm {0} tiền lễ hội')),
    2: (1, ('시즌 코인 {0}개 획득', 'Collect {0} festival coins', 'お祭りコインを{0}枚獲得', 'Reúne {0} monedas de feria',
            'Соберите {0} жетонов ярмарки', 'Thu {0} xu lễ hội')),
    3: (1, ('시즌 코인 {0}개 사용', 'Spend {0} festival coins', 'お祭りコインを{0}枚使う', 'Gasta {0} monedas de feria',
            'Потратьте {0} жетонов ярмарки', 'Tiêu {0} xu lễ hội')),
    # The stall and helper missions name their stall or helper: the row's value already counts the level.
    4: (0, ('{0} 레벨 올리기', 'Level up the {0}', '{0}のレベルを上げる', 'Sube de nivel: {0}', 'Улучшите: {0}',
            'Nâng cấp {0}')),
    5: (0, ('시설 레벨 합계 {0}', 'Reach {0} stall levels in all', '屋台レベル合計{0}', 'Suma {0} niveles de puestos',
            'Наберите {0} уровней лавок', 'Tổng cấp quầy {0}')),
    6: (0, ('{0} 열기', 'Open the {0}', '{0}を開く', 'Abre: {0}', 'Откройте: {0}', 'Mở {0}')),
    7: (0, ('{0} 자동화', 'Automate the {0}', '{0}を自動化', 'Automatiza: {0}', 'Автоматизируйте: {0}',
            'Tự động hóa {0}')),
    8: (0, ('{0} 레벨 올리기', 'Level up {0}', '{0}のレベルを上げる', 'Sube de nivel a {0}', 'Улучшите помощника: {0}',
            'Nâng cấp {0}')),
    9: (1, ('매니저 {0}회 강화', 'Level up helpers {0} times', '助っ人を{0}回強化', 'Mejora ayudantes {0} veces',
            'Улучшите помощников {0} раз', 'Nâng cấp người giúp {0} lần')),
    10: (1, ('매니저 카드 {0}장 획득', 'Get {0} helper cards', '助っ人カードを{0}枚獲得', 'Consigue {0} cartas de ayudante',
             'Получите {0} карт помощников', 'Nhận {0} thẻ người giúp')),
    11: (1, ('시설 카드 {0}장 획득', 'Get {0} stall cards', '屋台カードを{0}枚獲得', 'Consigue {0} cartas de puesto',
             'Получите {0} карт лавок', 'Nhận {0} thẻ quầy')),
    12: (1, ('상자 {0}개 열기', 'Open {0} boxes', '箱を{0}個開ける', 'Abre {0} cajas', 'Откройте {0} ящиков',
             'Mở {0} rương')),
    13: (1, ('점수 {0} 달성', 'Score {0} points', 'スコア{0}達成', 'Consigue {0} puntos', 'Наберите {0} очков',
             'Đạt {0} điểm')),
    14: (1, ('시설 {0}회 강화', 'Enhance stalls {0} times', '屋台を{0}回強化', 'Refuerza puestos {0} veces',
             'Усильте лавки {0} раз', 'Cường hóa quầy {0} lần')),
}


def mission_rows():
    rows = []
    for theme in THEMES:
        m = lambda n: manager_index(theme, n)
        scale = 1 if theme == 1 else 2
        # (type, object, goal, reward)
        missions = [
            (6, 1, 1, (CURRENCY, COIN, 10)), (1, MONEY, 200 * scale, (CURRENCY, COIN, 10)), (4, 1, 10, (S_MANAGER, m(1), 1)),
            (6, 2, 1, (CURRENCY, COIN, 15)), (13, -1, 5_000 * scale, (S_FACILITY, 1, 1)), (10, -1, 2, (CURRENCY, COIN, 20)),
            (7, 1, 1, (CURRENCY, GEM, 10)), (9, 4, 2, (S_FACILITY, 2, 1)), (12, -1, 1, (CURRENCY, COIN, 20)),
            (2, COIN, 50, (S_MANAGER, m(2), 1)), (3, COIN, 30, (CURRENCY, GEM, 10)), (11, -1, 3, (CURRENCY, COIN, 25)),
            (14, -1, 1, (S_BOX, 1, 1)), (6, 3, 1, (CURRENCY, COIN, 30)), (5, -1, 60, (S_MANAGER, m(3), 1)),
            (8, m(1), 3, (CURRENCY, GEM, 20)), (4, 2, 25, (CURRENCY, COIN, 30)), (7, 2, 1, (S_FACILITY, 3, 1)),
            (6, 4, 1, (CURRENCY, COIN, 40)), (1, MONEY, 5_000_000 * scale, (S_BOX, 2, 1)), (12, -1, 3, (CURRENCY, GEM, 20)),
            (6, 5, 1, (CURRENCY, COIN, 50)), (4, 1, 100, (S_MANAGER, m(4), 1)), (14, -1, 5, (CURRENCY, GEM, 30)),
            (5, -1, 400, (S_BOX, 3, 1)),
        ]
        for i, (mtype, obj, goal, (rt, ri, rv)) in enumerate(missions, start=1):
            rows.append([i, theme, mtype, obj, goal, rt, ri, rv])
    return rows


# ---------------------------------------------------------------------------------------------------------------
# Shop rows: the seasonal shop tab (60 free box after an ad, 61-63 boxes, 70-72 money, 80-82 coin) and packages

def shop_rows(header):
    def row(**cells_):
        out = {h: '' for h in header}
        out.update({'_subscribe_time': 0, '_bonus': 0, '_daily_limit': -1, '_weekly_limit': -1, '_time': 0,
                    '_show_efficiency': 0, '_show_discount': 0, '_price': 0})
        out.update({f'_{k}': v for k, v in cells_.items()})
        return [str(out[h]) for h in header]

    rows = [row(index=60, type=20, product_id='', reward_type=S_BOX, reward_index=1, reward_value=1, price_type=-1,
                name='str_shop_seasonal_name_60', daily_limit=5)]
    for i, (box, gems) in enumerate([(2, 100), (3, 300), (4, 900)]):
        rows.append(row(index=61 + i, type=20, reward_type=S_BOX, reward_index=box, reward_value=1, price_type=1,
                        price=gems, name=f'str_shop_seasonal_name_{61 + i}'))
    for i, (secs, gems) in enumerate([(1800, 30), (7200, 100), (28800, 350)]):
        rows.append(row(index=70 + i, type=21, reward_type=SEASONAL_SKIP_TIME, reward_index=0, reward_value=secs,
                        price_type=1, price=gems, name=f'str_shop_seasonal_name_{70 + i}'))
    for i, (coins, gems) in enumerate([(50, 50), (200, 180), (600, 500)]):
        rows.append(row(index=80 + i, type=22, reward_type=CURRENCY, reward_index=COIN, reward_value=coins,
                        price_type=1, price=gems, name=f'str_shop_seasonal_name_{80 + i}'))

    def package_page(idx):
        # The double offer and the three best packages have pages of their own.
        if idx == 126:
            return 'UI/Page/PageSeasonalPackageDouble'
        return 'UI/Page/PageSeasonalPackageBest' if 142 <= idx <= 144 else 'UI/Page/PageSeasonalPackage'

    def package(idx, rewards, time=0, daily=-1):
        return row(index=idx, type=100, product_id=f'pellorin_{idx}_seasonal',
                   reward_type=cells(r[0] for r in rewards), reward_index=cells(r[1] for r in rewards),
                   reward_value=cells(r[2] for r in rewards), price_type=2, name=f'str_shop_package_name_{idx}',
                   desc=f'str_shop_package_desc_{idx}', prefab=package_page(idx), time=time, daily_limit=daily)

    rows.append(package(126, [(CURRENCY, GEM, 100)]))
    rows.append(package(127, [(CURRENCY, COIN, 100), (S_MANAGER_RANDOM, 0, 3), (CURRENCY, GEM, 100)], time=86400))
    for f in range(2, 6):
        rows.append(package(126 + f, [(S_FACILITY, f, 3), (CURRENCY, COIN, 100)], time=3600))
    for f in range(1, 6):
        rows.append(package(131 + f, [(S_FACILITY, f, 5), (CURRENCY, COIN, 200)], time=3600))
    for f in range(1, 6):
        rows.append(package(136 + f, [(S_FACILITY, f, 10), (CURRENCY, COIN, 500)], time=3600))
    rows.append(package(142, [(CURRENCY, COIN, 300), (S_BOX, 3, 2)], time=172800))
    rows.append(package(143, [(CURRENCY, COIN, 600), (S_BOX, 4, 2)], time=172800))
    rows.append(package(144, [(CURRENCY, COIN, 1200), (S_BOX, 4, 4)], time=172800))
    rows.append(package(145, [(CURRENCY, COIN, 2000), (S_BOX, 4, 5)], time=86400))
    for f in range(1, 6):
        rows.append(package(145 + f, [(CURRENCY, COIN, 150), (SEASONAL_SKIP_TIME, 0, 3600)], time=86400, daily=1))
    return rows


PACKAGE_NAMES = {
    126: ('두 배 수익', 'Double Earnings', '収益2倍', 'Ganancias dobles', 'Двойной доход', 'Thu nhập gấp đôi'),
    127: ('시작 꾸러미', 'Starter Bundle', 'スターターセット', 'Lote inicial', 'Стартовый набор', 'Gói khởi đầu'),
    142: ('최고 꾸러미 I', 'Best Bundle I', 'ベストセットI', 'Lote estrella I', 'Лучший набор I', 'Gói tốt nhất I'),
    143: ('최고 꾸러미 II', 'Best Bundle II', 'ベストセットII', 'Lote estrella II', 'Лучший набор II', 'Gói tốt nhất II'),
    144: ('최고 꾸러미 III', 'Best Bundle III', 'ベストセットIII', 'Lote estrella III', 'Лучший набор III',
          'Gói tốt nhất III'),
    145: ('특별 꾸러미', 'Encore Bundle', 'アンコールセット', 'Lote bis', 'Набор на бис', 'Gói bổ sung'),
}
FAMILY_NAMES = {
    'auto': ('자동화 꾸러미 {0}', 'Automation Bundle {0}', '自動化セット{0}', 'Lote de automatización {0}',
             'Набор автоматизации {0}', 'Gói tự động {0}'),
    'jump': ('도약 꾸러미 {0}', 'Leap Bundle {0}', '跳躍セット{0}', 'Lote de salto {0}', 'Набор рывка {0}',
             'Gói bứt phá {0}'),
    'super': ('대도약 꾸러미 {0}', 'Great Leap Bundle {0}', '大跳躍セット{0}', 'Lote de gran salto {0}',
              'Набор большого рывка {0}', 'Gói đại bứt phá {0}'),
    'support': ('지원 꾸러미 {0}', 'Support Bundle {0}', '支援セット{0}', 'Lote de apoyo {0}', 'Набор поддержки {0}',
                'Gói hỗ trợ {0}'),
}
PACKAGE_DESC = ('시즌 동안 쓸 수 있는 보상', 'Rewards for this festival', 'このお祭りで使える報酬',
                'Recompensas para esta feria', 'Награды для этой ярмарки', 'Phần thưởng cho lễ hội này')
SHOP_ITEM_NAMES = {
    60: ('무료 상자', 'Free Box', '無料の箱', 'Caja gratis', 'Бесплатный ящик', 'Rương miễn phí'),
    61: ('일반 상자', 'Normal Box', 'ノーマルの箱', 'Caja normal', 'Обычный ящик', 'Rương thường'),
    62: ('희귀 상자', 'Rare Box', 'レアの箱', 'Caja rara', 'Редкий ящик', 'Rương hiếm'),
    63: ('프리미엄 상자', 'Premium Box', 'プレミアムの箱', 'Caja prémium', 'Премиум-ящик', 'Rương cao cấp'),
    70: ('머니 30분', 'Money: 30 minutes', 'マネー30分', 'Dinero: 30 minutos', 'Деньги: 30 минут', 'Tiền: 30 phút'),
    71: ('머니 2시간', 'Money: 2 hours', 'マネー2時間', 'Dinero: 2 horas', 'Деньги: 2 часа', 'Tiền: 2 giờ'),
    72: ('머니 8시간', 'Money: 8 hours', 'マネー8時間', 'Dinero: 8 horas', 'Деньги: 8 часов', 'Tiền: 8 giờ'),
    80: ('코인 한 줌', 'Handful of Coins', 'コインひとつかみ', 'Puñado de monedas', 'Горсть жетонов', 'Nắm xu'),
    81: ('코인 주머니', 'Pouch of Coins', 'コインの袋', 'Bolsa de monedas', 'Мешочек жетонов', 'Túi xu'),
    82: ('코인 상자', 'Chest of Coins', 'コインの箱', 'Cofre de monedas', 'Сундук жетонов', 'Hòm xu'),
}


def texts():
    out = []
    for theme, t in THEMES.items():
        out.append([f'str_seasonal_theme_name_{theme}', *t['name']])
        out.append([f'str_seasonal_theme_desc_{theme}', *[f'{n}!' for n in t['name']]])
        out.append([f'str_seasonal_theme_tutorial_{theme}',
                    *[f'{n}: {w}' for n, w in zip(t['name'], (
                        '시설을 열고 손님을 모으세요', 'open stalls and gather visitors', '屋台を開いてお客を集めよう',
                        'abre puestos y atrae visitantes', 'открывайте лавки и собирайте гостей',
                        'mở quầy và đón khách'))]])
        for f, names in enumerate(FACILITY_NAMES[theme], start=1):
            out.append([f'str_seasonal_facility_name_{theme}_{f}', *names])
        for n, names in enumerate(MANAGER_NAMES[theme], start=1):
            out.append([f'str_seasonal_manager_name_{manager_index(theme, n)}', *names])
    out.append(['str_seasonal_manager_stat_1', '시설 수익', 'Stall income', '屋台の収益', 'Ingresos del puesto',
                'Доход лавки', 'Thu nhập quầy'])
    out.append(['str_seasonal_manager_stat_2', '모든 수익', 'All income', '全収益', 'Todos los ingresos', 'Весь доход',
                'Mọi thu nhập'])
    out.append(['str_seasonal_manager_stat_4', '코인 선물', 'Coin gift', 'コインの贈り物', 'Regalo de monedas',
                'Подарок жетонов', 'Quà xu'])
    out.append(['str_seasonal_entry_enter', '입장', 'Enter', '入場', 'Entrar', 'Войти', 'Vào'])
    out.append(['str_seasonal_entry_wait', '다음 시즌까지', 'Next season in', '次のシーズンまで', 'Próxima temporada en',
                'Следующий сезон через', 'Mùa sau sau'])
    out.append(['str_seasonal_offline_desc', '자동 시설이 자리를 비운 동안에도 벌었습니다.',
                'Your automated stalls kept earning while you were away.',
                '留守の間も自動の屋台が稼いでいました。', 'Tus puestos automáticos siguieron ganando mientras no estabas.',
                'Автоматические лавки зарабатывали, пока вас не было.',
                'Các quầy tự động vẫn kiếm tiền khi bạn vắng mặt.'])
    out.append(['str_station_number', '{0}번 시설', 'Stall {0}', '屋台{0}', 'Puesto {0}', 'Лавка {0}', 'Quầy {0}'])
    for box in range(1, 5):
        base = SHOP_ITEM_NAMES[60 if box == 1 else 60 + box - 1]
        out.append([f'str_seasonal_box_name_{box}', *[f'{{0}} {b}' for b in base]])
    for mtype, (_goal, desc) in MISSION_TYPES.items():
        out.append([f'str_seasonal_mission_{mtype}', *desc])
    for idx, names in SHOP_ITEM_NAMES.items():
        out.append([f'str_shop_seasonal_name_{idx}', *names])
    for idx in range(126, 151):
        if idx in PACKAGE_NAMES:
            names = PACKAGE_NAMES[idx]
        else:
            family, f = ('auto', idx - 126) if idx <= 131 else ('jump', idx - 131) if idx <= 136 else \
                ('super', idx - 136) if idx <= 141 else ('support', idx - 145)
            names = tuple(n.format(f) for n in FAMILY_NAMES[family])
        out.append([f'str_shop_package_name_{idx}', *names])
        out.append([f'str_shop_package_desc_{idx}', *PACKAGE_DESC])
    for r in out:
        assert len(r) == 1 + len(LANGS), r
    return out


# ---------------------------------------------------------------------------------------------------------------

STORE = os.path.join(ROOT, 'assets', 'settings', 'StoreCatalogue.json')


def add_store_products():
    """The seasonal packages join the local store's catalogue (consumable: each season sells them again)."""
    store = files.read_json(STORE)
    known = {p['id'] for p in store['products']}
    for idx in range(126, 151):
        pid = f'pellorin_{idx}_seasonal'
        if pid not in known:
            store['products'].append({'id': pid, 'kind': 'consumable', 'price': 4.99 if idx != 126 else 9.99})
    files.write_text(STORE, json.dumps(store, indent=2, ensure_ascii=False) + '\n')


def main():
    write_rows('Seasonal_Date.csv', [['_index', '_theme_index', '_last_manager', '_start_date', '_end_date']] +
               calendar())
    theme_header = ['_theme', '_start_gold', '_balance_group', '_name', '_desc', '_tutorial_desc', '_hud', '_bgm',
                    '_entry_sfx', '_guest_student_index', '_milestone_method', '_bg', '_bar_icon_image']
    themes = []
    for theme, t in THEMES.items():
        scale = 1 if t['group'] == 1 else 2
        themes.append([theme, FACILITIES[0][2] * scale, t['group'], f'str_seasonal_theme_name_{theme}',
                       f'str_seasonal_theme_desc_{theme}', f'str_seasonal_theme_tutorial_{theme}',
                       f'Seasonal_Hud_{theme}', t['bgm'], t['sfx'], 0, 1, f'Seasonal_Bg_{theme}',
                       f'Seasonal_Bar_{theme}'])
    write_rows('Seasonal_Theme.csv', [theme_header] + themes)
    write_rows('Seasonal_Step.csv', [['_group', '_step', '_category', '_step_target_value', '_step_reward_type',
                                      '_step_reward_index', '_step_reward_value']] + step_rows())
    info, upgrade = facility_rows()
    write_rows('Seasonal_Facility_Info.csv', [['_index', '_theme_index', '_name', '_prefab']] + info)
    write_rows('Seasonal_Facility_Upgrade.csv',
               [['_group', '_facility_index', '_auto_manager_lv', '_facility_unlock_gold', '_base_income',
                 '_level_step', '_level_step_multiple', '_level_step_reward_type', '_level_step_reward_index',
                 '_level_step_reward_value', '_upgrade_base_gold', '_upgrade_gold_multiple', '_max_level',
                 '_base_time']] + upgrade)
    minfo, mup = manager_rows()
    write_rows('Seasonal_Manager_Info.csv',
               [['_theme_index', '_index', '_name', '_max_level', '_grade', '_facility_index', '_manager_stat_type',
                 '_stat_type_text', '_auto_activate_gold', '_icon']] + minfo)
    write_rows('Seasonal_Manager_Upgrade.csv', [['_index', '_level', '_value', '_need_card', '_need_bribe']] + mup)
    write_rows('Seasonal_Facility_Enforce.csv',
               [['_order', '_group', '_facility_index', '_level', '_value', '_need_card', '_need_bribe']] +
               enforce_rows())
    write_rows('Seasonal_Coin_Supply.csv', [['_level', '_coin_count', '_exp', '_dia_value']] + coin_supply_rows())
    write_rows('Seasonal_Box_Type.csv', [['_box_index', '_name', '_icon'],
                                         [1, 'str_seasonal_box_name_1', 'DynamicShop_Icon_Box_Free'],
                                         [2, 'str_seasonal_box_name_2', 'DynamicShop_Icon_Box_Nor'],
                                         [3, 'str_seasonal_box_name_3', 'DynamicShop_Icon_Box_Rare'],
                                         [4, 'str_seasonal_box_name_4', 'DynamicShop_Icon_Box_Pre']])
    write_rows('Seasonal_Box_Ratio.csv',
               [['_theme', '_box_index', '_box_type', '_seasonal_manager_index', '_box_ratio_type',
                 '_box_ratio_index', '_box_ratio', '_reward_count_min', '_reward_count_max']] + box_rows())
    write_rows('Seasonal_Mission_Type.csv', [['_index', '_goaltype', '_desc', '_shortcut', '_icon']] +
               [[t, g, f'str_seasonal_mission_{t}', '', f'Dynamic_Icon_Seasonal_Mission_{t}']
                for t, (g, _d) in MISSION_TYPES.items()])
    write_rows('Seasonal_Mission_Data.csv',
               [['_index', '_theme_index', '_seasonal_mission_type', '_seasonal_object_index', '_mission_goal',
                 '_mission_reward_type', '_mission_reward_index', '_mission_reward_value']] + mission_rows())
    shop = read_rows('Shop_Info.csv')
    header, existing = shop[0], {r[0]: r for r in shop[1:] if r}
    rows = []
    for r in shop_rows(header):
        idx = int(r[0])
        if idx < 126 and str(idx) in existing:
            # The shop's own rows of the seasonal tab stay; only the free box needs a daily limit to be offered.
            kept = list(existing[str(idx)])
            limit = header.index('_daily_limit')
            if idx == 60 and int(kept[limit] or 0) <= 0:
                kept[limit] = '5'
            rows.append(kept)
        else:
            rows.append(r)
    upsert('Shop_Info.csv', rows)
    texts_out = [t for t in texts() if not (t[0].startswith('str_shop_seasonal_name_') and
                                            t[0].rsplit('_', 1)[1] in existing)]
    upsert('Localize.csv', texts_out)
    add_store_products()

    files.register_tables(['Seasonal_Date', 'Seasonal_Theme', 'Seasonal_Step', 'Seasonal_Facility_Info',
                           'Seasonal_Facility_Upgrade', 'Seasonal_Manager_Info', 'Seasonal_Manager_Upgrade',
                           'Seasonal_Facility_Enforce', 'Seasonal_Box_Type', 'Seasonal_Box_Ratio',
                           'Seasonal_Coin_Supply', 'Seasonal_Mission_Type', 'Seasonal_Mission_Data'])
    for group in (1, 2):
        targets = step_targets(group)
        print(f'group {group}: step targets {targets[0]} to {targets[-1]}')


if __name__ == '__main__':
    main()
