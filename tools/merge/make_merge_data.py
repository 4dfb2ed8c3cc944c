#!/usr/bin/env python3
"""Writes the merge board's design tables and texts: Merge_Item_Info, Spawner_Info, Spawner_Shop, Merge_Level,
Merge_Mission, Merge_Quest, Merge_Item_Shop, Manager_Key_Info, the merge keys of Define and the merge rows of
Localize (six languages), plus the plain templates of the level-reward and mission-reward popups.

Item indices follow one plan:
  1-99        spawners, families of ten (1-5 the first family; 10, 20, 30, 40 the others)
  100-9999    creatures, families of a hundred (100-106, 200-205, ...)
  10000-19999 currency pieces (10001..) and action items, the hundreds digit naming the action kind;
              count items (level 0) at 11100, 11200, 11300, 11900
  20001-      spawner bundles
  1000001     the extra inventory box

Run it from the repository root: python3 tools/merge/make_merge_data.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import own_rows, text_rows, write_rows  # noqa: E402
from common.ui import rect  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')
LANGS = ['ko', 'en', 'ja', 'es', 'ru', 'vi']

FEED, SPAWN, SPAWN_ONCE, EMERALD, RUBY, GEM, ITEM = 1, 2, 3, 100, 200, 300, 500
R_CURRENCY, R_ITEM, R_UNLOCK = 1, 2, 3

# Creature families: first index, levels, feed-exp step, first quest stage and merge level they appear in
# missions from, name in each language.
CREATURES = [
    (100, 7, 5, 0, 0, {'ko': '쥐', 'en': 'Mouse', 'ja': 'ネズミ', 'es': 'Ratón', 'ru': 'Мышь', 'vi': 'Chuột'}),
    (200, 6, 6, 0, 1, {'ko': '도마뱀', 'en': 'Lizard', 'ja': 'トカゲ', 'es': 'Lagarto', 'ru': 'Ящерица', 'vi': 'Thằn lằn'}),
    (300, 8, 7, 1, 3, {'ko': '고양이', 'en': 'Cat', 'ja': 'ネコ', 'es': 'Gato', 'ru': 'Кошка', 'vi': 'Mèo'}),
    (400, 9, 8, 1, 4, {'ko': '여우', 'en': 'Fox', 'ja': 'キツネ', 'es': 'Zorro', 'ru': 'Лиса', 'vi': 'Cáo'}),
    (500, 10, 9, 2, 6, {'ko': '늑대', 'en': 'Wolf', 'ja': 'オオカミ', 'es': 'Lobo', 'ru': 'Волк', 'vi': 'Sói'}),
    (600, 7, 10, 2, 8, {'ko': '곰', 'en': 'Bear', 'ja': 'クマ', 'es': 'Oso', 'ru': 'Медведь', 'vi': 'Gấu'}),
    (700, 8, 11, 3, 10, {'ko': '호랑이', 'en': 'Tiger', 'ja': 'トラ', 'es': 'Tigre', 'ru': 'Тигр', 'vi': 'Hổ'}),
    (800, 9, 12, 3, 12, {'ko': '용', 'en': 'Dragon', 'ja': 'ドラゴン', 'es': 'Dragón', 'ru': 'Дракон', 'vi': 'Rồng'}),
]

# Spawner families: first index, levels, spawner type (1 tap, 2 timer), what each level makes (weights or
# None for a fixed sequence), name.
NEST = {'ko': '둥지', 'en': 'Nest', 'ja': '巣', 'es': 'Nido', 'ru': 'Гнездо', 'vi': 'Tổ'}
DEN = {'ko': '굴', 'en': 'Burrow', 'ja': '巣穴', 'es': 'Madriguera', 'ru': 'Нора', 'vi': 'Hang'}
HOURGLASS = {'ko': '모래시계 둥지', 'en': 'Hourglass Nest', 'ja': '砂時計の巣', 'es': 'Nido de arena',
             'ru': 'Часовое гнездо', 'vi': 'Tổ đồng hồ'}
CAVE = {'ko': '동굴', 'en': 'Cave', 'ja': '洞窟', 'es': 'Cueva', 'ru': 'Пещера', 'vi': 'Hang động'}
TOWER = {'ko': '탑', 'en': 'Tower', 'ja': '塔', 'es': 'Torre', 'ru': 'Башня', 'vi': 'Tháp'}


def spawner_families():
    return [
        # The first family: level 1 makes the mouse line, level 2 adds lizards, higher levels better odds.
        (1, 5, 1, [([100, 101, 102], [60, 30, 10]), ([100, 200, 101], [50, 30, 20]),
                   ([100, 200, 101, 201], [40, 30, 20, 10]), ([101, 201, 102, 202], [40, 30, 20, 10]),
                   ([102, 202, 103, 203], [40, 30, 20, 10])], NEST),
        (10, 5, 1, [([300, 400], [70, 30]), ([300, 400, 301], [50, 30, 20]), ([301, 400, 401], [40, 40, 20]),
                    ([301, 401, 302], [40, 40, 20]), ([302, 402, 303], [40, 40, 20])], DEN),
        (20, 4, 2, [([500], None), ([500, 501], [70, 30]), ([501, 502], [60, 40]), ([502, 503], [60, 40])], HOURGLASS),
        (30, 4, 1, [([600, 700], [60, 40]), ([600, 700, 601], [40, 40, 20]), ([601, 701], [50, 50]),
                    ([602, 702], [50, 50])], CAVE),
        # A fixed sequence: the same creatures in the same order every charge.
        (40, 3, 1, [([800, 800, 801], None), ([800, 801, 801], None), ([801, 802, 802], None)], TOWER),
    ]


CURRENCIES = [
    (10001, EMERALD, [1, 3, 8], {'ko': '에메랄드', 'en': 'Emerald', 'ja': 'エメラルド', 'es': 'Esmeralda', 'ru': 'Изумруд',
                                 'vi': 'Ngọc lục bảo'}),
    (10011, RUBY, [1, 3, 8], {'ko': '루비', 'en': 'Ruby', 'ja': 'ルビー', 'es': 'Rubí', 'ru': 'Рубин', 'vi': 'Hồng ngọc'}),
    (10021, GEM, [1, 2, 5], {'ko': '보석', 'en': 'Gem', 'ja': 'ジェム', 'es': 'Gema', 'ru': 'Самоцвет', 'vi': 'Đá quý'}),
]

# Action items by kind: (kind, values per level, name). The first index is 10000 + kind * 100 + 1.
ACTIONS = [
    (1, [1, 2, 3], {'ko': '바늘', 'en': 'Needle', 'ja': '針', 'es': 'Aguja', 'ru': 'Игла', 'vi': 'Kim'}),
    (2, [1, 2], {'ko': '가위', 'en': 'Scissors', 'ja': 'ハサミ', 'es': 'Tijeras', 'ru': 'Ножницы', 'vi': 'Kéo'}),
    (3, [1], {'ko': '와일드', 'en': 'Wild', 'ja': 'ワイルド', 'es': 'Comodín', 'ru': 'Джокер', 'vi': 'Vạn năng'}),
    (4, [5, 10, 20], {'ko': '충전', 'en': 'Charge', 'ja': 'チャージ', 'es': 'Carga', 'ru': 'Заряд', 'vi': 'Sạc'}),
    (5, [300, 900], {'ko': '무료 둥지', 'en': 'Free Nest', 'ja': 'フリー巣', 'es': 'Nido gratis', 'ru': 'Свободное гнездо',
                     'vi': 'Tổ miễn phí'}),
    (6, [1], {'ko': '완전 충전', 'en': 'Full Charge', 'ja': 'フルチャージ', 'es': 'Carga total', 'ru': 'Полный заряд',
              'vi': 'Sạc đầy'}),
    (7, [10, 25], {'ko': '큰 고기', 'en': 'Big Meat', 'ja': '大きな肉', 'es': 'Carne grande', 'ru': 'Большое мясо',
                   'vi': 'Thịt lớn'}),
    (8, [1], {'ko': '모자 바느질', 'en': 'Hat Sewing', 'ja': '帽子縫い', 'es': 'Costura de sombrero', 'ru': 'Шитьё шляп',
              'vi': 'May mũ'}),
    (9, [1], {'ko': '복사', 'en': 'Copy', 'ja': 'コピー', 'es': 'Copia', 'ru': 'Копия', 'vi': 'Sao chép'}),
]
COUNT_KINDS = [1, 2, 3, 9]

BUNDLES = [
    (20001, [1, 100, 100], {'ko': '둥지 꾸러미', 'en': 'Nest Bundle', 'ja': '巣のセット', 'es': 'Lote de nido',
                            'ru': 'Набор гнезда', 'vi': 'Gói tổ'}),
    (20002, [10, 300, 300], {'ko': '굴 꾸러미', 'en': 'Burrow Bundle', 'ja': '巣穴のセット', 'es': 'Lote de madriguera',
                             'ru': 'Набор норы', 'vi': 'Gói hang'}),
    (20003, [20, 500, 500], {'ko': '모래시계 꾸러미', 'en': 'Hourglass Bundle', 'ja': '砂時計のセット',
                             'es': 'Lote de arena', 'ru': 'Набор часов', 'vi': 'Gói đồng hồ'}),
]
BOX = (1000001, {'ko': '추가 상자', 'en': 'Extra Box', 'ja': '追加ボックス', 'es': 'Caja extra', 'ru': 'Доп. ящик',
                 'vi': 'Hộp thêm'})

DEFINES = [
    ('spawners_recharge_able_to_ad_max', 3), ('spawners_recharge_able_to_ad_cooltime', 1800),
    ('spawners_recharge_need_gem_value', 10), ('spawners_to_creature_time_value', 60),
    ('spawners_to_creature_gem_value', 5), ('merge_reward_ad_multiple_value', 2),
    ('merge_reward_gem_multiple_value', 3), ('merge_reward_gem_need_value', 20),
    ('merge_reward_gem_multiple_value_2', 5), ('merge_reward_gem_multiple_2_condition_1', 2000),
    ('merge_reward_gem_multiple_2_condition_2', 5), ('merge_reward_gem_multiple_2_condition_3', 2),
    ('merge_reward_ad_daily_limit', 10), ('bubble_appearance_time', 60), ('bubble_appearance_time_2', 10),
    ('bubble_cool_time', 300), ('bubble_appearance_condition_1', 4), ('bubble_appearance_condition_2', 3),
    ('bubble_unlock_gem_vaule', 10), ('merge_creature_max_vaule', 5), ('merge_box_add_gem_value', 10),
    ('merge_box_open_slot', 3), ('bubble_ad_appearance_condition_1', 5), ('bubble_ad_appearance_condition_2', 3),
    ('bubble_ad_appearance_cooltime', 3600), ('spawners_recharge_ad_1_value', 1),
]


def name_key(idx):
    return f'str_merge_item_name_{idx}'


def items_and_texts():
    rows, texts = [], {}

    def add(idx, level, kind, nxt, value, name, eyes=0, quest=0, lv=0, gem=0):
        # A family's bestiary page opens once its quest step is passed, when its creatures start to
        # come up in missions (or earlier, with the first one found).
        unlock = quest if kind == FEED else 0
        # Action items explain themselves in their guide (texts from tools/merge/make_merge_guides.py).
        desc = f'str_merge_item_desc_{idx}' if kind == ITEM else ''
        rows.append([idx, level, kind, nxt, value, gem, eyes, quest, lv, unlock, name_key(idx), desc,
                     f'Merge_Item_{idx}'])
        texts[name_key(idx)] = name

    def numbered(names, n):
        return {lang: f'{names[lang]} {n}' for lang in LANGS}

    for first, levels, _, lines, names in spawner_families():
        for i in range(levels):
            idx = first + i
            add(idx, i + 1, SPAWN, idx + 1 if i + 1 < levels else -1, 0, numbered(names, i + 1))
    for first, levels, step, quest, lv, names in CREATURES:
        for i in range(levels):
            idx = first + i
            add(idx, i + 1, FEED, idx + 1 if i + 1 < levels else -1, step * (i + 1), numbered(names, i + 1),
                eyes=step * (i + 1) * 2, quest=quest, lv=lv, gem=5 * (i + 1))
    for first, kind, values, names in CURRENCIES:
        for i, value in enumerate(values):
            idx = first + i
            add(idx, i + 1, kind, idx + 1 if i + 1 < len(values) else -1, value, numbered(names, i + 1))
    for kind, values, names in ACTIONS:
        first = 10000 + kind * 100 + 1
        for i, value in enumerate(values):
            idx = first + i
            add(idx, i + 1, ITEM, idx + 1 if i + 1 < len(values) else -1, value, numbered(names, i + 1))
    for kind in COUNT_KINDS:
        names = next(n for k, _, n in ACTIONS if k == kind)
        add(11000 + kind * 100, 0, ITEM, -1, 1, dict(names))
    for idx, _, names in BUNDLES:
        add(idx, 1, SPAWN_ONCE, -1, 0, dict(names))
    add(BOX[0], 1, ITEM, -1, 0, dict(BOX[1]))
    return rows, texts


def spawner_rows():
    out = []
    for first, levels, kind, lines, _ in spawner_families():
        for i in range(levels):
            made, weights = lines[i]
            charges = 20 + 5 * i
            out.append([first + i, i + 1, kind, 10 * (i + 1), charges, charges // 2, charges,
                        '|'.join(map(str, made)), '|'.join(map(str, weights)) if weights else '-1'])
    for idx, made, _ in BUNDLES:
        out.append([idx, 1, 1, 0, len(made), 0, 0, '|'.join(map(str, made)), '-1'])
    return out


def level_rows():
    rows = []
    # Level -> level-end rewards beyond the gauge's item steps.
    board_rows = {2, 5, 9}
    for level in range(1, 21):
        need = 30 + (level - 1) * 25
        gauge = [need // 3, need * 2 // 3, need]
        types = [R_ITEM, R_ITEM, R_ITEM]
        idxs = [10001 if level % 2 else 10011, 100 + (level % 3), 10101 if level % 3 == 0 else 10401]
        if level in board_rows:
            gauge.append(need)
            types.append(R_UNLOCK)
            idxs.append(3)
        if level == 3:
            gauge += [need, need]
            types += [R_UNLOCK, R_ITEM]
            idxs += [2, 20001]
        if level in (6, 12):
            gauge.append(need)
            types.append(R_ITEM)
            idxs.append(10 if level == 6 else 20002)
        rows.append([level, need, '|'.join(map(str, gauge)), '|'.join(map(str, types)), '|'.join(map(str, idxs))])
    return rows


def mission_rows():
    rows = []
    fixed = [(100, 3, 0, 0, 30), (101, 2, 0, 0, 40), (100, 4, 101, 1, 60), (102, 1, 0, 0, 50),
             (101, 3, 102, 1, 90), (103, 1, 100, 2, 120), (201, 2, 0, 0, 80), (200, 3, 101, 2, 110)]
    for i, (a, av, b, bv, reward) in enumerate(fixed, start=1):
        rows.append([i, a, av, b, bv, reward])
    for i in range(len(fixed) + 1, 41):
        reward = 60 + (i - len(fixed)) * 12
        second = -1 if i % 3 == 0 else 0
        rows.append([i, -1, 0, second, 0, reward])
    return rows


QUEST_TITLES = {
    1: {'ko': '{0} 만들기 ({1})', 'en': 'Make {0} ({1})', 'ja': '{0}を作る ({1})', 'es': 'Crea {0} ({1})',
        'ru': 'Создай {0} ({1})', 'vi': 'Tạo {0} ({1})'},
    2: {'ko': '{1}번 합치기 {0}', 'en': 'Merge {1} times {0}', 'ja': '{1}回合成 {0}', 'es': 'Fusiona {1} veces {0}',
        'ru': 'Объедини {1} раз {0}', 'vi': 'Hợp nhất {1} lần {0}'},
    3: {'ko': '미션 {1}개 완료 {0}', 'en': 'Clear {1} missions {0}', 'ja': 'ミッションを{1}回クリア {0}',
        'es': 'Completa {1} misiones {0}', 'ru': 'Выполни {1} заданий {0}', 'vi': 'Hoàn thành {1} nhiệm vụ {0}'},
    4: {'ko': '합성 레벨 {1} 달성 {0}', 'en': 'Reach merge level {1} {0}', 'ja': '合成レベル{1}に到達 {0}',
        'es': 'Alcanza el nivel {1} {0}', 'ru': 'Достигни уровня {1} {0}', 'vi': 'Đạt cấp {1} {0}'},
    5: {'ko': '{0} 발견 ({1})', 'en': 'Discover {0} ({1})', 'ja': '{0}を発見 ({1})', 'es': 'Descubre {0} ({1})',
        'ru': 'Открой {0} ({1})', 'vi': 'Khám phá {0} ({1})'},
    6: {'ko': '둥지 {1}번 사용 {0}', 'en': 'Use nests {1} times {0}', 'ja': '巣を{1}回使う {0}',
        'es': 'Usa nidos {1} veces {0}', 'ru': 'Используй гнёзда {1} раз {0}', 'vi': 'Dùng tổ {1} lần {0}'},
}


def quest_rows():
    stages = [
        [(4, 0, 3), (2, 0, 20), (6, 0, 15)],
        [(1, 2, 1), (3, 0, 5), (5, 102, 1)],
        [(4, 0, 8), (2, 0, 60), (5, 302, 1)],
        [(1, 3, 1), (3, 0, 15), (6, 0, 80)],
        [(4, 0, 14), (5, 503, 1), (2, 0, 150)],
    ]
    rows = []
    for stage, slots in enumerate(stages, start=1):
        for slot, (qtype, target, value) in enumerate(slots, start=1):
            rows.append([stage, slot, f'str_merge_quest_title_{qtype}', qtype, target, value, R_CURRENCY, 1,
                         10 * stage])
    return rows


def item_shop_rows():
    return [
        [1, R_ITEM, 10401, 1, 10, -1, 3, -1], [2, R_ITEM, 10101, 1, 15, -1, 2, -1],
        [3, R_ITEM, 11100, 1, 20, 3, -1, 5], [4, R_ITEM, 10501, 1, 25, 4, 2, -1],
        [5, R_ITEM, 10601, 1, 40, 5, -1, 3], [6, R_ITEM, 10701, 1, 30, 6, 1, -1],
        [7, R_ITEM, 10801, 1, 50, 8, -1, 2], [8, R_ITEM, 20001, 1, 60, 10, -1, 1],
    ]


def spawner_shop_rows():
    return [
        [1, name_key(1), 1, 0, 1, 7, 100], [10, name_key(10), 1, 1, 1, 8, 150], [20, name_key(20), 1, 2, 1, 7, 600],
        [30, name_key(30), 1, 3, 1, 8, 1200], [40, name_key(40), 1, 4, 1, 7, 2500],
    ]


def write_csv(name, header, rows):
    write_rows(name + '.csv', [header, *rows])


def merge_define():
    own_rows('Define.csv', [[k, str(v), '1'] for k, v in DEFINES])


# The board's toasts and its mission warning, by language.
BOARD_TEXTS = {
    'str_toast_no_merge_space': {
        'ko': '보드에 빈 칸이 없어요', 'en': 'No free space on the board', 'ja': 'ボードに空きがありません',
        'es': 'No queda espacio en el tablero', 'ru': 'На поле нет свободного места',
        'vi': 'Bàn không còn ô trống'},
    'str_toast_no_merge_prev_level': {
        'ko': '더 낮은 단계가 없어요', 'en': 'This one has no lower level', 'ja': 'これより下のレベルはありません',
        'es': 'No tiene un nivel inferior', 'ru': 'У него нет уровня ниже', 'vi': 'Không có cấp thấp hơn'},
    'str_toast_no_merge_next_level': {
        'ko': '이미 최고 단계예요', 'en': 'This one is already at its top level', 'ja': 'すでに最高レベルです',
        'es': 'Ya está en su nivel máximo', 'ru': 'Это уже высший уровень', 'vi': 'Đã ở cấp cao nhất'},
    'str_toast_cant_charge_spawner': {
        'ko': '이 생성기는 충전할 수 없어요', 'en': 'This spawner cannot be charged',
        'ja': 'このスポナーはチャージできません', 'es': 'Este generador no se puede recargar',
        'ru': 'Этот источник нельзя зарядить', 'vi': 'Không thể nạp cho máy tạo này'},
    'str_toast_other_item_time_active': {
        'ko': '다른 아이템이 이미 작동 중이에요', 'en': 'Another item is already working here',
        'ja': '別のアイテムがすでに効いています', 'es': 'Otro objeto ya está activo aquí',
        'ru': 'Здесь уже действует другой предмет', 'vi': 'Một vật phẩm khác đang hoạt động'},
    'str_toast_no_charge_spawner': {
        'ko': '충전할 생성기가 없어요', 'en': 'No spawner needs charging', 'ja': 'チャージが必要なスポナーはありません',
        'es': 'Ningún generador necesita recarga', 'ru': 'Ни один источник не нужно заряжать',
        'vi': 'Không có máy tạo nào cần nạp'},
    'str_toast_manager_not_open': {
        'ko': '매니저가 아직 열리지 않았어요', 'en': 'Managers are not open yet', 'ja': 'マネージャーはまだ解放されていません',
        'es': 'Los gerentes aún no están disponibles', 'ru': 'Управляющие ещё не открыты',
        'vi': 'Quản lý chưa được mở'},
    'str_merge_mission_guide_desc_1': {
        'ko': '이 크리처는 미션에 필요해요. 그래도 합칠까요?',
        'en': 'The mission needs this creature. Merge it anyway?',
        'ja': 'このクリーチャーはミッションに必要です。それでも合成しますか?',
        'es': 'La misión necesita esta criatura. ¿Fusionarla de todos modos?',
        'ru': 'Это существо нужно для задания. Всё равно объединить?',
        'vi': 'Nhiệm vụ cần sinh vật này. Vẫn ghép chứ?'},
    'str_merge': {'ko': '합치기', 'en': 'Merge', 'ja': '合成', 'es': 'Fusionar', 'ru': 'Объединить', 'vi': 'Ghép'},
}


def merge_localize(texts):
    own_rows('Localize.csv', text_rows(dict(texts, **BOARD_TEXTS), None),
             owns=lambda key: key.startswith(('str_merge_item_name_', 'str_merge_quest_title_')))


def popup_template(name):
    stretch = rect((0, 0), (0, 0), (0, 0), (1, 1))
    return {
        "name": name, "layer": 5, "transform": stretch,
        "components": [{"type": name, "uiType": 2, "btn_Close": "Panel/btn_Close"},
                       {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            {"name": "Dim", "transform": stretch,
             "components": [{"type": "Image", "color": "#000000A6", "raycastTarget": True}]},
            {"name": "Panel", "transform": rect((0, 0), (760, 520)),
             "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": True,
                             "sprite": "Atlas_UI_Common/Common_Frame_Popup", "fields": {"type": 1}}],
             "children": [{"name": "btn_Close", "transform": rect((-40, -40), (96, 96), (1, 1)),
                           "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": True,
                                           "sprite": "Atlas_UI_Common/Common_Icon_Close"},
                                          {"type": "Button"}, {"type": "ButtonScale"}]}]},
        ],
    }


def alert_template(name):
    """A popup with a yes and a no button under its text."""
    t = popup_template(name)
    t["components"][0].update({"btn_Yes": "Panel/btn_Yes", "btn_No": "Panel/btn_No"})

    def btn(label, sprite, x, key):
        return {"name": label, "transform": {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                             "anchoredPosition": [x, -160], "sizeDelta": [260, 110]},
                "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": True,
                                "sprite": f"Atlas_UI_Common/{sprite}", "fields": {"type": 1}},
                               {"type": "Button"}, {"type": "ButtonScale"}],
                "children": [{"name": "Text", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                                                            "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                              "components": [{"type": "Text", "text": "", "fontSize": 40, "alignment": 4,
                                              "color": "#2A2136", "bold": True, "raycastTarget": False},
                                             {"type": "LocalizeString", "keyLocalize": key}]}]}
    t["children"][1]["children"] += [btn("btn_Yes", "Common_Btn_Green", 150, "str_merge"),
                                      btn("btn_No", "Common_Btn_Red", -150, "str_cancel")]
    return t


# The board's popups whose pages come later keep this plain form (none left: the bubble popup is written by
# make_merge_bubble.py).
BOARD_POPUPS = []


def write_templates():
    path = os.path.join(ASSETS, 'UI', 'Popup', 'PopupMergeSpawnerAlert.json')
    files.write_json(path, alert_template('PopupMergeSpawnerAlert'), indent=1)
    for name in BOARD_POPUPS:
        path = os.path.join(ASSETS, 'UI', 'Popup', name + '.json')
        files.write_json(path, popup_template(name), indent=1)


def main():
    items, texts = items_and_texts()
    for qtype, title in QUEST_TITLES.items():
        texts[f'str_merge_quest_title_{qtype}'] = title
    write_csv('Merge_Item_Info', ['_index', '_level', '_type', '_merge_next_idx', '_value', '_find_gem_value',
                                  '_eyes_reward_value', '_appearance_quest', '_appearance_level', '_bestiary_unlock',
                                  '_name', '_desc', '_icon'], items)
    write_csv('Spawner_Info', ['_idx', '_spawner_level', '_spawner_type', '_recharge_meat_need_value',
                               '_recharge_meat_reward', '_recharge_ad_reward', '_recharge_gem_reward',
                               '_spawner_tap_creature_idx', '_spawner_tap_creature_percent'], spawner_rows())
    write_csv('Spawner_Shop', ['_idx', '_spawner_name', '_spawner_level', '_need_merge_quest', '_need_currency_type',
                               '_need_currency_idx', '_need_currency_value'], spawner_shop_rows())
    write_csv('Merge_Level', ['_level', '_level_up_need_gauge', '_reward_gauge_value', '_reward_type', '_reward_idx'],
              level_rows())
    write_csv('Merge_Mission', ['_idx', '_mission_need_creature_idx', '_mission_need_creature_value',
                                '_mission_need_creature_2_idx', '_mission_need_creature_2_value',
                                '_mission_eyes_reward_value'], mission_rows())
    write_csv('Merge_Quest', ['_idx', '_quest_slot', '_quest_title', '_quest_type', '_quest_target', '_quest_value',
                              '_reward_type', '_reward_idx', '_reward_value'], quest_rows())
    write_csv('Merge_Item_Shop', ['_index', '_reward_type', '_reward_index', '_reward_value', '_gem_price',
                                  '_unlock_level', '_daily_limit', '_weekly_limit'], item_shop_rows())
    write_csv('Manager_Key_Info', ['_level', '_levelup_merge_count'],
              [[4, 30], [8, 40], [12, 50], [16, 60], [20, 70]])
    merge_define()
    merge_localize(texts)
    files.register_tables(['Merge_Level', 'Merge_Mission', 'Merge_Quest', 'Merge_Item_Shop', 'Manager_Key_Info'])
    write_templates()


if __name__ == '__main__':
    main()
